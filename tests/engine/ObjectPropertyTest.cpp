// Property selection on host objects, through a small reflection of plain test objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <variant>

#include "TestNodes.h"
#include "engine/ObjectProperty.h"

namespace {

// Declared ahead so the variant below can hold a pointer to the object type.
struct TFakeObject;

// A property value: an ordinal, a float, a text or another object (null for none).
using TFakeValue = std::variant<std::int64_t, double, std::string, const TFakeObject*>;

struct TFakeObject {
  std::string ClassName;
  std::map<std::string, std::pair<TTypeInfo, TFakeValue>> Properties;
};

// IReflection over TFakeObject: every opaque instance pointer is cast back to a TFakeObject, and
// each Read method extracts the variant alternative that matches its kind.
class TFakeReflection final : public IReflection {
 public:
  std::string ClassName(const void* instance) const override { return Object(instance).ClassName; }
  // Linear search that ignores case by comparing upper-cased bytes. It hands back the stored name,
  // not the one the user typed, which is what lets Value look the property up again by its exact
  // key.
  std::optional<TPropInfo> FindProperty(const void* instance, std::string_view name) const override {
    for (const auto& [propName, property] : Object(instance).Properties)
      if (std::equal(propName.begin(), propName.end(), name.begin(), name.end(), [](char a, char b) {
            return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
          }))
        return TPropInfo{propName, property.first, 0};
    return std::nullopt;
  }
  std::int64_t ReadOrdinal(const void* instance, const TPropInfo& prop) const override {
    return std::get<std::int64_t>(Value(instance, prop));
  }
  double ReadFloat(const void* instance, const TPropInfo& prop) const override {
    return std::get<double>(Value(instance, prop));
  }
  std::string ReadString(const void* instance, const TPropInfo& prop) const override {
    return std::get<std::string>(Value(instance, prop));
  }
  // The child object is paired with this same reflection, so chained selection such as
  // OkButton.Width keeps working; a null pointer stays null.
  TObjectRef ReadObject(const void* instance, const TPropInfo& prop) const override {
    return {std::get<const TFakeObject*>(Value(instance, prop)), this};
  }

 private:
  static const TFakeObject& Object(const void* instance) {
    return *static_cast<const TFakeObject*>(instance);
  }
  static const TFakeValue& Value(const void* instance, const TPropInfo& prop) {
    // at throws for an unknown key and std::get throws for the wrong alternative; FindProperty
    // only returns stored names with their own type info, which keeps both from happening.
    return Object(instance).Properties.at(prop.Name).second;
  }
};

// Form carries one property of each kind under test, with Child reachable through OkButton. FORM
// and NOTHING are defined for the resolver, the latter with a null instance.
class ObjectProperty : public ::testing::Test {
 protected:
  ObjectProperty() {
    const TTypeInfo colour{TTypeKind::tkEnumeration, "TColour", {"clRed", "clGreen", "clBlue"}};
    const TTypeInfo button{TTypeKind::tkClass, "TButton", {}};
    Child.ClassName = "TButton";
    Child.Properties = {{"Width", {{TTypeKind::tkInteger, "Integer", {}}, std::int64_t{75}}}};
    Form.ClassName = "TForm";
    // Colour's ordinal 1 names clGreen, Initial keeps 'V' as ordinal 86, and Visible's 1 reads as
    // TRUE. Anchors, a set, and Tag64, an Int64, are kinds the engine refuses.
    Form.Properties = {
        {"Width", {{TTypeKind::tkInteger, "Integer", {}}, std::int64_t{640}}},
        {"Colour", {colour, std::int64_t{1}}},
        {"Initial", {{TTypeKind::tkChar, "Char", {}}, std::int64_t{'V'}}},
        {"Visible", {BooleanTypeInfo(), std::int64_t{1}}},
        {"Scale", {{TTypeKind::tkFloat, "Extended", {}}, 1.25}},
        {"Caption", {{TTypeKind::tkLString, "AnsiString", {}}, std::string("Velmora")}},
        {"OkButton", {button, &Child}},
        {"NoButton", {button, static_cast<const TFakeObject*>(nullptr)}},
        {"Anchors", {{TTypeKind::tkSet, "TAnchors", {}}, std::int64_t{3}}},
        {"Tag64", {{TTypeKind::tkInt64, "Int64", {}}, std::int64_t{3}}},
    };
    Probes.Define("FORM", ObjectValue({&Form, &Host}));
    Probes.Define("NOTHING", ObjectValue({nullptr, &Host}));
  }

  IValueRef Parse(const std::string& text) { return CreateExpression(text, Probes.Resolver()); }
  // Returns the message of whatever parsing throws, as "class: message".
  std::string Refusal(const std::string& text) {
    return ErrorOf([&] { Parse(text); });
  }

