#include "conversion/ErrorLine.h"

#include "numbers/EngineMessages.h"

namespace {

// Format characters (direction marks and overrides, joiners, invisible operators) as their code.
QString WithFormatCharactersShown(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Format)
      shown += QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
    else
      shown += c;
  }
  return shown;
}

}  // namespace

QString ErrorLineText(const QString& error, const QStringList& sources) {
  // Most conversions have no error: the patterns are compiled at the first error, not at start.
  if (error.isEmpty()) return error;
  return WithFormatCharactersShown(EngineMessageText(error, sources));
}
