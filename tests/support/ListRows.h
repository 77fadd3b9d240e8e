// The rows of a list as a test reads and drives them: the texts they show, and a row chosen as a click on
// it chooses it.
#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QStringList>

inline QString RowText(const QAbstractItemView& list, int row) {
  return list.model()->index(row, 0).data().toString();
}

inline QStringList RowTexts(const QAbstractItemView& list) {
  QStringList texts;
  for (int row = 0; row < list.model()->rowCount(); ++row) texts << RowText(list, row);
  return texts;
}

inline void ChooseRow(QAbstractItemView& list, int row) {
  list.setCurrentIndex(list.model()->index(row, 0));
}
