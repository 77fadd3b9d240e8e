// A label whose text wraps within the height it is given. Its height does not follow its width: the
// window's layout keeps its heights whatever the width, which a scroll area around the controls needs to
// know how much room to ask for.
#pragma once

#include <QLabel>

class TWrappingLine : public QLabel {
 public:
  explicit TWrappingLine(QWidget* parent = nullptr) : QLabel(parent) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  }

  bool hasHeightForWidth() const override { return false; }
};
