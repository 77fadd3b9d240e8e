#include "window/WrappingTabControl.h"

#include "window/WrappingLine.h"

#include <algorithm>
#include <utility>

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// One tab, drawn by the style as a tab of a tab bar.
class TTabButton : public QAbstractButton {
 public:
  TTabButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setText(caption);
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
  }

  // Measured once for the font and style: arranging the rows asks every tab several times, and measuring
  // the caption is most of what a tab costs the start.
  QSize sizeHint() const override {
    if (FSizeHint.isValid()) return FSizeHint;
    QStyleOptionTab option;
    InitOption(option);
    const int horizontalSpace = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int verticalSpace = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text());
    const QSize content(textSize.width() + horizontalSpace, textSize.height() + verticalSpace);
    FSizeHint = style()->sizeFromContents(QStyle::CT_TabBarTab, &option, content, this);
    return FSizeHint;
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) FSizeHint = QSize();
    QAbstractButton::changeEvent(event);
  }

  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionTab option;
    InitOption(option);
    painter.drawControl(QStyle::CE_TabBarTab, option);
    if (hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
      painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
  }

 private:
  void InitOption(QStyleOptionTab& option) const {
    option.initFrom(this);
    option.rect = rect();
    option.text = text();
    option.shape = QTabBar::RoundedNorth;
    option.position = QStyleOptionTab::Middle;
    option.state.setFlag(QStyle::State_Selected, isChecked());
    option.state.setFlag(QStyle::State_HasFocus, false);
  }

  mutable QSize FSizeHint;
};

// A screen reader takes a checkable button for a check box ("Délka check box checked"); a tab is read as
// a page tab, selected when its page shows.
class TTabAccessible : public QAccessibleWidget {
 public:
  explicit TTabAccessible(TTabButton* tab) : QAccessibleWidget(tab, QAccessible::PageTab) {}

  QString text(QAccessible::Text kind) const override {
    const QString own = QAccessibleWidget::text(kind);
    return kind == QAccessible::Name && own.isEmpty() ? Tab()->text() : own;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.selectable = true;
    state.selected = Tab()->isChecked();
    return state;
  }

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& name) override {
    if (name == pressAction()) Tab()->click();
  }

 private:
  TTabButton* Tab() const { return static_cast<TTabButton*>(widget()); }
};

QAccessibleInterface* TabAccessibleFactory(const QString&, QObject* object) {
  auto* tab = dynamic_cast<TTabButton*>(object);
  return tab ? new TTabAccessible(tab) : nullptr;
}

}  // namespace

TWrappingTabControl::TWrappingTabControl(QWidget* parent)
    : QWidget(parent),
      FTabArea(new QScrollArea),
      FStrip(new QWidget),
      FRows(new QVBoxLayout(FStrip)),
      FGroup(new QButtonGroup(this)),
      FPages(new QStackedWidget),
      FEmptyHint(new TWrappingLine) {
  FGroup->setExclusive(true);
  FRows->setSpacing(0);
  FRows->setContentsMargins(0, 0, 0, 0);
  FTabArea->setWidget(FStrip);
  FTabArea->setWidgetResizable(true);
  FTabArea->setFrameShape(QFrame::NoFrame);
  FTabArea->setFocusPolicy(Qt::NoFocus);
  FTabArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FTabArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FTabArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  FTabArea->setFixedHeight(0);
  FTabArea->verticalScrollBar()->setToolTip(tr("Posun k dalším řadám záložek"));
  static const bool tabsReadAsTabs = [] {
    QAccessible::installFactory(TabAccessibleFactory);
    return true;
  }();
  Q_UNUSED(tabsReadAsTabs);

  auto* frame = new QFrame;
  frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->setContentsMargins(2, 2, 2, 2);
  frameLayout->addWidget(FPages);
  FEmptyHint->setObjectName(QStringLiteral("lbEmptyHint"));
  FEmptyHint->setAlignment(Qt::AlignCenter);
  FEmptyHint->setFixedHeight(3 * FEmptyHint->fontMetrics().lineSpacing());
  frameLayout->addWidget(FEmptyHint);

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FTabArea);
  layout->addWidget(frame);

  // As on the platform's tab controls, the tabs are one stop of the focus chain: the current tab.
  connect(FGroup, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
    FTabs[index]->setFocusPolicy(checked ? Qt::TabFocus : Qt::NoFocus);
    QAccessibleEvent selection(FTabs[index],
                               checked ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    QAccessible::updateAccessibility(&selection);
    if (!checked) return;
    FPages->setCurrentWidget(Page(index));
    // Once the rows have their places: a tab chosen by key may lie in a row scrolled out of sight.
    QMetaObject::invokeMethod(this, &TWrappingTabControl::ShowCurrentTab, Qt::QueuedConnection);
    emit CurrentChanged(index);
  });
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this), &QShortcut::activated, this,
          [this] { Step(1); });
  // Shift turns Tab into Backtab on some platforms and not on others; either way it is the previous tab.
  auto* previous = new QShortcut(this);
  previous->setKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
  connect(previous, &QShortcut::activated, this, [this] { Step(-1); });
}

