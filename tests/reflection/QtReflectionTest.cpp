// The property node reading Qt objects through the reflection adapter, as expressions name them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestObjects.h"
#include "engine/ExpEval.h"
#include "reflection/QtReflection.h"

namespace {

// The node an identifier naming a test object stands for.
class TObjectLiteral final : public TExpression {
 public:
  explicit TObjectLiteral(TObjectRef object) : Object(object) {}
  TObjectRef AsObject() const override { return Object; }
  TExprType ExprType() const override { return ttObject; }

 protected:
  const char* ClassName() const override { return "TObjectLiteral"; }

 private:
  const TObjectRef Object;
};

// PART has a caption in letters beyond ASCII and refers to OTHER, which refers to no object.
class QtReflectionTest : public testing::Test {
 protected:
  QtReflectionTest() {
    Part.Caption = QStringLiteral("Žluťoučký");
    Part.Sign = QChar(u'č');
    Part.Next = &Other;
    Other.Count = 11;
    Other.ShapeValue = TPart::Triangle;
  }

  IValueRef Parse(const std::string& text) const {
    return CreateExpression(text, [this](const std::string& name, TParameterListPtr& params) -> IValueRef {
      if (params) return nullptr;
      if (name == "PART") return std::make_shared<TObjectLiteral>(QtObjectRef(&Part));
      if (name == "OTHER") return std::make_shared<TObjectLiteral>(QtObjectRef(&Other));
      return nullptr;
    });
  }

  TPart Part;
  TPart Other;
};

TEST_F(QtReflectionTest, ReadsEveryKind) {
  struct TCase {
    const char* Text;
    TExprType Kind;
    const char* TypeName;  // null where the value has no type record
    const char* AsText;
  };
  const std::vector<TCase> cases = {
      {"part.count", ttInteger, "int", "7"},
      {"PART.COUNT", ttInteger, "int", "7"},
      {"Part.Count * 2", ttInteger, "Integer", "14"},
      {"part.level", ttInteger, "int", "3"},
      {"part.unsignedCount", ttInteger, "uint", "9"},
      {"part.shortCount", ttInteger, "short", "-5"},
      {"part.letter", ttInteger, "char", "65"},
      // A character reads as its code in the engine's code page.
      {"part.sign", ttInteger, "QChar", "232"},
      {"part.shape", ttEnumerated, "TPart::Shape", "Square"},
      {"INTEGER(part.shape)", ttInteger, "Integer", "1"},
      {"part.enabled", ttBoolean, "Boolean", "TRUE"},
      {"INTEGER(part.enabled)", ttInteger, "Integer", "1"},
      {"part.enabled AND FALSE", ttBoolean, "Boolean", "FALSE"},
      {"part.width", ttFloat, "double", "2.5"},
      {"part.ratio", ttFloat, "float", "0.5"},
      {"part.caption", ttString, "QString", "\x8Elu\x9Dou\xE8k\xFD"},
      {"UPPER(part.caption)", ttString, "String", "\x8ELU\x9DOU\xE8K\xFD"},
      {"part.raw", ttString, "QByteArray", "ab"},
      {"part.next", ttObject, "TPart*", "TPart"},
      {"part.next.count", ttInteger, "int", "11"},
      {"part.next.shape", ttEnumerated, "TPart::Shape", "Triangle"},
      // IF hands the reads that its own kind cannot give on to the chosen option.
      {"IF(part.enabled, part.shape, other.shape)", ttEnumerated, "TPart::Shape", "Square"},
      {"IF(part.count > 10, part, other).count", ttInteger, "int", "11"},
      {"IF(TRUE, part, other)", ttObject, nullptr, "TPart"},
      {"IF(part.enabled, part.next, other)", ttObject, "TPart*", "TPart"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    const IValueRef value = Parse(c.Text);
    EXPECT_EQ(value->ExprType(), c.Kind);
    EXPECT_EQ(value->AsString(), c.AsText);
    if (c.TypeName != nullptr) {
      EXPECT_EQ(value->TypeName(), c.TypeName);
    }
  }
}

TEST_F(QtReflectionTest, ReadsTheValueOfTheMomentOfTheRead) {
  const IValueRef value = Parse("part.count + LENGTH(part.caption)");
  EXPECT_EQ(value->AsInteger(), 16);
  Part.Count = 1;
  Part.Caption = QStringLiteral("ab");
  EXPECT_EQ(value->AsInteger(), 3);
}

TEST_F(QtReflectionTest, RefusesWhatItCannotRead) {
  struct TCase {
    const char* Text;
    const char* Message;
  };
  // Flags, 64-bit integers and enumerations whose values are not 0 to n-1 have no kind in the engine.
  const std::vector<TCase> cases = {
      {"part.options", "Property options unsupported type"},
      {"part.huge", "Property huge unsupported type"},
      {"part.gap", "Property gap unsupported type"},
      {"part.colour", "colour is not published property of TPart"},
      {"part.Colour", "Colour is not published property of TPart"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    try {
      Parse(c.Text);
      ADD_FAILURE() << "built without error";
    } catch (const EExpression& error) {
      EXPECT_STREQ(error.what(), c.Message);
    }
  }
}

TEST_F(QtReflectionTest, NoObjectIsAnErrorNotACrash) {
  const IValueRef nothing = Parse("other.next");
  EXPECT_EQ(nothing->AsObject().Instance, nullptr);
  EXPECT_THROW(nothing->AsString(), EExpression);
  EXPECT_THROW(Parse("other.next.count"), EExpression);
  EXPECT_THROW(Parse("part.next.next.count"), EExpression);
  EXPECT_THROW(Parse("IF(TRUE, other.next, part)")->AsString(), EExpression);
}

}  // namespace
