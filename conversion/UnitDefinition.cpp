#include "conversion/UnitDefinition.h"

#include <charconv>
#include <cstdint>

#include "catalogue/CodePage.h"
#include "engine/Chars.h"
#include "engine/ExpEval.h"
#include "numbers/ExactExpression.h"
#include "numbers/ExactNumber.h"
#include "numbers/ExpressionText.h"

// X as the engine reads it: the value given last, of one kind for the life of the tree.
class TValueOfX final : public TExpression {
 public:
  explicit TValueOfX(TExprType kind) : Kind(kind) {}
  void Set(double value) { Float = value; }
  void Set(std::int32_t value) { Integer = value; }

  double AsFloat() const override { return Kind == ttFloat ? Float : TExpression::AsFloat(); }
  std::int32_t AsInteger() const override { return Kind == ttInteger ? Integer : TExpression::AsInteger(); }
  TExprType ExprType() const override { return Kind; }

 protected:
  // The node stands where a literal stood.
  const char* ClassName() const override { return Kind == ttFloat ? "TFloatLiteral" : "TIntegerLiteral"; }

 private:
  const TExprType Kind;
  double Float = 0;
  std::int32_t Integer = 0;
};

namespace {

using TKind = TEvaluationFault::TKind;

bool IsNameCharacter(QChar c) {
  return IsIdentifierChar(AsciiOnly(c.unicode()));
}

// The formula as NormalizeNumber writes it with a number in place of X: without blanks, "," and "." as
// ".". `glued` tells whether that number would touch a name, a number or a "$" beside it ("NOT X" as
// "NOT5"), or the parenthesis of a call, and so be read as no number of its own.
QString Normalised(const QString& formula, bool& glued) {
  const QStringList parts = AroundX(formula);
  glued = false;
  if (parts.size() == 1) return formula.trimmed().isEmpty() ? QString() : NormalizeNumber(formula, u'.');
  QString result;
  bool afterX = false;
  for (qsizetype part = 0; part < parts.size(); ++part) {
    if (part > 0) {
      if (!result.isEmpty() &&
          (IsNameCharacter(result.back()) || result.back() == u'.' || result.back() == u'$'))
        glued = true;
      result += u'X';
      afterX = true;
    }
    for (const QChar c : parts[part]) {
      if (c == u' ') continue;
      if (afterX && (IsNameCharacter(c) || c == u'.' || c == u',' || c == u'(')) glued = true;
      afterX = false;
      result += c == u',' ? QChar(u'.') : c;
    }
  }
  return result;
}

// The formula with the value's literal written in X's place, and its exact value read from it written
// with the exact value's text, as the engine reads such a text.
TNumber ReadWritten(const QString& written, const std::optional<QString>& exactWritten) {
  const QString normalised = written.trimmed().isEmpty() ? QString() : NormalizeNumber(written, u'.');
  const QByteArray bytes = Encoded(normalised);
  const QString engineText = WithEngineLiterals(normalised, false);
  const IValueRef value = Built(engineText == normalised ? bytes : Encoded(engineText), normalised);
  if (exactWritten)
    if (const std::optional<QByteArray> exactBytes = ToCodePageExactly(NormalizeNumber(*exactWritten, u'.')))
      if (std::optional<mpq_class> exact = ExactValue(exactBytes->toStdString()))
        return {Approximated(*exact), std::move(exact)};
  try {
    return {EngineValue(*value, normalised), std::nullopt};
  } catch (const TWrapped&) {
    return {ReadAsFloats(engineText), std::nullopt};
  }
}

// X's value as the engine reads its literal: an Integer, or a double; none beyond the range of a double,
// which the engine refuses as an overflow, as it refuses the literal.
struct TLiteralOfX {
  std::optional<std::int32_t> Integer;
  std::optional<double> Float;
};

TLiteralOfX LiteralOfX(long double value, bool wholeAsInteger) {
  const std::string text = EngineText(value, wholeAsInteger);
  // A minus is an operator of the engine, not a part of the literal behind it.
  const bool negative = text.front() == '-';
  const char* const begin = text.data() + (negative ? 1 : 0);
  const char* const end = text.data() + text.size();
  if (std::string_view(begin, static_cast<std::size_t>(end - begin)).find_first_of(".E") ==
      std::string_view::npos) {
    std::int32_t integer = 0;
    std::from_chars(begin, end, integer);
    return {negative ? -integer : integer, std::nullopt};
  }
  double read = 0;
  if (std::from_chars(begin, end, read).ec == std::errc::result_out_of_range) {
    // Below the smallest double the engine reads 0, beyond the largest it refuses the number.
    if (std::string_view(begin, static_cast<std::size_t>(end - begin)).find('-') == std::string_view::npos)
      return {};
    read = 0;
  }
  return {std::nullopt, negative ? -read : read};
}

// The engine's resolver of names that gives X, and only X, as the node.
TIdentifierFunction Resolving(const std::shared_ptr<TValueOfX>& x) {
  return [x](const std::string& name, TParameterListPtr& params) -> IValueRef {
    if (name != "X" || params) return nullptr;
    return x;
  };
}

EEvaluation WithExpression(const EEvaluation& error, QString expression) {
  TEvaluationFault fault = error.Fault;
  fault.Expression = std::move(expression);
  return EEvaluation(std::move(fault));
}

}  // namespace

