// Where a window goes on its screen: wholly on it, so that no part of it, and no control there, is out of
// reach.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// The frame moved, and where it is larger than the available area also made smaller, to lie within it.
QRect PlacedWithin(const QRect& frame, const QRect& available);

// The frame the window manager puts around the window, or a guess at it while the window is not framed yet.
QMargins FrameMarginsOf(const QWidget& window);
