// A tab control whose tabs wrap into as many rows as they need, so that every tab stays visible.
#pragma once

#include <QWidget>

class QButtonGroup;
class QStackedWidget;
class QVBoxLayout;

class TWrappingTabControl : public QWidget {
  Q_OBJECT

 public:
  explicit TWrappingTabControl(QWidget* parent = nullptr);

  // The width the rows of tabs may fill.
  void SetRowWidth(int width);

  int AddTab(QWidget* page, const QString& caption);
  // Destroys every page together with its tab.
  void Clear();

  int Count() const;
  int RowCount() const;
  int CurrentIndex() const;  // -1 when there is no tab
  void SetCurrentIndex(int index);
  QWidget* Page(int index) const;
  QWidget* CurrentPage() const;
  QString TabText(int index) const;
  QWidget* TabButton(int index) const;

 signals:
  void CurrentChanged(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ArrangeRows();
  void Step(int delta);

  QVBoxLayout* FRows;
  QButtonGroup* FTabs;
  QStackedWidget* FPages;
  int FRowWidth = 0;
  int FRowCount = 0;
};
