#include "numbers/EngineMessages.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>

#include "engine/ExpEval.h"
#include "engine/OperatorText.h"

namespace {

struct TEngineMessage {
  const char* Pattern;  // the engine's message, the parts it names in groups
  const char* Text;     // in the user's language, the parts as %1, %2
};

// Specific messages before the general ones they would also match.
constexpr TEngineMessage EngineMessages[] = {
    {"Division by zero", QT_TRANSLATE_NOOP("EngineMessage", "celočíselné dělení nulou")},
    {"Floating point division by zero", QT_TRANSLATE_NOOP("EngineMessage", "dělení nulou")},
    {"Invalid floating point operation", QT_TRANSLATE_NOOP("EngineMessage", "neplatná operace s čísly")},
    {"Floating point overflow", QT_TRANSLATE_NOOP("EngineMessage", "výsledek je příliš velký")},
    {"Integer overflow", QT_TRANSLATE_NOOP("EngineMessage", "celé číslo je příliš velké")},
    {"Unexpected end of factor", QT_TRANSLATE_NOOP("EngineMessage", "výraz nečekaně končí")},
    {"Syntax error", QT_TRANSLATE_NOOP("EngineMessage", "chyba v zápisu výrazu")},
    {" ?\\) expected", QT_TRANSLATE_NOOP("EngineMessage", "chybí „)“")},
    {"Incorrectly formed parameters", QT_TRANSLATE_NOOP("EngineMessage", "chybně zapsané parametry")},
    {"Invalid parameters to typecast", QT_TRANSLATE_NOOP("EngineMessage", "chybné parametry přetypování")},
    {"Invalid parameters to (.+)", QT_TRANSLATE_NOOP("EngineMessage", "chybné parametry funkce %1")},
    {"Unknown Identifier (.+)", QT_TRANSLATE_NOOP("EngineMessage", "neznámý název %1")},
    {"Bad numeric format", QT_TRANSLATE_NOOP("EngineMessage", "chybný zápis čísla")},
    {"'(.*)' is not a valid integer value",
     QT_TRANSLATE_NOOP("EngineMessage", "„%1“ není platné celé číslo")},
    {"Unterminated string", QT_TRANSLATE_NOOP("EngineMessage", "neukončený text v apostrofech")},
    {"String too long", QT_TRANSLATE_NOOP("EngineMessage", "text v apostrofech je příliš dlouhý")},
    {"Hex string too long", QT_TRANSLATE_NOOP("EngineMessage", "šestnáctkové číslo je příliš dlouhé")},
    {"Invalid char in hex number", QT_TRANSLATE_NOOP("EngineMessage", "chybný znak v šestnáctkovém čísle")},
    {"Expression too deeply nested", QT_TRANSLATE_NOOP("EngineMessage", "výraz je příliš hluboko vnořený")},
    {"(op\\w+) not allowed here", QT_TRANSLATE_NOOP("EngineMessage", "operátor %1 zde nelze použít")},
    {"(.+) not allowed here", QT_TRANSLATE_NOOP("EngineMessage", "%1 zde nelze použít")},
    {"(.) not appropriate", QT_TRANSLATE_NOOP("EngineMessage", "„%1“ sem nepatří")},
    {"Operator (op\\w+) incompatible with (.+)",
     QT_TRANSLATE_NOOP("EngineMessage", "operátor %1 nelze použít na %2")},
    {"Cannot convert (.*) to (\\S+)", QT_TRANSLATE_NOOP("EngineMessage", "%1 nelze převést na %2")},
    {"Cannot read (\\S+) as (.+)", QT_TRANSLATE_NOOP("EngineMessage", "hodnotu typu %1 nelze číst jako %2")},
    {"Type (\\S+) is incompatible with type (.+)",
     QT_TRANSLATE_NOOP("EngineMessage", "typ %1 nelze spojit s typem %2")},
    {"IF must have 3 parameters", QT_TRANSLATE_NOOP("EngineMessage", "IF musí mít 3 parametry")},
    {"First parameter to If must be Boolean",
     QT_TRANSLATE_NOOP("EngineMessage", "první parametr IF musí být logická hodnota")},
    {"IF options must be the same type",
     QT_TRANSLATE_NOOP("EngineMessage", "obě možnosti IF musí být stejného typu")},
    {"List index out of bounds \\((-?\\d+)\\)",
     QT_TRANSLATE_NOOP("EngineMessage", "index %1 je mimo rozsah seznamu")},
    {"Cannot cast to enumerated", QT_TRANSLATE_NOOP("EngineMessage", "na výčtový typ nelze přetypovat")},
};

// A part the engine names: an operator as it is written, a name in capitals as a source wrote it.
QString AsWritten(const QString& part, const QStringList& sources) {
  for (std::size_t op = 0; op < OperatorNames.size(); ++op)
    if (part == QLatin1String(OperatorNames[op]))
      return QString::fromLatin1(OperatorTexts[op].data(), static_cast<qsizetype>(OperatorTexts[op].size()));
  if (part != part.toUpper()) return part;
  static const QRegularExpression name(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
  for (const QString& source : sources)
    for (const QRegularExpressionMatch& word : name.globalMatch(source))
      if (word.captured().compare(part, Qt::CaseInsensitive) == 0) return word.captured();
  return part;
}

}  // namespace

QString EngineMessageText(const QString& error, const QStringList& sources) {
  static const QList<QRegularExpression> patterns = [] {
    QList<QRegularExpression> compiled;
    for (const TEngineMessage& message : EngineMessages)
      compiled.append(QRegularExpression(QStringLiteral("(?<=: |^)%1$").arg(QLatin1String(message.Pattern))));
    return compiled;
  }();
  for (qsizetype i = 0; i < patterns.size(); ++i) {
    const QRegularExpressionMatch match = patterns[i].match(error);
    if (!match.hasMatch()) continue;
    const QString text = QCoreApplication::translate("EngineMessage", EngineMessages[i].Text);
    const auto part = [&](int n) { return AsWritten(match.captured(n), sources); };
    // In one step: a part the message names may itself hold "%2".
    const QString named = match.lastCapturedIndex() == 2   ? text.arg(part(1), part(2))
                          : match.lastCapturedIndex() == 1 ? text.arg(part(1))
                                                           : text;
    return error.first(match.capturedStart()) + named;
  }
  return error;
}
