// A line no one sees, for screen readers: each message given to it is read out once, after what the screen
// reader is saying, wherever the keyboard is. Qt of this generation has no announcement of its own, and a
// change of a name or description reaches Orca as an object instead of a text, which it cannot read; a
// notification that shows is read out by the screen readers on Linux.
#pragma once

#include <QWidget>

class TAnnouncer : public QWidget {
  Q_OBJECT

 public:
  explicit TAnnouncer(QWidget* parent);

  void Announce(const QString& message);
  // The last message, which a screen reader reads as the line's name.
  const QString& Message() const { return FMessage; }

 private:
  QString FMessage;
};