void TWrappingTabControl::Step(int delta) {
  if (Count() > 0) SetCurrentIndex((CurrentIndex() + delta + Count()) % Count());
}

// The arrow keys on the focused tab move to the neighbouring tab.
bool TWrappingTabControl::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  const int delta = key == Qt::Key_Left || key == Qt::Key_Up      ? -1
                    : key == Qt::Key_Right || key == Qt::Key_Down ? 1
                                                                  : 0;
  if (delta == 0) return QWidget::eventFilter(watched, event);
  Step(delta);
  FTabs[CurrentIndex()]->setFocus(Qt::TabFocusReason);
  return true;
}

void TWrappingTabControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (RowWidthFor(FScrolling) == FArrangedWidth) return;
  ArrangeRows();
  QMetaObject::invokeMethod(this, &TWrappingTabControl::ShowCurrentTab, Qt::QueuedConnection);
}

void TWrappingTabControl::SetEmptyText(const QString& text) {
  FEmptyHint->setText(text);
}

void TWrappingTabControl::SetRowWidth(int width) {
  FRowWidth = width;
  setMinimumWidth(width);
  ArrangeRows();
}

int TWrappingTabControl::AddTab(const QString& caption, TPageMaker makePage) {
  const int index = Count();
  auto* tab = new TTabButton(caption, FStrip);
  tab->installEventFilter(this);
  FGroup->addButton(tab, index);
  FTabs.append(tab);
  FPageOf.append(nullptr);
  FMakers.append(std::move(makePage));
  FEmptyHint->hide();
  if (PlaceTab(tab)) {
    FitTabArea();
  } else {
    ArrangeRows();
  }
  return index;
}

void TWrappingTabControl::Clear() {
  // Each tab added to a shown strip would lay out the whole strip when it shows, which makes building the
  // tabs again quadratic: the strip is hidden while they are built and shown once, with all of them.
  if (FStrip->isVisible()) {
    FStrip->hide();
    QMetaObject::invokeMethod(
        this, [this] { FStrip->show(); }, Qt::QueuedConnection);
  }
  // The rows go first: a tab leaving a full layout would be searched for in every row.
  RemoveRows();
  // From the end: each page and tab leaves its lists, and those are searched from the front. They are
  // destroyed once control is back in the event loop: the command that rebuilt the tabs may have come
  // from a signal of a control on a page, whose code still runs when the signal returns.
  while (!FTabs.isEmpty()) {
    QAbstractButton* tab = FTabs.takeLast();
    FGroup->removeButton(tab);
    Retire(tab);
  }
  while (FPages->count() > 0) {
    QWidget* page = FPages->widget(FPages->count() - 1);
    FPages->removeWidget(page);
    Retire(page);
  }
  FPageOf.clear();
  FMakers.clear();
  FEmptyHint->setVisible(!FEmptyHint->text().isEmpty());
  ArrangeRows();
}

