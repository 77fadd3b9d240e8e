// A tab control whose tabs wrap into rows. A few rows show at once; more rows scroll, so that a large
// catalogue never makes the window taller than the screen. Adding a tab only touches the last row, so
// building many tabs takes time in proportion to their number.
#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

class TWrappingTabControl : public QWidget {
  Q_OBJECT

 public:
  // Rows of tabs shown at once; the rows beyond them scroll.
  static constexpr int VisibleRows = 4;

  explicit TWrappingTabControl(QWidget* parent = nullptr);

  // The least width of the control; wider, the rows fill the whole width.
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
  // The area the rows of tabs scroll in.
  QScrollArea* TabArea() const { return FTabArea; }

 signals:
  void CurrentChanged(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ArrangeRows();
  bool PlaceTab(QAbstractButton* tab);
  void RemoveRows();
  void StretchLastRow();
  void FitTabArea();
  int RowWidthFor(bool scrolling) const;
  void ShowCurrentTab();
  void Step(int delta);

  QScrollArea* FTabArea;
  QWidget* FStrip;
  QVBoxLayout* FRows;
  QHBoxLayout* FLastRow = nullptr;
  QButtonGroup* FGroup;
  // The tabs in order; the group alone would find a tab by its number only by searching.
  QList<QAbstractButton*> FTabs;
  QStackedWidget* FPages;
  int FRowWidth = 0;
  int FArrangedWidth = 0;
  int FUsed = 0;
  bool FScrolling = false;
};
