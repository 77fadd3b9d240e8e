#include "ui/ScreenPlacement.h"

#include <algorithm>

#include <QStyle>
#include <QWidget>
#include <QWindow>

QRect PlacedWithin(const QRect& frame, const QRect& available) {
  const QSize size = frame.size().boundedTo(available.size());
  const QPoint place(std::clamp(frame.x(), available.left(), available.right() + 1 - size.width()),
                     std::clamp(frame.y(), available.top(), available.bottom() + 1 - size.height()));
  return {place, size};
}

QMargins FrameMarginsOf(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  const QMargins framed = handle != nullptr ? handle->frameMargins() : QMargins();
  if (!framed.isNull()) return framed;
  // A title bar and a border as the style draws them for windows inside a window: near what the window
  // managers draw, and rather more than less.
  const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
  const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  return {border, titleBar + border, border, border};
}