// Out of sight and out of the window's children at once, destroyed later, or with this control should no
// event loop run before.
void TWrappingTabControl::Retire(QWidget* widget) {
  widget->hide();
  widget->setParent(FRetired.get());
  widget->deleteLater();
}

int TWrappingTabControl::Count() const {
  return static_cast<int>(FTabs.size());
}

int TWrappingTabControl::RowCount() const {
  return FRows->count();
}

int TWrappingTabControl::CurrentIndex() const {
  return Count() > 0 ? FGroup->checkedId() : -1;
}

void TWrappingTabControl::SetCurrentIndex(int index) {
  if (index < 0 || index >= Count()) return;
  FTabs[index]->setChecked(true);
}

QWidget* TWrappingTabControl::Page(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  if (FPageOf[index] == nullptr) {
    FPageOf[index] = std::exchange(FMakers[index], nullptr)();
    FPages->addWidget(FPageOf[index]);
  }
  return FPageOf[index];
}

QWidget* TWrappingTabControl::CurrentPage() const {
  return CurrentIndex() >= 0 ? Page(CurrentIndex()) : nullptr;
}

QString TWrappingTabControl::TabText(int index) const {
  return index >= 0 && index < FTabs.size() ? FTabs[index]->text() : QString();
}

QWidget* TWrappingTabControl::TabButton(int index) const {
  return index >= 0 && index < FTabs.size() ? FTabs[index] : nullptr;
}

// The width the rows may fill: the control's own once it has one, less the scroll bar beside scrolling rows.
int TWrappingTabControl::RowWidthFor(bool scrolling) const {
  const int width = std::max(FRowWidth, testAttribute(Qt::WA_Resized) ? this->width() : 0);
  return scrolling ? width - FTabArea->verticalScrollBar()->sizeHint().width() : width;
}

// Fills the rows from the left; as on the platform's tab controls, every full row is stretched to the
// whole width and the last row keeps its natural widths. When the tabs need more rows than show at once,
// they are arranged again beside the scroll bar.
void TWrappingTabControl::ArrangeRows() {
  for (const bool scrolling : {false, true}) {
    RemoveRows();
    FScrolling = scrolling;
    FArrangedWidth = RowWidthFor(scrolling);
    if (std::all_of(FTabs.cbegin(), FTabs.cend(), [this](QAbstractButton* tab) { return PlaceTab(tab); }))
      break;
  }
  FitTabArea();
}

// Puts a tab at the end of the last row, or of a new one. False when that would be the first row beyond
// those shown at once while the rows are arranged for no scroll bar.
bool TWrappingTabControl::PlaceTab(QAbstractButton* tab) {
  const int width = tab->sizeHint().width();
  if (FLastRow == nullptr || (FUsed + width > FArrangedWidth && FUsed > 0)) {
    if (!FScrolling && RowCount() == VisibleRows) return false;
    if (FLastRow != nullptr) StretchLastRow();
    FLastRow = new QHBoxLayout;
    FLastRow->setSpacing(0);
    FLastRow->addStretch();
    FRows->addLayout(FLastRow);
    FUsed = 0;
  }
  tab->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  FLastRow->insertWidget(FLastRow->count() - 1, tab);
  FUsed += width;
  return true;
}

void TWrappingTabControl::RemoveRows() {
  while (QLayoutItem* row = FRows->takeAt(0)) delete row;
  FLastRow = nullptr;
}

void TWrappingTabControl::StretchLastRow() {
  delete FLastRow->takeAt(FLastRow->count() - 1);
  for (int i = 0; i < FLastRow->count(); ++i)
    FLastRow->itemAt(i)->widget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TWrappingTabControl::FitTabArea() {
  const int rowHeight = FTabs.isEmpty() ? 0 : FTabs.constFirst()->sizeHint().height();
  FTabArea->setVerticalScrollBarPolicy(FScrolling ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  FTabArea->setFixedHeight(std::min(RowCount(), VisibleRows) * rowHeight);
}

void TWrappingTabControl::ShowCurrentTab() {
  if (CurrentIndex() >= 0) FTabArea->ensureWidgetVisible(FTabs[CurrentIndex()], 0, 0);
}
