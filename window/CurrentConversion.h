// The conversion the window shows: the category, the two units, the input and how the result is written.
// The parts that show the choice tell it what the user chose; every change runs the conversion again and
// says so once, and whatever follows the result (the result field, the factor line, the history, the
// category memory, all units at once, the announcements) asks it, never the widgets.
#pragma once

#include <QObject>

#include <optional>

#include "conversion/Converter.h"

class TCatalogueDocument;

class TCurrentConversion : public QObject {
  Q_OBJECT

 public:
  explicit TCurrentConversion(const TCatalogueDocument& document, QObject* parent = nullptr);

  // The category's index, -1 while the catalogue has none; the units' indices, -1 while none is chosen.
  int Category() const { return FCategory; }
  int In() const { return FIn; }
  int Out() const { return FOut; }
  // The category chosen, none while the catalogue has none.
  const TGroupRec* Group() const;
  // The unit's name in the category chosen, empty for none.
  QString UnitName(int unit) const;
  const QString& Input() const { return FInput; }
  // The item of the decimals box, -1 while none is chosen.
  int Precision() const { return FPrecision; }
  bool GroupsThousands() const { return FGrouped; }
  TResultFormat Format() const;

  const TConversion& Result() const { return FResult; }
  // The result as the field shows it: with its thousands grouped when the user asked for that.
  QString ShownOutput() const;
  // Why there is no result, with the names the engine gives in capitals as the user wrote them in the input
  // or a definition; empty beside a result.
  QString ErrorLine() const;

  // A category with its units, and its decimals when it has its own.
  void Choose(int category, int in, int out, std::optional<int> precision = std::nullopt);
  void SetUnits(int in, int out);
  void SetInput(const QString& input);
  void SetPrecision(int precision);
  void SetSeparator(QChar separator);
  void SetGroupsThousands(bool grouped);
  // The same choice over a catalogue that changed.
  void Run();

 signals:
  // The conversion ran again: the result, or only the choice that led to it, may be new.
  void Changed();

 private:
  const TCatalogueDocument& FDocument;
  int FCategory = -1;
  int FIn = -1;
  int FOut = -1;
  QString FInput;
  int FPrecision = -1;
  QChar FSeparator = u'.';
  bool FGrouped = false;
  TConversion FResult;
};
