// A tab control whose tabs wrap into rows. A few rows show at once; more rows scroll, so that a large
// catalogue never makes the window taller than the screen. Adding a tab only touches the last row, so
// building many tabs takes time in proportion to their number, and a tab's page is made only when it is
// first needed, so that thousands of tabs do not mean thousands of pages.
#pragma once

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QLabel;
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

  using TPageMaker = std::function<QWidget*()>;
  int AddTab(const QString& caption, TPageMaker makePage);
  // What shows in place of the pages while there is no tab: what the user may do next.
  void SetEmptyText(const QString& text);
  // Takes every page and tab away; they are destroyed when control is back in the event loop.
  void Clear();

  int Count() const;
  int RowCount() const;
  int CurrentIndex() const;  // -1 when there is no tab
  void SetCurrentIndex(int index);
  // Makes the page when it was not needed before.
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
  void Retire(QWidget* widget);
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
  QLabel* FEmptyHint;
  // Per tab: its page once made, and until then what makes it.
  mutable QList<QWidget*> FPageOf;
  mutable QList<TPageMaker> FMakers;
  int FRowWidth = 0;
  int FArrangedWidth = 0;
  int FUsed = 0;
  bool FScrolling = false;
  // Holds the pages and tabs taken away until they are destroyed; no part of the window.
  std::unique_ptr<QWidget> FRetired = std::make_unique<QWidget>();
};
