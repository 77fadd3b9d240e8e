#include "window/GlyphIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace {

// Draws the glyph the first time the icon is shown: an icon that is never shown (a star while no unit is
// starred) costs the start no painting and no font.
class TGlyphIconEngine : public QIconEngine {
 public:
  TGlyphIconEngine(const QString& glyph, int size, double scale, const QColor& colour)
      : FGlyph(glyph), FSize(size), FScale(scale), FColour(colour) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Drawn().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Drawn().pixmap(size / scale, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const QSize drawn(FSize, FSize);
    return drawn.width() > size.width() || drawn.height() > size.height()
               ? drawn.scaled(size, Qt::KeepAspectRatio)
               : drawn;
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(FSize, FSize)}; }
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("TGlyphIconEngine"); }
  QIconEngine* clone() const override { return new TGlyphIconEngine(*this); }

 private:
  const QIcon& Drawn() {
    if (FDrawn.isNull()) FDrawn = QIcon(Draw());
    return FDrawn;
  }

  QPixmap Draw() const {
    QPixmap pixmap(FSize, FSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(FColour);
    QFont font = painter.font();
    font.setPixelSize(qMax(1, qRound(FSize * FScale)));
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, FGlyph);
    return pixmap;
  }

  QString FGlyph;
  int FSize;
  double FScale;
  QColor FColour;
  QIcon FDrawn;
};

}  // namespace

QIcon GlyphIcon(const QString& glyph, int size, double scale, const QColor& colour) {
  return QIcon(new TGlyphIconEngine(glyph, size, scale, colour));
}
