// The converter itself: a tab per category with its unit lists, the input and result fields, the lines
// below them, the input aids (paste, copy, clear, the expression picker) and the decimals. It tells the
// current conversion what the user chooses in it, shows the conversion's result, and says through its
// signals what it leaves to the window.
#pragma once

#include <QWidget>

#include <optional>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPoint;
class QPushButton;
class TCatalogueDocument;
class TCategoryPage;
class TCurrentConversion;
class TExpressionPicker;
class TFavourites;
class TInputEdit;
class TWrappingTabControl;

class TConversionPanel : public QWidget {
  Q_OBJECT

 public:
  TConversionPanel(const TCatalogueDocument& document, TCurrentConversion& conversion,
                   const TFavourites& favourites, QWidget* parent);

  // A tab for each category of the catalogue, the active one kept where it still exists; the conversion
  // learns of the category shown through the window, which gives it its units.
  void BuildPages();
  // The category's index shown, -1 while the catalogue has none.
  int ShownCategory() const;
  void ShowCategory(int category);
  void ShowUnits(int in, int out);
  void ShowInput(const QString& input);
  void ShowPrecision(int precision);
  void ShowVersion(const QString& program, const QString& copyright);
  // The units found by a search in the active tab's category; none shows them all.
  void ShowFound(const std::optional<QList<int>>& units);
  // The room the lists give up to what the search found above them.
  void GiveRoom(int room);
  // A unit found in another category: its tab, and the unit as the input's, -1 for the tab alone.
  void GoTo(int category, int unit);
  void TakeFirstFound();
  void FocusInput();
  void FocusUnits();
  // The starred units of every tab built so far move to the top.
  void ShowStars();
  // The rows the active tab's input list shows.
  int UnitsShown() const;
  // Where the input field's right edge stands on the screen.
  int InputRight() const;

 signals:
  // The user, or the program, chose another tab: its category is to be shown with its own units.
  void CategoryChosen(int category);
  void SwapClicked();
  void ExitClicked();
  void StarToggled(int unit);
  // The history of conversions is to drop down below the input field.
  void HistoryWanted(const QPoint& where);
  // Enter in the input: the conversion is one the user settled on.
  void InputEntered();
  // The selection in a field changed: the edit commands follow it.
  void SelectionChanged();
  void Announce(const QString& message);

 public slots:
  // Said once the user stops typing, as the history takes the conversion, not at every keystroke.
  void AnnounceSettled();

 private:
  void CreateTabs();
  void CreateDataPanel();
  void CreateHistoryAction();
  TCategoryPage* ActivePage() const;
  int ListHeight() const;
  void ShowConversion();
  void ShowFactorLine();
  void NameFieldsByUnits();
  void AnnounceCategory(int index);
  void cbEvalCloseUp(int index);
  void btPasteClick();
  void btCopyClick();
  void btCopy2Click();
  void btClearClick();
  int Scaled(int designPixels) const;

  const TCatalogueDocument& FDocument;
  TCurrentConversion& FConversion;
  const TFavourites& FFavourites;
  TWrappingTabControl* MainPage = nullptr;
  QFrame* pnData = nullptr;
  QLabel* lbIn = nullptr;
  QLabel* lbOut = nullptr;
  TInputEdit* edIn = nullptr;
  QLineEdit* edOut = nullptr;
  QLabel* lbError = nullptr;
  QLabel* lbFactor = nullptr;
  QPushButton* btPaste = nullptr;
  QPushButton* btCopy2 = nullptr;
  QPushButton* btClear = nullptr;
  QPushButton* btCopy = nullptr;
  QLabel* lbPrec = nullptr;
  QComboBox* cb_prec = nullptr;
  QLabel* Label3 = nullptr;
  TExpressionPicker* cbEval = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* lbProgram = nullptr;
  QLabel* lbCopyRight = nullptr;
  QPushButton* btExit = nullptr;
  QAction* actHistory = nullptr;

  int FMatchesRoom = 0;            // the room the search's matches take from the lists
  bool FTyping = false;            // the conversion runs for what the user types into the input
  QStringList FFactorPair;         // the units and separator the factor line was worked out for
  bool FAnnouncedSettled = false;  // the conversion shown was announced
};
