// The main window: the menus and their actions, the document commands, the saved state and the window's
// place on the screen. It holds the search bar and the conversion panel, and wires them to the current
// conversion and to the user's choices (category memory, favourites, history) that follow it.
#pragma once

#include "document/CatalogueDocument.h"
#include "settings/CategoryMemory.h"
#include "settings/Favourites.h"
#include "settings/History.h"
#include "settings/Params.h"

#include <QMainWindow>
#include <QPointer>

#include <optional>

class QAction;
class QActionGroup;
class QKeyEvent;
class QLineEdit;
class QResizeEvent;
class QTimer;
class QUrl;
class TAllUnitsWindow;
class TAnnouncer;
class TConversionPanel;
class TCurrentConversion;
class TFittingScrollArea;
class THelpWindow;
class TRatesCommand;
class TSearchBar;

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
  void ConnectParts();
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
  // A designed size in the window's real font.
  int Scaled(int designPixels) const;
  QLineEdit* FocusedEdit() const;
  void UpdateEditActions();
  void FocusChanged(QWidget* old, QWidget* now);
  void ShowHelp(const QUrl& topic);
  // The help's place for the focused control: its page, and its part of the page.
  QUrl FocusedHelpTopic() const;

  // The finding and reading aids: the swap, starred units, each category's own choices, all units at once,
  // grouped thousands, the separator and the history.
  void CreateFindingAids();
  void CreateViewMenu();
  void TabChanged(int category);
  void ShowCategoryChoice(int category);
  void RememberCategoryChoice();
  void ToggleStar(int unit);
  QChar DecimalSeparator() const;
  void FollowConversion();
  // Between the aids and the saved state.
  void LoadAids();
  void CollectAids();
  void RefreshAllUnits();
  void PlaceAllUnits();
  void RecordHistory();
  void ShowHistoryMenu(const QPoint& where);
  void RestoreFromHistory(const THistoryEntry& entry);
  // Shows a conversion as if the user had chosen it: the category's tab, both units, the input.
  void ShowConversion(int category, int in, int out, const QString& input);

  void ShowCaption();

  // What a screen reader says beyond the controls' captions.
  void CreateAccessibility();
  void AnnounceSearch(const QString& typed);

  TCatalogueDocument FDocument;
  bool FShown = false;

  TCurrentConversion* FConversion;
  TFittingScrollArea* FControlsArea = nullptr;
  TSearchBar* FSearch = nullptr;
  TConversionPanel* FPanel = nullptr;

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
  QActionGroup* FSeparators = nullptr;

  TRatesCommand* FRates = nullptr;
  TAllUnitsWindow* FAllUnits = nullptr;
  QTimer* FHistoryTimer = nullptr;
  TCategoryMemory FCategoryMemory;
  TFavourites FFavourites;
  THistory FHistory;

  THelpWindow* FHelp = nullptr;
  TAnnouncer* FAnnouncer = nullptr;
  QPointer<QLineEdit> FLastEdit;  // the window's edit field that last had the focus
};
