#include "conversion/SearchKey.h"

QString SearchKey(QStringView text) {
  const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
  QString key;
  key.reserve(decomposed.size());
  for (const QChar c : decomposed)
    if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing) key += c;
  return key.toCaseFolded();
}

bool MatchesSearch(QStringView name, QStringView typed) {
  return SearchKey(name).contains(SearchKey(typed));
}
