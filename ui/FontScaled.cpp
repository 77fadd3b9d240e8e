#include "ui/FontScaled.h"

#include <QFontMetrics>
#include <QWidget>

namespace {

// The height of the font the windows were designed with.
constexpr int DesignFontPixels = 13;

}  // namespace

int FontScaled(const QWidget& widget, int designPixels) {
  return designPixels * widget.fontMetrics().height() / DesignFontPixels;
}
