// The main window: one tab per category, the input and output fields with their aids, the document
// commands and the saved state. It shows and asks; the conversion core decides.
#pragma once

#include "catalogue/UnitSearch.h"
#include "document/CatalogueDocument.h"
#include "settings/CategoryMemory.h"
#include "settings/Favourites.h"
#include "settings/History.h"
#include "settings/Params.h"

#include <QMainWindow>
#include <QPointer>

#include <optional>

class QAction;
class QKeyEvent;
class QResizeEvent;
class QActionGroup;
class QListWidgetItem;
class QTimer;
class QUrl;
class TAllUnitsWindow;
class TAnnouncer;
struct TConversion;
struct TResultFormat;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class TCategoryPage;
class TExpressionPicker;
class TFittingScrollArea;
class THelpWindow;
class TInputEdit;
class TRatesCommand;
class TWrappingTabControl;

class TFMain : public QMainWindow {
  Q_OBJECT

 public:
  // Creates the controls, then restores the saved state and loads the data file (FormCreate).
  explicit TFMain(QWidget* parent = nullptr);
  ~TFMain() override;

  // The document: the unit catalogue (category i on tab i), the data file in use and whether the
  // catalogue has unsaved changes. The window shows it and asks the user; the document does the work.
  TCatalogueDocument& Document() { return FDocument; }
  const QString& FileName() const { return FDocument.FileName(); }
  bool Modified() const { return FDocument.Modified(); }

  TParams Params;  // the saved state: read at creation, refilled on closing

  void BuildPages();
  void UpdateCaption(const QString& path, bool modified);
  // False when the user declined to save names the file cannot hold; a failed write raises.
  bool SaveFile(const QString& name);
  // False when the user cancelled the file dialog or a question on the way.
  bool SaveAs(const QString& defaultName);
  // True when the user left the editor with OK.
  bool EditCategory();

 public slots:
  void Convert();
  void cbEvalCloseUp(int index);
  void btPasteClick();
  void btCopyClick();
  void btCopy2Click();
  void btClearClick();
  void actNewExecute();
  void actOpenExecute();
  void actSaveExecute();
  void actSaveAsExecute();
  void actExitExecute();
  void actChangeExecute();
  void actNewCatExecute();
  void actDelCatExecute();
  void actAboutExecute();
  void actSwapExecute();
  void actSearchExecute();
  void actAllUnitsExecute();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateActions();
  void CreateMenus();
  void CreateControls();
  QWidget* CreateDataPanel();
  void FormCreate();
  void FormShow();
  // True when the window may close.
  bool FormClose();
  // Saves under the document's name, or asks for one when it has none; false when nothing was saved.
  bool SaveDocument();
  // Asks whether unsaved changes are to be saved before they would be dropped; false when the user
  // cancels, or the save did not happen.
  bool SaveChangesFirst();
  void CollectParams();
  void MoveOntoAScreen(const QPoint& place);
  void FitToScreen();
  void KeepOnScreen();
  void FitToScreenWhenShown();
  TCategoryPage* ActivePage() const;
  // A designed size in the window's real font.
  int Scaled(int designPixels) const;
  QLineEdit* FocusedEdit() const;
  void UpdateEditActions();
  void FocusChanged(QWidget* old, QWidget* now);
  void ShowHelp(const QUrl& topic);
  // The help's place for the focused control: its page, and its part of the page.
  QUrl FocusedHelpTopic() const;

  // The finding and reading aids: the search field, the swap, starred units, each category's own
  // choices, the factor line, all units at once, grouped thousands, the separator and the history.
  void CreateFindingAids();
  QWidget* CreateSearchBar();
  void CreateViewMenu();
  void SearchChanged(const QString& typed);
  void ShowClearButton(const QString& typed);
  bool SearchKeyPressed(const QKeyEvent& key);
  void ShowMatches(bool show);
  // The least height of the unit lists: less while the panel of matches takes its share.
  int ListHeight(bool matchesShown) const;
  void ChooseFound(const QListWidgetItem* item);
  void TabChanged();
  void ShowCategoryChoice();
  void RememberCategoryChoice(int precision);
  void ToggleStar(int unit);
  void ShowStars();
  QChar DecimalSeparator() const;
  // The decimals box and the decimal separator, as every result is written.
  TResultFormat ResultFormat() const;
  void ShowResult(const TConversion& conversion);
  void ShowFactorLine(const TGroupRec* category, int in, int out);
  // Between the aids and the saved state.
  void LoadAids();
  void CollectAids();
  void RefreshAllUnits();
  void PlaceAllUnits();
  void RecordHistory();
  void ShowHistoryMenu();
  void RestoreFromHistory(const THistoryEntry& entry);
  // Shows a conversion as if the user had chosen it: the category's tab, both units, the input.
  void ShowConversion(int category, int in, int out, const QString& input);

  void ShowCaption();

  // What a screen reader says beyond the controls' captions.
  void CreateAccessibility();
  void NameFieldsByUnits();
  void NameClearButton();
  void AnnounceSettled();
  void AnnounceCategory(int index);
  void AnnounceSearch(const QString& typed);
  int FoundHere() const;

  TCatalogueDocument FDocument;
  bool FShown = false;

  TFittingScrollArea* FControlsArea = nullptr;
  TWrappingTabControl* MainPage = nullptr;
  QFrame* pnData = nullptr;
  QLabel* lbIn = nullptr;
  QLabel* lbOut = nullptr;
  TInputEdit* edIn = nullptr;
  QLineEdit* edOut = nullptr;
  QLabel* lbError = nullptr;
  QLabel* lbFactor = nullptr;
  QLineEdit* edSearch = nullptr;
  QListWidget* lbFound = nullptr;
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

  QAction* actOpen = nullptr;
  QAction* actChange = nullptr;
  QAction* actNewCat = nullptr;
  QAction* actDelCat = nullptr;
  QAction* actExit = nullptr;
  QAction* actSave = nullptr;
  QAction* actSaveAs = nullptr;
  QAction* actNew = nullptr;
  QAction* actAbout = nullptr;
  QAction* EditCut = nullptr;
  QAction* EditCopy = nullptr;
  QAction* EditPaste = nullptr;
  QAction* EditSelectAll = nullptr;
  QAction* HelpContents = nullptr;
  QAction* HelpTopicSearch = nullptr;
  QAction* actSwap = nullptr;
  QAction* actSearch = nullptr;
  QAction* actAllUnits = nullptr;
  QAction* actGroupThousands = nullptr;
  QAction* actHistory = nullptr;
  QActionGroup* FSeparators = nullptr;

  TRatesCommand* FRates = nullptr;
  TAllUnitsWindow* FAllUnits = nullptr;
  QTimer* FHistoryTimer = nullptr;
  TCategoryMemory FCategoryMemory;
  TFavourites FFavourites;
  THistory FHistory;
  // The catalogue's search keys, made at the first search that looks beyond the active tab and dropped
  // whenever the catalogue changes: typing then compares keys, not decomposes every name again.
  std::optional<TUnitIndex> FSearchIndex;
  bool FShowingSentence = false;   // a sentence in the search field is choosing the tab and the units
  QString FPlainOutput;            // the result without grouping, as Copy takes it
  QStringList FFactorPair;         // the units and separator the factor line was worked out for
  bool FAnnouncedSettled = false;  // the conversion shown was announced

  THelpWindow* FHelp = nullptr;
  TAnnouncer* FAnnouncer = nullptr;
  QPointer<QLineEdit> FLastEdit;  // the window's edit field that last had the focus
};
