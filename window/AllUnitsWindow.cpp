#include "window/AllUnitsWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "help/HelpWindow.h"

TAllUnitsWindow::TAllUnitsWindow(QWidget* parent) : QDialog(parent), FTable(new QTableWidget(0, 2)) {
  setObjectName(QStringLiteral("AllUnitsWindow"));
  setWindowTitle(tr("Všechny jednotky"));
  setProperty(HelpContextProperty, hcMainWindow);
  FTable->setObjectName(QStringLiteral("gdAllUnits"));
  FTable->setHorizontalHeaderLabels({tr("Jednotka"), tr("Hodnota")});
  FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  FTable->verticalHeader()->hide();
  FTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  FTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  FTable->setToolTip(tr("Ctrl+C zkopíruje vybrané řádky"));

  auto* copyRows = new QPushButton(tr("Kopírovat &řádky"));
  copyRows->setObjectName(QStringLiteral("btCopyRows"));
  copyRows->setToolTip(tr("Zkopíruje vybrané řádky jako text oddělený tabulátory"));
  auto* copyAll = new QPushButton(tr("Kopírovat &vše"));
  copyAll->setObjectName(QStringLiteral("btCopyAll"));
  copyAll->setToolTip(tr("Zkopíruje celou tabulku jako text oddělený tabulátory"));
  for (QPushButton* button : {copyRows, copyAll}) button->setAutoDefault(false);
  connect(copyRows, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(SelectedText()); });
  connect(copyAll, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(AllText()); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(copyRows);
  buttons->addWidget(copyAll);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FTable);
  layout->addLayout(buttons);
  resize(fontMetrics().averageCharWidth() * 60, fontMetrics().height() * 30);
}

void TAllUnitsWindow::ShowRows(const QString& caption, const QList<QPair<QString, QString>>& rows) {
  setWindowTitle(tr("Všechny jednotky – %1").arg(caption));
  FTable->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < rows.size(); ++row) {
    FTable->setItem(row, 0, new QTableWidgetItem(rows[row].first));
    auto* value = new QTableWidgetItem(rows[row].second);
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FTable->setItem(row, 1, value);
  }
}

QString TAllUnitsWindow::SelectedText() const {
  QList<int> rows;
  for (const QModelIndex& index : FTable->selectionModel()->selectedRows()) rows << index.row();
  std::sort(rows.begin(), rows.end());
  return RowsText(rows);
}

QString TAllUnitsWindow::AllText() const {
  QList<int> rows;
  for (int row = 0; row < FTable->rowCount(); ++row) rows << row;
  return RowsText(rows);
}

QString TAllUnitsWindow::RowsText(const QList<int>& rows) const {
  QString text;
  for (const int row : rows)
    text += FTable->item(row, 0)->text() + u'\t' + FTable->item(row, 1)->text() + u'\n';
  return text;
}

void TAllUnitsWindow::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(SelectedText());
    return;
  }
  QDialog::keyPressEvent(event);
}
