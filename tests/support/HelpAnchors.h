// The anchors of the help pages, as the help window reads them: a control's place in the help must be there
// in every language.
#pragma once

#include <QFile>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

inline QStringList AnchorsOf(const QString& resource) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QTextDocument document;
  document.setHtml(QString::fromUtf8(file.readAll()));
  QStringList anchors;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
      anchors << fragment.fragment().charFormat().anchorNames();
  return anchors;
}

// The pages, Czech and English, that lack the anchor of a topic ("qrc:/help/okno.html#hledani").
inline QStringList PagesWithoutAnchor(const QUrl& topic) {
  QStringList missing;
  for (const QString& resource :
       {QLatin1Char(':') + topic.path(), QStringLiteral(":/help/en/") + topic.fileName()})
    if (!AnchorsOf(resource).contains(topic.fragment())) missing << resource;
  return missing;
}
