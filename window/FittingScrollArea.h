// The main window's controls in a scroll area that asks for all the room they need, but never for more than
// the screen leaves it. On a small screen, or at a large scale, the window then still fits on the screen and
// the controls scroll inside it, so that every one of them stays within reach.
#pragma once

#include <QScrollArea>

class QVBoxLayout;

class TFittingScrollArea : public QScrollArea {
 public:
  explicit TFittingScrollArea(QWidget* parent = nullptr);
  ~TFittingScrollArea() override;

  // Where the controls go.
  QVBoxLayout* ContentLayout() const { return FLayout; }

  // The most the area may ask for; an invalid size bounds nothing.
  void SetRoom(const QSize& room);

  QSize minimumSizeHint() const override;
  // The window opens at its least size: the designed one, where the screen holds it.
  QSize sizeHint() const override { return minimumSizeHint(); }

 private:
  QVBoxLayout* FLayout;
  QSize FRoom;
};