  // Probes holds object values that point at Form and Host, so those members are declared before
  // it and outlive it.
  TFakeReflection Host;
  TFakeObject Form;
  TFakeObject Child;
  TProbes Probes;
};

struct TPropertyRead {
  const char* Text;
  TExprType Kind;
  std::string String;
  std::string TypeName;
};

// Selection ignores case and allows a space after the dot. An enumeration reads as its value's
// name, a char as its ordinal with type name Char, and an object as its class name. A bare FORM
// skips the type-name check.
TEST_F(ObjectProperty, ReadsByTheKindOfTheProperty) {
  const TPropertyRead cases[] = {
      {"FORM.Width", ttInteger, "640", "Integer"},
      {"form.WIDTH", ttInteger, "640", "Integer"},
      {"FORM. Width + 1", ttInteger, "641", "Integer"},
      {"FORM.Colour", ttEnumerated, "clGreen", "TColour"},
      {"FORM.Initial", ttInteger, "86", "Char"},
      {"FORM.Visible", ttBoolean, "TRUE", "Boolean"},
      {"FORM.Scale", ttFloat, "1.25", "Extended"},
      {"FORM.Caption", ttString, "Velmora", "AnsiString"},
      {"FORM.OkButton", ttObject, "TButton", "TButton"},
      {"FORM.OkButton.Width", ttInteger, "75", "Integer"},
      {"FORM", ttObject, "TForm", ""},
  };
  for (const TPropertyRead& c : cases) {
    SCOPED_TRACE(c.Text);
    const IValueRef value = Parse(c.Text);
    EXPECT_EQ(value->ExprType(), c.Kind);
    EXPECT_EQ(value->AsString(), c.String);
    if (!c.TypeName.empty()) {
      EXPECT_EQ(value->TypeName(), c.TypeName);
    }
  }
  EXPECT_EQ(Parse("FORM.Colour")->AsInteger(), 1);
  EXPECT_EQ(Parse("FORM.Visible")->AsInteger(), 1);
  EXPECT_FALSE(Parse("FORM.OkButton")->CanReadAs(ttString));
}

// The parsed node holds no value of its own: changing the map after parsing changes the next read,
// from 640 * 2 = 1280 to 100 * 2 = 200.
TEST_F(ObjectProperty, EachReadFetchesTheCurrentValue) {
  const IValueRef width = Parse("FORM.Width * 2");
  EXPECT_EQ(width->AsInteger(), 1280);
  std::get<1>(Form.Properties.at("Width")) = std::int64_t{100};
  EXPECT_EQ(width->AsInteger(), 200);
}

// Messages keep the name as typed (heighT), and a dot after an integer property is refused, with
// or without a space.
TEST_F(ObjectProperty, Refusals) {
  EXPECT_EQ(Refusal("FORM.Height"), "EExpression: Height is not published property of TForm");
  EXPECT_EQ(Refusal("FORM.OkButton.heighT"), "EExpression: heighT is not published property of TButton");
  EXPECT_EQ(Refusal("FORM.Anchors"), "EExpression: Property Anchors unsupported type");
  EXPECT_EQ(Refusal("FORM.Tag64"), "EExpression: Property Tag64 unsupported type");
  EXPECT_EQ(Refusal("FORM."), "EExpression: Invalid property of object TForm");
  EXPECT_EQ(Refusal("FORM.1"), "EExpression: Invalid property of object TForm");
  EXPECT_EQ(Refusal("FORM.Width .X"), "EExpression: . not appropriate");
  EXPECT_EQ(Refusal("FORM.Width.X"), "EExpression: . not appropriate");
  EXPECT_EQ(Refusal("FORM + 1"), "EExpression: Type Object is incompatible with type Integer");
}

// A nil object is refused at parse time when a property is selected from it, but the bare
// FORM.NoButton builds and fails only when read.
TEST_F(ObjectProperty, NoObjectIsAnErrorNotACrash) {
  EXPECT_EQ(Refusal("FORM.NoButton.Width"), "EExpression: Object reference is nil");
  EXPECT_EQ(Refusal("FORM.NoButton."), "EExpression: Object reference is nil");
  EXPECT_EQ(Refusal("NOTHING.Width"), "EExpression: Object reference is nil");
  EXPECT_EQ(ErrorOf([&] { Parse("FORM.NoButton")->AsString(); }), "EExpression: Object reference is nil");
}

// Live reads 0 right after parsing, yet the node still reads 640 through the object it kept.
TEST_F(ObjectProperty, KeepsTheObjectNotTheExpressionThatGaveIt) {
  const IValueRef width = Parse("FORM.Width");
  EXPECT_EQ(TProbe::Live, 0);
  EXPECT_EQ(width->AsInteger(), 640);
}

// A successful selection reads FORM once; a refused one shows two reads in the log.
TEST_F(ObjectProperty, ReadsTheObjectOnceWhenFound) {
  Parse("FORM.Width");
  EXPECT_EQ(Probes.Log.Reads(), "FORM");
  Probes.Log.Entries.clear();
  Refusal("FORM.Height");
  EXPECT_EQ(Probes.Log.Reads(), "FORM FORM");
}

}  // namespace
