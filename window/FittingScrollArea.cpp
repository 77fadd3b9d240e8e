#include "window/FittingScrollArea.h"

#include <QStyle>
#include <QVBoxLayout>

namespace {

// The controls' layout tells the area at once when what they need changes (a row of tabs more, the list of
// matches shown), as it would tell the window were the controls the window's own: the area asks its window
// for the new room before the window lays itself out again, also while the window is not shown.
class TAreaLayout : public QVBoxLayout {
 public:
  TAreaLayout(QWidget* content, QWidget* area) : QVBoxLayout(content), FArea(area) {}

  void invalidate() override {
    QVBoxLayout::invalidate();
    FArea->updateGeometry();
  }

 private:
  QWidget* FArea;
};

}  // namespace

TFittingScrollArea::TFittingScrollArea(QWidget* parent) : QScrollArea(parent) {
  auto* content = new QWidget;
  FLayout = new TAreaLayout(content, this);
  setFrameShape(QFrame::NoFrame);
  // Tab goes from control to control, and the area scrolls to the one it reaches; the area is no stop.
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(true);
  setWidget(content);
}

// The controls go while the area is whole: their layout tells it of every control that leaves.
TFittingScrollArea::~TFittingScrollArea() {
  delete takeWidget();
}

void TFittingScrollArea::SetRoom(const QSize& room) {
  if (room == FRoom) return;
  FRoom = room;
  updateGeometry();
}

QSize TFittingScrollArea::minimumSizeHint() const {
  QSize need = widget()->minimumSizeHint();
  if (!FRoom.isValid()) return need;
  // A side that does not fit scrolls, and its scroll bar takes room across the other side.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const bool tall = need.height() > FRoom.height();
  const bool wide = need.width() > FRoom.width();
  if (tall) need.rwidth() += bar;
  if (wide) need.rheight() += bar;
  return need.boundedTo(FRoom);
}
