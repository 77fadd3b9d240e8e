/*
 * Builds the property node in three steps, all in the constructor. The object is read once from
 * objectValue and checked, the host's FindProperty gives the property record, and the record's
 * type kind is mapped to an expression kind. Each reader asks the host for the value only when the
 * stored kind matches and leaves every other kind to TExpression. An unknown property or an
 * unsupported type raises EExpression during construction, so any node that exists has one of the
 * kinds KindOf returns.
 */
#include "engine/ObjectProperty.h"

#include <string>

namespace {

TObjectRef ExistingObject(const IValue& objectValue) {
  TObjectRef object = objectValue.AsObject();
  ObjectClassName(object);  // a reference without an object fails here, before the host is asked
  return object;
}

TPropInfo FindProperty(const IValue& objectValue, const TObjectRef& object, std::string_view propName) {
  // A name the host does not find raises an error naming the property and the object's class, read
  // again from objectValue.
  if (auto found = object.Host->FindProperty(object.Instance, propName)) return std::move(*found);
  throw EExpression(std::string(propName) + " is not published property of " +
                    ObjectClassName(objectValue.AsObject()));
}

TExprType KindOf(const TPropInfo& property, std::string_view propName) {
  switch (property.PropType.Kind) {
    case TTypeKind::tkInteger:
    // Char properties read as their ordinal, through ReadOrdinal, as integers do.
    case TTypeKind::tkChar:
      return ttInteger;
    case TTypeKind::tkEnumeration:
      // An enumeration whose type is named Boolean reads as Boolean. Any other enumeration reads
      // as its identifier in AsString and as its ordinal in AsInteger.
      return property.PropType.Name == "Boolean" ? ttBoolean : ttEnumerated;
    case TTypeKind::tkFloat:
      return ttFloat;
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
      return ttString;
    case TTypeKind::tkClass:
      return ttObject;
    default:
      break;
  }
  throw EExpression("Property " + std::string(propName) + " unsupported type");
}

}  // namespace

TObjectProperty::TObjectProperty(const IValue& objectValue, std::string_view propName)
    : TObjectProperty(objectValue, propName, ExistingObject(objectValue)) {}

TObjectProperty::TObjectProperty(const IValue& objectValue, std::string_view propName, TObjectRef object)
    : Object(object),
      Property(FindProperty(objectValue, object, propName)),
      Kind(KindOf(Property, propName)) {}

const TTypeInfo& TObjectProperty::TypeInfo() const {
  return Property.PropType;
}

std::string TObjectProperty::AsString() const {
  if (Kind == ttString) return Object.Host->ReadString(Object.Instance, Property);
  if (Kind == ttEnumerated)
    return EnumIdentifier(Property.PropType, Object.Host->ReadOrdinal(Object.Instance, Property));
  return TExpression::AsString();
}

double TObjectProperty::AsFloat() const {
  if (Kind == ttFloat) return Object.Host->ReadFloat(Object.Instance, Property);
  return TExpression::AsFloat();
}

std::int32_t TObjectProperty::AsInteger() const {
  // The host's ordinal is cast to 32 bits, so enumerations and integers share this one path.
  if (Kind == ttInteger || Kind == ttEnumerated)
    return static_cast<std::int32_t>(Object.Host->ReadOrdinal(Object.Instance, Property));
  return TExpression::AsInteger();
}

bool TObjectProperty::AsBoolean() const {
  if (Kind == ttBoolean) return Object.Host->ReadOrdinal(Object.Instance, Property) != 0;
  return TExpression::AsBoolean();
}

TObjectRef TObjectProperty::AsObject() const {
  if (Kind == ttObject) return Object.Host->ReadObject(Object.Instance, Property);
  return TExpression::AsObject();
}

TExprType TObjectProperty::ExprType() const {
  return Kind;
}