TUnitDefinition::TUnitDefinition(const QString& definition)
    : FDefinition(definition), FBar(definition.indexOf(u'|')) {
  if (IsFormula()) {
    FToBase.emplace(FDefinition.first(FBar));
    FFromBase.emplace(FDefinition.sliced(FBar + 1));
    return;
  }
  try {
    FFactor = EvaluateNumber(FDefinition);
  } catch (const EEvaluation& error) {
    FFactor = error.Fault;
  }
}

TNumber TUnitDefinition::Factor() const {
  if (const TNumber* number = std::get_if<TNumber>(&FFactor)) return *number;
  if (const TEvaluationFault* fault = std::get_if<TEvaluationFault>(&FFactor)) throw EEvaluation(*fault);
  // A formula unit read as a factor: its whole text, as it stands.
  return EvaluateNumber(FDefinition);
}

TNumber TUnitDefinition::ToBase(const TNumber& value) const {
  return FToBase->Evaluate(value, false);
}

TNumber TUnitDefinition::FromBase(const TNumber& base, bool wholeAsInteger) const {
  return FFromBase->Evaluate(base, wholeAsInteger);
}

TNumber TUnitDefinition::ToBase(const QString& valueText) const {
  return EvaluateNumber(Substituted(FDefinition.first(FBar), valueText));
}

TNumber TUnitDefinition::FromBase(const QString& baseText) const {
  return EvaluateNumber(Substituted(FDefinition.sliced(FBar + 1), baseText));
}

std::shared_ptr<const TUnitDefinition> DefinitionOf(const TDataRec& unit) {
  if (!unit.Definition || unit.Definition->Text() != unit.Value)
    unit.Definition = std::make_shared<const TUnitDefinition>(unit.Value);
  return unit.Definition;
}

TFormula::TFormula(const QString& formula)
    : FFormula(formula),
      FNormalised(Normalised(formula, FGlued)),
      FEngineText(WithEngineLiterals(FNormalised, false)),
      FHasX(AroundX(formula).size() > 1) {
  if (FGlued) return;
  try {
    FExactText = Encoded(FNormalised).toStdString();
  } catch (const EEvaluation& error) {
    FUnencodable = error.Fault.Detail;
    return;
  }
  FFloatX = Tree(false);
  FIntegerX = Tree(true);
}

TFormula::TTree TFormula::Tree(bool integerX) const {
  TTree tree{std::make_shared<TValueOfX>(integerX ? ttInteger : ttFloat), {}, {}};
  try {
    tree.Root = Built(Encoded(FEngineText), FEngineText, Resolving(tree.X));
  } catch (const EEvaluation& error) {
    tree.Fault = error.Fault.Detail;
  }
  return tree;
}

QString TFormula::Written(const TNumber& value, bool wholeAsInteger) const {
  const QString written = Substituted(FFormula, QString::fromLatin1(EngineText(value.Value, wholeAsInteger)));
  return written.trimmed().isEmpty() ? QString() : NormalizeNumber(written, u'.');
}

TNumber TFormula::ReadAsWritten(const TNumber& value, bool wholeAsInteger) const {
  std::optional<QString> exactWritten;
  if (value.Exact)
    exactWritten = Substituted(FFormula, QString::fromLatin1(ExactText(*value.Exact, wholeAsInteger)));
  return ReadWritten(Substituted(FFormula, QString::fromLatin1(EngineText(value.Value, wholeAsInteger))),
                     exactWritten);
}

TNumber TFormula::Evaluate(const TNumber& value, bool wholeAsInteger) const {
  const auto fault = [&](TKind kind, const QString& detail) {
    return EEvaluation({kind, Written(value, wholeAsInteger), detail});
  };
  if (FGlued) return ReadAsWritten(value, wholeAsInteger);
  if (FUnencodable) throw fault(TKind::Unencodable, *FUnencodable);
  const TLiteralOfX literal = LiteralOfX(value.Value, wholeAsInteger);
  // A literal beyond a double is refused where it stands, before or after a fault of the formula.
  if (FHasX && !literal.Integer && !literal.Float) return ReadAsWritten(value, wholeAsInteger);
  const TTree& tree = literal.Integer ? FIntegerX : FFloatX;
  if (tree.Fault) throw fault(TKind::DoesNotBuild, *tree.Fault);

  if (value.Exact) {
    const TExactX x{*value.Exact, wholeAsInteger && FitsInteger(*value.Exact)};
    if (std::optional<mpq_class> exact = ExactValue(FExactText, x))
      return {Approximated(*exact), std::move(exact)};
  }
  if (literal.Integer)
    tree.X->Set(*literal.Integer);
  else
    tree.X->Set(literal.Float.value_or(0.0));
  try {
    return {EngineValue(*tree.Root, QString()), std::nullopt};
  } catch (const EEvaluation& error) {
    throw WithExpression(error, Written(value, wholeAsInteger));
  } catch (const TWrapped&) {
  }
  // Integer arithmetic that wrapped is done again in floating point, X among it.
  const auto floatX = std::make_shared<TValueOfX>(ttFloat);
  floatX->Set(literal.Integer ? static_cast<double>(*literal.Integer) : literal.Float.value_or(0.0));
  try {
    return {ReadAsFloats(FEngineText, Resolving(floatX)), std::nullopt};
  } catch (const EEvaluation& error) {
    throw WithExpression(error, WithEngineLiterals(Written(value, wholeAsInteger), false));
  }
}
