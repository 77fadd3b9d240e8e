#include "window/GlyphIcon.h"

#include <QPainter>
#include <QPixmap>

QIcon GlyphIcon(const QString& glyph, int size, double scale, const QColor& colour) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(colour);
  QFont font = painter.font();
  font.setPixelSize(qMax(1, qRound(size * scale)));
  painter.setFont(font);
  painter.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
  return QIcon(pixmap);
}
