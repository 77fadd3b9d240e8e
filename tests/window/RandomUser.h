// A user who acts at random from a seed, as someone new to the program might: keys (text, Tab, Enter, Esc,
// arrows, shortcuts with Ctrl and Alt), clicks, double clicks and right-clicks on whatever control is in
// sight, in the window in front, in the menus that open and in the dialogs that come up. Keys go where the
// keyboard's would go, clicks land where the mouse's would. The questions and file dialogs are answered at
// random through the scripted user's seam. The user never asks the program to quit: no "Konec", no Alt+F4,
// no Esc where it means "Konec". Every action goes into the log.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <random>

#include "tests/support/ScriptedUser.h"

class QMenu;
class TActionLog;

class TRandomUser : public QObject, public TScriptedUser {
 public:
  TRandomUser(unsigned seed, QWidget& mainWindow, TActionLog& log);
  ~TRandomUser() override;

  // One action on the window in front. The menus it opens and the dialogs it brings up are used and closed
  // before it returns, or at the next turn of the event loop for a menu that does not wait.
  void Act();
  // Lets what the last action started happen, as the event loop would between two actions of a person.
  static void Settle();

  // The files the file dialogs offer; the dialog may also be cancelled or keep the name it was given.
  QStringList OpenChoices;
  QStringList SaveChoices;
  // Set when the user chose a file to save to, or answered a question about unsaved changes with Yes.
  bool SaveRequested = false;

  QMessageBox::StandardButton Ask(QWidget* owner, const QString& text, QMessageBox::StandardButtons buttons,
                                  QMessageBox::StandardButton defaultButton) override;
  void Warn(QWidget* owner, const QString& text) override;
  QString OpenFileName(QWidget* owner, const QString& preset) override;
  QString SaveFileName(QWidget* owner, const QString& preset) override;
  int RunModal(QDialog& dialog) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int Below(int bound);
  template <typename T>
  const T& Pick(const QList<T>& choices) {
    return choices[Below(static_cast<int>(choices.size()))];
  }
  void Note(const QString& action);

  QWidget* FrontWindow() const;
  void ActIn(QWidget* window);
  void PressKey();
  void TypeText();
  void ClickControl(QWidget* window, Qt::MouseButton button, bool twice);
  void OpenContextMenuByKeyboard();
  void PutOnClipboard();
  void SwitchWindow();
  void ResizeWindow(QWidget* window);
  void Rest();

  // Keys as the keyboard sends them: to the open menu, or else to the focus.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void Type(const QString& text);
  static QWidget* KeyReceiver();
  // False where the key would ask the main window to quit.
  bool KeyKeepsTheProgram(int key, Qt::KeyboardModifiers modifiers) const;
  void Click(QWidget* widget, QPoint place, Qt::MouseButton button, bool twice);

  void DrivePopup(const QPointer<QWidget>& popup);
  void StepInMenu(QMenu& menu);
  void StepInList(QWidget& popup);
  void LeaveDialog(QDialog& dialog, int attempt);
  // A real message box or file dialog takes the focus while it is up, and gives it back after.
  void BoxTakesTheFocus();
  static void Activate(QWidget* window);
  void ComeBackFromPopups();

  std::mt19937 FRandom;
  QWidget& FMain;
  TActionLog& FLog;
  QWidget* FExit;
  QObject* FExitAction;
  // The dialogs being used, innermost last; while one is up the user acts in it alone.
  QList<QDialog*> FDialogs;
  int FDepth = 0;
};
