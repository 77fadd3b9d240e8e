// A small icon drawn from one character of the font, so that the window needs no picture files for its
// marks (the star of a favourite unit, the arrow of the history drop-down).
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// A square icon `size` pixels wide with the glyph centred, `scale` of that size high.
QIcon GlyphIcon(const QString& glyph, int size, double scale = 1.0, const QColor& colour = Qt::black);
