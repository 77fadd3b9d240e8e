// Sizes that the layouts do not give: fixed widths, margins and spacing, designed for a font 13 pixels
// high.
#pragma once

class QWidget;

// A designed size in the widget's real font: a large system font widens it, so that names, values and
// captions still fit, and a small one narrows it with the text.
int FontScaled(const QWidget& widget, int designPixels);
