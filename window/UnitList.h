// A list of a category's units, a view over the page's model. It names the unit chosen in it, and keeps
// naming it while the rows move under a search or a star: the conversion goes on with that unit.
#pragma once

#include <QListView>

class TUnitListModel;

class TUnitList : public QListView {
  Q_OBJECT

 public:
  TUnitList(TUnitListModel* model, const QString& name, QWidget* parent = nullptr);

  TUnitListModel* UnitModel() const { return FModel; }
  // The unit's index in the category, -1 when none is chosen.
  int Unit() const { return FUnit; }
  // Chooses the unit, or none for -1 or a unit the category does not have.
  void SetUnit(int unit);

 signals:
  // The user, or the program, chose another unit.
  void UnitChanged();

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

 private:
  void SelectionChanged();
  void ShowChosen();

  TUnitListModel* FModel;
  int FUnit = -1;
  bool FSetting = false;
};
