#include "conversion/EngineMessages.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>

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
    {"(.+) not allowed here", QT_TRANSLATE_NOOP("EngineMessage", "%1 zde nelze použít")},
    {"(.) not appropriate", QT_TRANSLATE_NOOP("EngineMessage", "„%1“ sem nepatří")},
    {"Operator (\\S+) incompatible with (.+)",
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

}  // namespace

QString EngineMessageText(const QString& error) {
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
    // In one step: a part the message names may itself hold "%2".
    const QString named = match.lastCapturedIndex() == 2   ? text.arg(match.captured(1), match.captured(2))
                          : match.lastCapturedIndex() == 1 ? text.arg(match.captured(1))
                                                           : text;
    return error.first(match.capturedStart()) + named;
  }
  return error;
}
