/*
 * Implements the engine's reflection interface over QObject. FindProperty resolves a name to a
 * readable Q_PROPERTY, together with its engine type and its meta-object index. The Read methods
 * use that index to read the property and convert the QVariant to the engine's integer, float,
 * string or object form. Strings and characters are encoded in the engine's code page, and
 * QtObjectRef pairs an object with one shared reflection instance.
 */
#include "reflection/QtReflection.h"

#include <algorithm>

#include <QMetaEnum>
#include <QMetaProperty>
#include <QVariant>

#include "catalogue/CodePage.h"
#include "engine/Chars.h"

namespace {

const QObject& Object(const void* instance) {
  // Every read passes through here, so a null instance becomes the engine's expression error
  // instead of being dereferenced.
  if (instance == nullptr) throw EExpression("Object reference is nil");
  return *static_cast<const QObject*>(instance);
}

QMetaProperty MetaProperty(const QObject& object, const TPropInfo& prop) {
  // Property indices are absolute, counted from the root class, so an index found in an ancestor's
  // meta-object means the same property in the object's own.
  return object.metaObject()->property(prop.Index);
}

// Names of equal length match when each pair of characters is equal after AsciiLower.
bool SameAsciiName(std::string_view typed, std::string_view declared) {
  return typed.size() == declared.size() &&
         std::equal(typed.begin(), typed.end(), declared.begin(),
                    [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

// An enumeration here is what the engine knows: identifiers of the ordinals 0 to n-1, each once.
TTypeInfo EnumerationOf(const QMetaProperty& prop) {
  const QMetaEnum meta = prop.enumerator();
  const int count = meta.keyCount();
  // The names start empty and each key fills the slot of its value. An enumeration with values 1,
  // 2, 4 (4 is not below the count of 3), or with two keys for one value, is reported as unknown
  // rather than numbered wrongly.
  TTypeInfo info{TTypeKind::tkEnumeration, prop.typeName(),
                 std::vector<std::string>(static_cast<std::size_t>(count))};
  for (int i = 0; i < count; ++i) {
    const int ordinal = meta.value(i);
    if (ordinal < 0 || ordinal >= count || !info.EnumNames[static_cast<std::size_t>(ordinal)].empty()) {
      return {TTypeKind::tkUnknown, prop.typeName(), {}};
    }
    info.EnumNames[static_cast<std::size_t>(ordinal)] = meta.key(i);
  }
  return info;
}

TTypeInfo TypeOf(const QMetaProperty& prop) {
  // Flag types are tested first and become sets; only the remaining enumerations are checked for
  // ordinals.
  if (prop.isFlagType()) return {TTypeKind::tkSet, prop.typeName(), {}};
  if (prop.isEnumType()) return EnumerationOf(prop);
  const auto category = [&](TTypeKind kind) { return TTypeInfo{kind, prop.typeName(), {}}; };
  // The size of long depends on the platform, so a long property maps to the engine's 32-bit or
  // 64-bit integer kind to match it.
  constexpr TTypeKind longKind = sizeof(long) == 4 ? TTypeKind::tkInteger : TTypeKind::tkInt64;
  switch (prop.metaType().id()) {
    case QMetaType::Bool:
      return BooleanTypeInfo();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
      return category(TTypeKind::tkInteger);
    case QMetaType::Long:
    case QMetaType::ULong:
      return category(longKind);
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return category(TTypeKind::tkInt64);
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::QChar:
      return category(TTypeKind::tkChar);
    case QMetaType::Double:
    case QMetaType::Float:
      return category(TTypeKind::tkFloat);
    case QMetaType::QString:
    case QMetaType::QByteArray:
      return category(TTypeKind::tkLString);
    default:
      break;
  }
  // Any pointer to a QObject subclass is an object property, which ReadObject reads; every other
  // type is unknown.
  if (prop.metaType().flags().testFlag(QMetaType::PointerToQObject)) return category(TTypeKind::tkClass);
  return category(TTypeKind::tkUnknown);
}

// A character's code in the engine's code page.
std::int64_t CharCode(const QVariant& value) {
  switch (value.metaType().id()) {
    case QMetaType::QChar: {
      // A QChar is encoded in the code page and its first byte is the code; an empty encoding
      // gives 0.
      const std::string encoded = ToCodePage(QString(value.value<QChar>()));
      return encoded.empty() ? 0 : static_cast<unsigned char>(encoded.front());
    }
    case QMetaType::SChar:
      // Signed chars are read as unsigned bytes, so -1 gives 255, keeping the codes within 0 to
      // 255.
      return static_cast<unsigned char>(value.value<signed char>());
    case QMetaType::UChar:
      return value.value<unsigned char>();
    default:
      return static_cast<unsigned char>(value.value<char>());
  }
}

}  // namespace

std::string TQtReflection::ClassName(const void* instance) const {
  return Object(instance).metaObject()->className();
}

std::optional<TPropInfo> TQtReflection::FindProperty(const void* instance, std::string_view name) const {
  // From the object's own class up to its ancestors, so a redeclared property hides the inherited one.
  for (const QMetaObject* meta = Object(instance).metaObject(); meta != nullptr; meta = meta->superClass()) {
    // Starting at propertyOffset takes only the properties this class itself declares; its
    // ancestors' properties come on later turns of the outer loop.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
      const QMetaProperty prop = meta->property(i);
      // Properties that cannot be read are skipped, since only reads are offered here.
      if (prop.isReadable() && SameAsciiName(name, prop.name()))
        return TPropInfo{prop.name(), TypeOf(prop), i};
    }
  }
  return std::nullopt;
}

std::int64_t TQtReflection::ReadOrdinal(const void* instance, const TPropInfo& prop) const {
  const QObject& object = Object(instance);
  const QVariant value = MetaProperty(object, prop).read(&object);
  // Character properties give their code in the code page; every other ordinal gives its integer
  // value, with a bool giving 0 or 1.
  if (prop.PropType.Kind == TTypeKind::tkChar) return CharCode(value);
  return value.toLongLong();
}

double TQtReflection::ReadFloat(const void* instance, const TPropInfo& prop) const {
  const QObject& object = Object(instance);
  return MetaProperty(object, prop).read(&object).toDouble();
}

std::string TQtReflection::ReadString(const void* instance, const TPropInfo& prop) const {
  const QObject& object = Object(instance);
  const QVariant value = MetaProperty(object, prop).read(&object);
  // A QByteArray is returned byte for byte without code-page conversion; any other value is
  // converted to text and then encoded.
  if (value.metaType().id() == QMetaType::QByteArray) {
    const QByteArray bytes = value.toByteArray();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
  }
  return ToCodePage(value.toString());
}

TObjectRef TQtReflection::ReadObject(const void* instance, const TPropInfo& prop) const {
  const QObject& object = Object(instance);
  // The child object is paired with this same reflection, and a property holding null gives a null
  // reference.
  return {MetaProperty(object, prop).read(&object).value<QObject*>(), this};
}

TObjectRef QtObjectRef(const QObject* object) {
  // One function-local static, created on first use, serves every reference.
  static const TQtReflection host;
  return {object, &host};
}
