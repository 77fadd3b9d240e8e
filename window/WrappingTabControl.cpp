#include "window/WrappingTabControl.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QKeyEvent>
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

  QSize sizeHint() const override {
    QStyleOptionTab option;
    InitOption(option);
    const int horizontalSpace = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int verticalSpace = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text());
    const QSize content(textSize.width() + horizontalSpace, textSize.height() + verticalSpace);
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, content, this);
  }

 protected:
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
};

}  // namespace

TWrappingTabControl::TWrappingTabControl(QWidget* parent)
    : QWidget(parent), FRows(new QVBoxLayout), FTabs(new QButtonGroup(this)), FPages(new QStackedWidget) {
  FTabs->setExclusive(true);
  FRows->setSpacing(0);
  FRows->setContentsMargins(0, 0, 0, 0);

  auto* frame = new QFrame;
  frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->setContentsMargins(2, 2, 2, 2);
  frameLayout->addWidget(FPages);

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(FRows);
  layout->addWidget(frame);

  // As on the platform's tab controls, the tabs are one stop of the focus chain: the current tab.
  connect(FTabs, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
    FTabs->button(index)->setFocusPolicy(checked ? Qt::TabFocus : Qt::NoFocus);
    if (!checked) return;
    FPages->setCurrentIndex(index);
    emit CurrentChanged(index);
  });
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this), &QShortcut::activated, this,
          [this] { Step(1); });
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this), &QShortcut::activated,
          this, [this] { Step(-1); });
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
  FTabs->button(CurrentIndex())->setFocus(Qt::TabFocusReason);
  return true;
}

void TWrappingTabControl::SetRowWidth(int width) {
  FRowWidth = width;
  setFixedWidth(width);
  ArrangeRows();
}

int TWrappingTabControl::AddTab(QWidget* page, const QString& caption) {
  const int index = Count();
  auto* tab = new TTabButton(caption, this);
  tab->installEventFilter(this);
  FTabs->addButton(tab, index);
  FPages->addWidget(page);
  ArrangeRows();
  return index;
}

void TWrappingTabControl::Clear() {
  const QList<QAbstractButton*> tabs = FTabs->buttons();
  for (QAbstractButton* tab : tabs) {
    FTabs->removeButton(tab);
    delete tab;
  }
  while (FPages->count() > 0) delete FPages->widget(0);
  ArrangeRows();
}

int TWrappingTabControl::Count() const {
  return FPages->count();
}

int TWrappingTabControl::RowCount() const {
  return FRowCount;
}

int TWrappingTabControl::CurrentIndex() const {
  return Count() > 0 ? FTabs->checkedId() : -1;
}

void TWrappingTabControl::SetCurrentIndex(int index) {
  if (index < 0 || index >= Count()) return;
  FTabs->button(index)->setChecked(true);
}

QWidget* TWrappingTabControl::Page(int index) const {
  return FPages->widget(index);
}

QWidget* TWrappingTabControl::CurrentPage() const {
  return CurrentIndex() >= 0 ? Page(CurrentIndex()) : nullptr;
}

QString TWrappingTabControl::TabText(int index) const {
  const QAbstractButton* tab = FTabs->button(index);
  return tab ? tab->text() : QString();
}

QWidget* TWrappingTabControl::TabButton(int index) const {
  return FTabs->button(index);
}

// Fills the rows from the left; as on the platform's tab controls, every full row is stretched to the
// whole width and the last row keeps its natural widths.
void TWrappingTabControl::ArrangeRows() {
  while (QLayoutItem* row = FRows->takeAt(0)) delete row;
  QList<QList<QWidget*>> rows;
  int used = 0;
  for (int index = 0; index < Count(); ++index) {
    QWidget* tab = FTabs->button(index);
    const int width = tab->sizeHint().width();
    if (rows.isEmpty() || (used + width > FRowWidth && used > 0)) {
      rows.append(QList<QWidget*>());
      used = 0;
    }
    rows.last().append(tab);
    used += width;
  }
  for (qsizetype row = 0; row < rows.size(); ++row) {
    auto* line = new QHBoxLayout;
    line->setSpacing(0);
    const bool stretched = row + 1 < rows.size();
    for (QWidget* tab : rows[row]) {
      tab->setSizePolicy(stretched ? QSizePolicy::Preferred : QSizePolicy::Fixed, QSizePolicy::Fixed);
      line->addWidget(tab);
    }
    if (!stretched) line->addStretch();
    FRows->addLayout(line);
  }
  FRowCount = static_cast<int>(rows.size());
}
