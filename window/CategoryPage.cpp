#include "window/CategoryPage.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "window/GlyphIcon.h"
#include "window/UnitList.h"
#include "window/UnitListModel.h"

TCategoryPage::TCategoryPage(int number, const TGroupRec& category, const QSet<int>& starred, int listHeight,
                             QWidget* parent)
    : QWidget(parent),
      FUnits(new TUnitListModel(
          category, starred,
          GlyphIcon(QStringLiteral("★"), fontMetrics().height(), 1.0, QColor(0xc8, 0x8a, 0)), this)),
      FInputLabel(new QLabel(tr("Vstup"))),
      FInput(UnitList(QStringLiteral("LBIn%1").arg(number), listHeight)),
      FSwap(new QPushButton(QStringLiteral("⇄"))),
      FOutputLabel(new QLabel(tr("Výstup"))),
      FOutput(UnitList(QStringLiteral("LBOut%1").arg(number), listHeight)),
      FNumber(number) {
  setObjectName(QStringLiteral("TSIn%1").arg(number));
  FInputLabel->setObjectName(QStringLiteral("LabIn%1").arg(number));
  FOutputLabel->setObjectName(QStringLiteral("LabOut%1").arg(number));
  FSwap->setObjectName(QStringLiteral("btSwap%1").arg(number));
  FSwap->setToolTip(tr("Prohodit jednotky (Ctrl+R)"));
  FSwap->setStatusTip(tr("Prohodit vstupní a výstupní jednotku"));
  FSwap->setFixedWidth(FSwap->fontMetrics().horizontalAdvance(FSwap->text()) + 12);

  NameControls();

  auto* layout = new QGridLayout(this);
  layout->setVerticalSpacing(2);
  layout->addWidget(FInputLabel, 0, 0);
  layout->addWidget(FInput, 1, 0);
  layout->addWidget(FSwap, 1, 1, Qt::AlignVCenter);
  layout->addWidget(FOutputLabel, 0, 2);
  layout->addWidget(FOutput, 1, 2);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(2, 1);
}

// What a screen reader says of the page: the glyph of the swap button means nothing read aloud, and the
// short captions above the lists do not say what the lists choose.
void TCategoryPage::NameControls() {
  FInputLabel->setBuddy(FInput);
  FOutputLabel->setBuddy(FOutput);
  FInput->setAccessibleName(tr("Vstupní jednotka"));
  FOutput->setAccessibleName(tr("Výstupní jednotka"));
  FSwap->setAccessibleName(tr("Prohodit jednotky"));
  FSwap->setAccessibleDescription(FSwap->statusTip() + QStringLiteral(" (Ctrl+R)"));
}

TUnitList* TCategoryPage::UnitList(const QString& name, int height) {
  auto* list = new TUnitList(FUnits, name);
  list->setFixedHeight(height);
  list->setMinimumWidth(0);
  list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

  list->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* toggle = new QAction(tr("Oblíbená jednotka"), list);
  toggle->setObjectName(QStringLiteral("actStar"));
  toggle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  toggle->setShortcutContext(Qt::WidgetShortcut);
  toggle->setStatusTip(tr("Oblíbené jednotky stojí v seznamech své kategorie první"));
  list->addAction(toggle);
  connect(toggle, &QAction::triggered, this, [this, list] {
    const int unit = list->Unit();
    if (unit >= 0) emit StarToggled(unit);
  });
  return list;
}

bool TCategoryPage::SetFilter(const std::optional<QList<int>>& found) {
  return FUnits->SetFilter(found, {FInput->Unit(), FOutput->Unit()});
}

void TCategoryPage::SetStarred(const QSet<int>& starred) {
  FUnits->SetStarred(starred);
}

void TCategoryPage::SetListHeight(int height) {
  for (TUnitList* list : {FInput, FOutput}) list->setMinimumHeight(height);
  // The layouts above learn of the new height from posted events, one level at a time; a control shown
  // meanwhile would lay the window out with the old one. Each learns of it now.
  for (QWidget* widget = this; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget())
    if (QLayout* layout = widget->layout()) layout->activate();
}
