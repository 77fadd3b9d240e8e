// Objects whose published properties cover every kind of the engine and some that it refuses.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QObject>
#include <QString>

class TPartBase : public QObject {
  Q_OBJECT
  Q_PROPERTY(int level MEMBER Level)

 public:
  int Level = 3;
};

class TPart final : public TPartBase {
  Q_OBJECT

 public:
  enum Shape { Round, Square, Triangle };
  Q_ENUM(Shape)
  enum Gap { Low = 1, High = 5 };
  Q_ENUM(Gap)
  enum Option { Bold = 1, Italic = 2 };
  Q_DECLARE_FLAGS(Options, Option)
  Q_FLAG(Options)

 private:
  Q_PROPERTY(int count MEMBER Count)
  Q_PROPERTY(uint unsignedCount MEMBER UnsignedCount)
  Q_PROPERTY(short shortCount MEMBER ShortCount)
  Q_PROPERTY(char letter MEMBER Letter)
  Q_PROPERTY(QChar sign MEMBER Sign)
  Q_PROPERTY(Shape shape MEMBER ShapeValue)
  Q_PROPERTY(bool enabled MEMBER Enabled)
  Q_PROPERTY(double width MEMBER Width)
  Q_PROPERTY(float ratio MEMBER Ratio)
  Q_PROPERTY(QString caption MEMBER Caption)
  Q_PROPERTY(QByteArray raw MEMBER Raw)
  Q_PROPERTY(TPart* next MEMBER Next)
  Q_PROPERTY(Options options READ GetOptions)
  Q_PROPERTY(Gap gap MEMBER GapValue)
  Q_PROPERTY(qint64 huge MEMBER Huge)

 public:
  Options GetOptions() const { return OptionsValue; }

  int Count = 7;
  uint UnsignedCount = 9;
  short ShortCount = -5;
  char Letter = 'A';
  QChar Sign;
  Shape ShapeValue = Square;
  bool Enabled = true;
  double Width = 2.5;
  float Ratio = 0.5F;
  QString Caption;
  QByteArray Raw = "ab";
  TPart* Next = nullptr;
  Options OptionsValue = Bold;
  Gap GapValue = Low;
  qint64 Huge = 1;
};
