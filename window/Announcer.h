// Lines no one sees, for screen readers: each message given to them is read out once, after what the screen
// reader is saying, wherever the keyboard is. Qt of this generation has no announcement of its own, and a
// change of a name or description reaches Orca as an object instead of a text, which it cannot read; a
// notification that shows is read out by the screen readers on Linux.
#pragma once

#include <QList>
#include <QWidget>

class TAnnouncementLine;

class TAnnouncer : public QWidget {
  Q_OBJECT

 public:
  explicit TAnnouncer(QWidget* parent);

  void Announce(const QString& message);

 private:
  // A screen reader reads a line's name when it comes to the event, which may be after the next message:
  // messages take turns on two lines, so that one coming soon after another does not replace it unread.
  QList<TAnnouncementLine*> FLines;
  qsizetype FNext = 0;
};

class TAnnouncementLine : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // The message, which a screen reader reads as the line's name.
  const QString& Message() const { return FMessage; }
  void Show(const QString& message);

 private:
  QString FMessage;
};
