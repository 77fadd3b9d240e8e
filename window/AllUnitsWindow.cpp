#include "window/AllUnitsWindow.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include "help/HelpWindow.h"
#include "ui/ScreenPlacement.h"

TAllUnitsWindow::TAllUnitsWindow(QWidget* parent)
    : QDialog(parent), FModel(new TAllUnitsModel(this)), FTable(new QTableView) {
  setObjectName(QStringLiteral("AllUnitsWindow"));
  setWindowTitle(tr("Všechny jednotky"));
  AttachHelp(this, hcMainWindow, "vsechny-jednotky");
  FTable->setObjectName(QStringLiteral("gdAllUnits"));
  FTable->setModel(FModel);
  FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  FTable->verticalHeader()->hide();
  FTable->verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + fontMetrics().height() / 3);
  FTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  FTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  // Measured on the rows in sight only: the others are not worked out until they are scrolled to.
  FTable->horizontalHeader()->setResizeContentsPrecision(0);
  FTable->setToolTip(tr("Ctrl+C zkopíruje vybrané řádky"));
  FTable->setAccessibleName(tr("Hodnota ve všech jednotkách"));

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
  // Thirty rows where the screen has room for them; fewer, and scrolled, where it has not.
  const QSize room = screen()->availableGeometry().size().shrunkBy(FrameMarginsOf(*this));
  resize(QSize(fontMetrics().averageCharWidth() * 60, fontMetrics().height() * 30).boundedTo(room));
}

void TAllUnitsWindow::ShowRows(const QString& caption, TAllUnitsModel::TQuestion question) {
  setWindowTitle(tr("Všechny jednotky – %1").arg(caption));
  // Wide enough for the whole title beside the title bar's buttons.
  const int titleWidth = fontMetrics().horizontalAdvance(windowTitle()) + fontMetrics().height() * 8;
  if (width() < titleWidth) resize(std::min(titleWidth, screen()->availableGeometry().width()), height());
  FModel->Ask(std::move(question));
}

QString TAllUnitsWindow::SelectedText() const {
  QList<int> rows;
  for (const QModelIndex& index : FTable->selectionModel()->selectedRows()) rows << index.row();
  std::sort(rows.begin(), rows.end());
  return FModel->RowsText(rows);
}

QString TAllUnitsWindow::AllText() const {
  QList<int> rows;
  for (int row = 0; row < FModel->rowCount(); ++row) rows << row;
  return FModel->RowsText(rows);
}

void TAllUnitsWindow::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(SelectedText());
    return;
  }
  QDialog::keyPressEvent(event);
}
