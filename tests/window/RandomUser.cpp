/*
 * Drives the application as a random user would. Each Act uses the seeded generator to pick a key
 * press, typed text, click, context menu, clipboard change, window switch, resize or pause, aims
 * it at the front window, and notes it in the action log at the current depth. An application-wide
 * event filter queues DrivePopup for each popup that shows, so the user acts inside the popup's
 * own loop and then closes it. RunModal does the same for dialogs and stacks them in FDialogs, so
 * FrontWindow, and with it keys and clicks, goes to the top one. Ask, Warn, OpenFileName and
 * SaveFileName stand in for message boxes and file dialogs: they record what was asked and pick an
 * answer, while keys, clicks and menu choices that would press Konec or the exit action are turned
 * aside.
 */
#include "tests/window/RandomUser.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include "tests/support/Mnemonic.h"
#include "tests/window/ActionLog.h"

namespace {

// Single keys: digits and the number's signs most, then letters of unit and function names, and the
// characters the program treats specially ("=" in a unit's name, a direction mark in the error line).
const QString Characters = QStringLiteral(u"0123456789012345,.,.+-*/^() eEkmMsSpPiIxX=°čšěřžý\u202E");

// Texts typed at once, as someone types a number, a name or an expression.
const QStringList Words{
    "2,5",   "7",      "1000",         "kilo=metr",      "1e308",      "1e400*10",   "SQRT(",
    "PI",    "-0",     "°C",           "metr (m)",       "km",         "1/0",        "POWER(2,",
    "((((1", "stupeň", "123456789012", "0,000000000001", "SIN(PI/6)+", "palec (in)", "M",
    "x",     "=",      "   "};

// What another program may leave on the clipboard.
const QStringList ClipboardTexts{"2,5",
                                 "42",
                                 "kilo=metr",
                                 "1 234,5",
                                 QStringLiteral(u"\u202E12"),
                                 "SIN(PI/6)+SQRT(2)^2",
                                 "",
                                 "\t",
                                 "první\ndruhý",
                                 QString(100001, u'9'),
                                 "palec",
                                 "1e-400",
                                 "METR (M)"};

// PressKey picks from these lists with Pick. Its roll ranges decide how often each list is used,
// and list length only spreads that share among the keys.
const QList<int> NavigationKeys{Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Up,   Qt::Key_Down,
                                Qt::Key_Left,   Qt::Key_Right,   Qt::Key_Home, Qt::Key_End,
                                Qt::Key_PageUp, Qt::Key_PageDown};
const QList<int> EditingKeys{Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_Space};
// Always sent with Ctrl, and one time in five with Ctrl+Shift.
const QList<int> ControlKeys{Qt::Key_A,      Qt::Key_C,      Qt::Key_V,    Qt::Key_X,   Qt::Key_Z,
                             Qt::Key_N,      Qt::Key_O,      Qt::Key_S,    Qt::Key_F,   Qt::Key_R,
                             Qt::Key_T,      Qt::Key_D,      Qt::Key_Y,    Qt::Key_Tab, Qt::Key_Backtab,
                             Qt::Key_Delete, Qt::Key_Insert, Qt::Key_Home, Qt::Key_End};
// The mnemonics of the menus, buttons and labels, and Alt with arrows (Alt+Down opens the history).
const QList<int> AltKeys{Qt::Key_S, Qt::Key_Uacute, Qt::Key_Z,    Qt::Key_B,  Qt::Key_N,   Qt::Key_V,
                         Qt::Key_O, Qt::Key_Y,      Qt::Key_P,    Qt::Key_D,  Qt::Key_R,   Qt::Key_K,
                         Qt::Key_H, Qt::Key_A,      Qt::Key_Down, Qt::Key_Up, Qt::Key_Left};
const QList<int> FunctionKeys{Qt::Key_F1, Qt::Key_F2, Qt::Key_F4, Qt::Key_F10};

// Keeps a log line on one line by escaping newlines and tabs. Past 60 characters it keeps the
// first 40 and the length, so the 100001 nines become 40 nines followed by "… (100001
// characters)".
QString Shortened(const QString& text) {
  QString line = text;
  line.replace(u'\n', QStringLiteral("\\n")).replace(u'\t', QStringLiteral("\\t"));
  return line.size() > 60 ? line.left(40) + QStringLiteral("… (%1 characters)").arg(line.size()) : line;
}

// Uses the object name unless it is empty or one of Qt's own "qt_" names. Otherwise it uses the
// class name followed by " in " and the parent's description, climbing at most three levels and
// stopping at a window. Null gives "nothing", so log calls need no check.
QString Describe(const QWidget* widget, int depth = 0) {
  if (widget == nullptr) return QStringLiteral("nothing");
  QString name = widget->objectName();
  if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) {
    name = QString::fromLatin1(widget->metaObject()->className());
    if (widget->parentWidget() != nullptr && !widget->isWindow() && depth < 3)
      name += QStringLiteral(" in ") + Describe(widget->parentWidget(), depth + 1);
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && !button->text().isEmpty())
    name += QStringLiteral(" «%1»").arg(button->text());
  return name;
}

// The view whose viewport the widget is, if it is one.
QAbstractItemView* ViewOf(const QWidget* viewport) {
  // The parent must also name this widget as its viewport; any other child of a view does not
  // count.
  auto* view = qobject_cast<QAbstractItemView*>(viewport->parentWidget());
  return view != nullptr && view->viewport() == viewport ? view : nullptr;
}

// Only buttons, line edits, combo boxes, the menu bar, scroll bars, labels that take text
// interaction or have a buddy, and the viewports of scroll areas, which include the item views,
// are targets for a click.
bool Clickable(const QWidget* widget) {
  if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
      qobject_cast<const QComboBox*>(widget) || qobject_cast<const QMenuBar*>(widget) ||
      qobject_cast<const QScrollBar*>(widget))
    return true;
  if (const auto* label = qobject_cast<const QLabel*>(widget))
    return label->textInteractionFlags() != Qt::NoTextInteraction || label->buddy() != nullptr;
  const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
  return area != nullptr && area->viewport() == widget;
}

// ASCII goes through QTest::asciiToKey. Any other character becomes the key whose code is its
// upper-case code point, which for Latin-1 letters matches Qt's key codes; 'č' gives 0x010C, and
// Type still sends the character itself as the event text.
Qt::Key KeyOf(QChar character) {
  if (character.unicode() < 128) return QTest::asciiToKey(static_cast<char>(character.unicode()));
  return static_cast<Qt::Key>(character.toUpper().unicode());
}

// Names the answer in the log by its Czech caption; any other button is logged as its numeric
// value.
QString ButtonName(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Yes:
      return QStringLiteral("Ano");
    case QMessageBox::No:
      return QStringLiteral("Ne");
    case QMessageBox::Cancel:
      return QStringLiteral("Storno");
    default:
      return QString::number(button);
  }
}

}  // namespace

// A fixed seed repeats the same rolls. FExit and FExitAction are null when the window has no such
// child, and the code that uses FExit checks for null. A filter on qApp sees the events of every
// object, which is how popups are caught.
TRandomUser::TRandomUser(unsigned seed, QWidget& mainWindow, TActionLog& log)
    : FRandom(seed),
      FMain(mainWindow),
      FLog(log),
      FExit(mainWindow.findChild<QWidget*>(QStringLiteral("btExit"))),
      FExitAction(mainWindow.findChild<QAction*>(QStringLiteral("actExit"))) {
  qApp->installEventFilter(this);
}

TRandomUser::~TRandomUser() {
  qApp->removeEventFilter(this);
}

// Returns a uniform value from 0 to bound - 1 drawn from the one shared FRandom. The bound must be
// at least 1, which is why ClickControl passes std::max(…, 1).
int TRandomUser::Below(int bound) {
  return std::uniform_int_distribution<int>(0, bound - 1)(FRandom);
}

void TRandomUser::Note(const QString& action) {
  FLog.Add(FDepth, action);
}

// Runs the pending events once, including queued DrivePopup calls, so the next step sees the
// program's reaction.
void TRandomUser::Settle() {
  QCoreApplication::processEvents();
}

void TRandomUser::Act() {
  ActIn(FrontWindow());
}

// The innermost dialog from RunModal comes first. Otherwise it returns the active window if that
// window is still visible, and the main window if it is not.
QWidget* TRandomUser::FrontWindow() const {
  if (!FDialogs.isEmpty()) return FDialogs.constLast();
  QWidget* active = QApplication::activeWindow();
  return active != nullptr && active->isVisible() ? active : &FMain;
}

// Roll 0–199: 80 key presses, 16 typed words, 54 left clicks, 18 right clicks, 10 double clicks, 4
// menu-key presses, 6 clipboard changes, 6 window switches, 5 resizes and 1 rest. While a dialog
// is open, rolls 188–193 skip the switch and resize instead.
void TRandomUser::ActIn(QWidget* window) {
  // A popup that closed may have left the offscreen platform with no usable active window, so the
  // keyboard is handed back before acting.
  ComeBackFromPopups();
  const int roll = Below(200);
  if (roll < 80) return PressKey();
  if (roll < 96) return TypeText();
  if (roll < 150) return ClickControl(window, Qt::LeftButton, false);
  if (roll < 168) return ClickControl(window, Qt::RightButton, false);
  if (roll < 178) return ClickControl(window, Qt::LeftButton, true);
  if (roll < 182) return OpenContextMenuByKeyboard();
  if (roll < 188) return PutOnClipboard();
  if (roll < 194 && FDialogs.isEmpty()) return SwitchWindow();
  if (roll < 199) return ResizeWindow(window);
  Rest();
}

// Roll 0–29 types one character, 30–51 a navigation key (one in six with Shift), 52–60 an editing
// key, 61–68 Return or Enter, 69–75 Esc, 76–89 a Ctrl key, 90–96 an Alt key and 97–99 a function
// key.
void TRandomUser::PressKey() {
  const int roll = Below(100);
  if (roll < 30) {
    const QChar character = Characters[Below(static_cast<int>(Characters.size()))];
    Note(QStringLiteral("key «%1» → %2").arg(character).arg(Describe(KeyReceiver())));
    return Type(character);
  }
  int key = Qt::Key_Tab;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  if (roll < 52) {
    key = Pick(NavigationKeys);
    if (Below(6) == 0) modifiers = Qt::ShiftModifier;
  } else if (roll < 61) {
    key = Pick(EditingKeys);
  } else if (roll < 69) {
    key = Below(2) == 0 ? Qt::Key_Return : Qt::Key_Enter;
  } else if (roll < 76) {
    key = Qt::Key_Escape;
  } else if (roll < 90) {
    key = Pick(ControlKeys);
    modifiers = Below(5) == 0 ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
  } else if (roll < 97) {
    key = Pick(AltKeys);
    modifiers = Qt::AltModifier;
  } else {
    key = Pick(FunctionKeys);
  }
  // Where the key would mean Konec, the user moves on with Tab instead.
  if (!KeyKeepsTheProgram(key, modifiers)) {
    key = Qt::Key_Tab;
    modifiers = Qt::NoModifier;
  }
  Key(key, modifiers);
}

void TRandomUser::TypeText() {
  const QString& word = Pick(Words);
  Note(QStringLiteral("type «%1» → %2").arg(word, Describe(KeyReceiver())));
  Type(word);
}

// Follows where a key will land: the focused child of an open popup, or the popup itself, or else
// the application's focus widget. It may be null.
QWidget* TRandomUser::KeyReceiver() {
  if (QWidget* popup = QApplication::activePopupWidget())
    return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
  return QApplication::focusWidget();
}

// Alt+F4 is always refused. In a menu that holds the exit action, Return, Enter or Space on that
// action is refused, and so is K at any point. Other popups and dialogs accept any key. In the
// main window, Alt+K is refused, Esc is refused outside edSearch, and pressing keys on FExit are
// refused.
bool TRandomUser::KeyKeepsTheProgram(int key, Qt::KeyboardModifiers modifiers) const {
  if (key == Qt::Key_F4 && modifiers.testFlag(Qt::AltModifier)) return false;
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    if (!menu->actions().contains(FExitAction)) return true;
    const bool choosing = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    return !(choosing && menu->activeAction() == FExitAction) && key != Qt::Key_K;
  }
  if (QApplication::activePopupWidget() != nullptr || FrontWindow() != &FMain) return true;
  const QWidget* receiver = KeyReceiver();
  if (key == Qt::Key_K && modifiers.testFlag(Qt::AltModifier)) return false;
  // Esc anywhere in the main window is its Konec, except in the search field, which Esc empties.
  if (key == Qt::Key_Escape)
    return receiver != nullptr && receiver->objectName() == QLatin1String("edSearch");
  const bool pressing =
      key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
  return !(pressing && receiver == FExit);
}

// With no focus window and no popup, a key would reach no one, so the front window is activated
// first. Passing no widget lets QTest pick the receiver as KeyReceiver does.
void TRandomUser::Key(int key, Qt::KeyboardModifiers modifiers) {
  if (QGuiApplication::focusWindow() == nullptr && QApplication::activePopupWidget() == nullptr)
    Activate(FrontWindow());
  Note(QStringLiteral("key %1 → %2")
           .arg(QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key))).toString(),
                Describe(KeyReceiver())));
  QTest::keyClick(static_cast<QWidget*>(nullptr), static_cast<Qt::Key>(key), modifiers);
}

// Each character is checked and sent as its own event, because an earlier one may open or close a
// popup. Typing "km" while a menu holding the exit action is open drops the k and sends only the
// m.
void TRandomUser::Type(const QString& text) {
  for (const QChar character : text) {
    const Qt::Key key = KeyOf(character);
    if (!KeyKeepsTheProgram(key, Qt::NoModifier)) continue;
    if (QGuiApplication::focusWindow() == nullptr && QApplication::activePopupWidget() == nullptr)
      Activate(FrontWindow());
    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), key, QString(character),
                        Qt::NoModifier);
  }
}

// Collects the visible, enabled, clickable widgets that belong to this window itself, leaving out
// FExit and any with nothing visible. If none are left, the window is clicked. The point is
// uniform within the visible bounding rectangle.
void TRandomUser::ClickControl(QWidget* window, Qt::MouseButton button, bool twice) {
  QList<QWidget*> controls;
  for (QWidget* widget : window->findChildren<QWidget*>())
    if (widget->isVisible() && widget->isEnabled() && widget->window() == window && widget != FExit &&
        Clickable(widget) && !widget->visibleRegion().isEmpty())
      controls << widget;
  if (controls.isEmpty()) controls << window;
  QWidget* control = Pick(controls);
  const QRect visible = control->visibleRegion().boundingRect();
  QPoint place(visible.left() + Below(std::max(visible.width(), 1)),
               visible.top() + Below(std::max(visible.height(), 1)));
  // An empty stretch of menu bar does nothing, so the click aims at the centre of a visible menu
  // title. In an item view, seven times in ten it aims at a random cell clipped to the viewport,
  // so that items get chosen.
  if (auto* bar = qobject_cast<QMenuBar*>(control)) {
    QList<QAction*> menus;
    for (QAction* menu : bar->actions())
      if (menu->isVisible()) menus << menu;
    if (!menus.isEmpty()) place = bar->actionGeometry(Pick(menus)).center();
  } else if (const QAbstractItemView* view = ViewOf(control); view && view->model() && Below(10) < 7) {
    const int rows = view->model()->rowCount(view->rootIndex());
    const int columns = view->model()->columnCount(view->rootIndex());
    if (rows > 0 && columns > 0) {
      const QRect cell =
          view->visualRect(view->model()->index(Below(rows), Below(columns), view->rootIndex()))
              .intersected(control->rect());
      if (!cell.isEmpty()) place = cell.center();
    }
  }
  const QString how = twice                       ? QStringLiteral("double-click")
                      : button == Qt::RightButton ? QStringLiteral("right-click")
                                                  : QStringLiteral("click");
  Note(QStringLiteral("%1 %2 at %3,%4").arg(how, Describe(control)).arg(place.x()).arg(place.y()));
  Click(control, place, button, twice);
}

// QTest mouse events go to the native window, so a widget without a handle is skipped. The point
// is mapped into the window, and because the event lands on whatever is topmost there, childAt is
// checked against FExit.
void TRandomUser::Click(QWidget* widget, QPoint place, Qt::MouseButton button, bool twice) {
  QWidget* window = widget->window();
  QWindow* handle = window->windowHandle();
  if (handle == nullptr) return;
  const QPoint at = widget->mapTo(window, place);
  // Whatever lies over the control aimed at, the main window's Konec is never pressed.
  if (window == &FMain && FExit != nullptr) {
    const QWidget* hit = FMain.childAt(at);
    if (hit != nullptr && (hit == FExit || FExit->isAncestorOf(hit))) return;
  }
  if (twice)
    QTest::mouseDClick(handle, button, Qt::NoModifier, at);
  else
    QTest::mouseClick(handle, button, Qt::NoModifier, at);
}

// Sends the event a menu key would, with the Keyboard reason, at the centre of the key receiver.
void TRandomUser::OpenContextMenuByKeyboard() {
  QWidget* target = KeyReceiver();
  if (target == nullptr) return;
  Note(QStringLiteral("menu key → %1").arg(Describe(target)));
  const QPoint place = target->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Keyboard, place, target->mapToGlobal(place));
  QApplication::sendEvent(target, &event);
}

void TRandomUser::PutOnClipboard() {
  const QString& text = Pick(ClipboardTexts);
  Note(QStringLiteral("another program copies «%1»").arg(Shortened(text)));
  QApplication::clipboard()->setText(text);
}

// Only visible top-level windows that are neither popups nor tooltips count. With fewer than two,
// Tab is pressed so the turn still acts.
void TRandomUser::SwitchWindow() {
  QList<QWidget*> windows;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip)
      windows << window;
  if (windows.size() < 2) return Key(Qt::Key_Tab);
  QWidget* window = Pick(windows);
  Note(QStringLiteral("switch to the window %1").arg(Describe(window)));
  Activate(window);
}

// Width falls between the minimum minus 40 and the minimum plus 659, and height between the
// minimum minus 40 and the minimum plus 459. Qt raises sizes below the minimum back to it.
void TRandomUser::ResizeWindow(QWidget* window) {
  const QSize size(window->minimumWidth() - 40 + Below(700), window->minimumHeight() - 40 + Below(500));
  Note(QStringLiteral("resize %1 to %2×%3").arg(Describe(window)).arg(size.width()).arg(size.height()));
  window->resize(size);
}

// Waits 300 or 1600 ms with events running, so timers get to fire.
void TRandomUser::Rest() {
  const int milliseconds = Below(2) == 0 ? 300 : 1600;
  Note(QStringLiteral("rest %1 ms").arg(milliseconds));
  QTest::qWait(milliseconds);
}

// Sets the active window explicitly as well as asking for it, then settles so the change takes
// effect before the next event.
void TRandomUser::Activate(QWidget* window) {
  window->raise();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  Settle();
}

// Returns false so that every event goes on. The popup is driven by a queued call rather than at
// Show, which runs once the popup is up and, for a menu, inside its loop.
bool TRandomUser::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    // A menu may wait in a loop of its own until it closes: the user acts in it from inside that loop.
    if (widget->isWindow() && widget->windowType() == Qt::Popup)
      QMetaObject::invokeMethod(
          this, [this, popup = QPointer<QWidget>(widget)] { DrivePopup(popup); }, Qt::QueuedConnection);
  }
  return false;
}

// FDepth counts nested popups and dialogs. From depth 7 on, no steps are taken and the popup is
// only closed, which bounds the nesting; otherwise it takes 1 to 4 steps.
void TRandomUser::DrivePopup(const QPointer<QWidget>& popup) {
  // The popup may close, and go, at any step: each look at it asks the guard anew.
  const auto open = [&popup]() -> QWidget* {
    QWidget* widget = popup.data();
    return widget != nullptr && widget->isVisible() ? widget : nullptr;
  };
  if (open() == nullptr) return;
  Note(QStringLiteral("%1 opens").arg(Describe(popup)));
  ++FDepth;
  const int steps = FDepth > 6 ? 0 : 1 + Below(4);
  for (int step = 0; step < steps; ++step) {
    QWidget* widget = open();
    if (widget == nullptr) break;
    if (auto* menu = qobject_cast<QMenu*>(widget))
      StepInMenu(*menu);
    else
      StepInList(*widget);
    Settle();
  }
  // Esc goes only to the popup that holds the keyboard; an inner one still open is closed directly
  // below.
  if (QWidget* widget = open(); widget != nullptr && QApplication::activePopupWidget() == widget) {
    Key(Qt::Key_Escape);
    Settle();
  }
  if (QWidget* widget = open()) {
    Note(QStringLiteral("%1 stays open after Esc; closed").arg(Describe(popup)));
    widget->close();
    Settle();
  }
  ComeBackFromPopups();
  --FDepth;
}

// The offscreen platform makes a popup the active window and leaves it so when the popup closes; a window
// system gives the window under it the keyboard back.
void TRandomUser::ComeBackFromPopups() {
  // An open popup still holds the keyboard, so nothing is handed back.
  if (QApplication::activePopupWidget() != nullptr) return;
  const QWidget* active = QApplication::activeWindow();
  if (active != nullptr && active->isVisible() && active->windowType() != Qt::Popup) return;
  Activate(FDialogs.isEmpty() ? &FMain : FDialogs.constLast());
}

// Items leave out the exit action, so a click never chooses it. Roll 0–39, or no items: an arrow,
// with Down twice as likely. 40–69: click an item. 70–84: Return, or Down if Return would exit.
// 85–94: type an item's mnemonic. The rest: Esc.
void TRandomUser::StepInMenu(QMenu& menu) {
  QList<QAction*> items;
  for (QAction* action : menu.actions())
    if (action->isVisible() && action->isEnabled() && !action->isSeparator() && action != FExitAction)
      items << action;
  const int roll = Below(100);
  if (roll < 40 || items.isEmpty()) {
    Key(Pick(QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}));
  } else if (roll < 70) {
    QAction* item = Pick(items);
    Note(QStringLiteral("choose «%1»").arg(item->text()));
    Click(&menu, menu.actionGeometry(item).center(), Qt::LeftButton, false);
  } else if (roll < 85) {
    Key(KeyKeepsTheProgram(Qt::Key_Return, Qt::NoModifier) ? Qt::Key_Return : Qt::Key_Down);
  } else if (roll < 95) {
    // A null letter means the item has no mnemonic; Type still drops a K that would reach the exit
    // action.
    const QChar letter = Mnemonic(Pick(items)->text());
    if (letter.isNull()) return Key(Qt::Key_Down);
    Note(QStringLiteral("key «%1» → %2").arg(letter).arg(Describe(&menu)));
    Type(letter);
  } else {
    Key(Qt::Key_Escape);
  }
}

// Handles popups other than menus, such as a combo box's list. With no rows, rolls 45–84 all give
// Return.
void TRandomUser::StepInList(QWidget& popup) {
  auto* view = popup.findChild<QAbstractItemView*>();
  const int rows =
      view != nullptr && view->model() != nullptr ? view->model()->rowCount(view->rootIndex()) : 0;
  const int roll = Below(100);
  if (roll < 45) {
    Key(Pick(
        QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End}));
  } else if (roll < 70 && rows > 0) {
    const QModelIndex row = view->model()->index(Below(rows), 0, view->rootIndex());
    const QRect place = view->visualRect(row).intersected(view->viewport()->rect());
    Note(QStringLiteral("choose «%1»").arg(row.data().toString()));
    if (!place.isEmpty()) Click(view->viewport(), place.center(), Qt::LeftButton, false);
  } else if (roll < 85) {
    Key(Qt::Key_Return);
  } else if (roll < 93) {
    const QChar character = Characters[Below(static_cast<int>(Characters.size()))];
    Note(QStringLiteral("key «%1» → %2").arg(character).arg(Describe(KeyReceiver())));
    Type(character);
  } else {
    Key(Qt::Key_Escape);
  }
}

// The dialog is shown without exec, and the user acts in it through ActIn with up to 29 steps,
// none beyond depth 6. Then up to six leave attempts are made, and the dialog is hidden if it is
// still open. The result is whatever accept or reject last set.
int TRandomUser::RunModal(QDialog& dialog) {
  ++DialogsRun;
  Note(QStringLiteral("dialog «%1» opens").arg(dialog.windowTitle()));
  ++FDepth;
  const QPointer<QWidget> before = QApplication::activeWindow();
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  Activate(&dialog);
  // Appended only after activation; from here FrontWindow and the nested acts aim at this dialog.
  FDialogs.append(&dialog);
  const int steps = FDepth > 6 ? 0 : Below(30);
  for (int step = 0; step < steps && dialog.isVisible(); ++step) {
    ActIn(&dialog);
    Settle();
  }
  for (int attempt = 0; dialog.isVisible() && attempt < 6; ++attempt) {
    LeaveDialog(dialog, attempt);
    Settle();
  }
  if (dialog.isVisible()) {
    Note(QStringLiteral("the dialog «%1» does not close; hidden").arg(dialog.windowTitle()));
    dialog.hide();
  }
  FDialogs.removeLast();
  if (before) Activate(before);
  --FDepth;
  return dialog.result();
}

// Leaves a dialog as a user does, by a button, Esc or Enter; after a few tries, by the button that goes back.
void TRandomUser::LeaveDialog(QDialog& dialog, int attempt) {
  QList<QPushButton*> closing;
  QPushButton* back = nullptr;
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (!button->isVisible() || !button->isEnabled()) continue;
    if (button->objectName() == QLatin1String("btExit")) back = button;
    if (button->isDefault() || button == back || button->objectName() == QLatin1String("btOk"))
      closing << button;
  }
  // In attempts 0–2, a roll of 0–34 gives Esc, 35–59 gives Return, and 60–99 gives a random
  // closing button. From attempt 3 the roll is 100, which picks btExit, or Esc if btExit is
  // absent.
  const int roll = attempt >= 3 ? 100 : Below(100);
  if (roll < 35) return Key(Qt::Key_Escape);
  if (roll < 60) return Key(Qt::Key_Return);
  QPushButton* button = roll < 100 && !closing.isEmpty() ? Pick(closing) : back;
  if (button == nullptr) return Key(Qt::Key_Escape);
  Note(QStringLiteral("click %1").arg(Describe(button)));
  Click(button, button->rect().center(), Qt::LeftButton, false);
}

// Briefly shows and hides a modal dialog, so the active window and focus move away and come back
// as they do around a real box.
void TRandomUser::BoxTakesTheFocus() {
  const QPointer<QWidget> before = QApplication::activeWindow();
  QDialog box(before);
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  Activate(&box);
  box.hide();
  if (before) Activate(before);
}

// Records the question and answers with one of the offered Yes, No and Cancel, equally likely;
// with none offered it answers Otherwise. For Yes|No|Cancel, Yes is chosen one time in three, and
// that sets SaveRequested.
QMessageBox::StandardButton TRandomUser::Ask(QWidget*, const QString& text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton) {
  Questions.append({text, buttons, defaultButton});
  QList<QMessageBox::StandardButton> offered;
  for (const QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
    if (buttons.testFlag(button)) offered << button;
  const QMessageBox::StandardButton answer = offered.isEmpty() ? Otherwise : Pick(offered);
  Note(QStringLiteral("question «%1» → %2").arg(Shortened(text), ButtonName(answer)));
  BoxTakesTheFocus();
  // Only the question about unsaved changes offers Cancel beside Yes and No.
  if (answer == QMessageBox::Yes && buttons.testFlag(QMessageBox::Cancel)) SaveRequested = true;
  return answer;
}

void TRandomUser::Warn(QWidget*, const QString& text) {
  Warnings.append(text);
  Note(QStringLiteral("warning «%1»").arg(Shortened(text)));
  BoxTakesTheFocus();
}

// Empty, as if cancelled, the preset, and each entry of OpenChoices are equally likely.
QString TRandomUser::OpenFileName(QWidget*, const QString& preset) {
  Presets.append(preset);
  QString name = Pick(QStringList{QString(), preset} + OpenChoices);
  Note(QStringLiteral("open dialog → «%1»").arg(name));
  BoxTakesTheFocus();
  return name;
}

// Any non-empty name counts as a request to save.
QString TRandomUser::SaveFileName(QWidget*, const QString& preset) {
  Presets.append(preset);
  QString name = Pick(QStringList{QString(), preset} + SaveChoices);
  Note(QStringLiteral("save dialog → «%1»").arg(name));
  BoxTakesTheFocus();
  if (!name.isEmpty()) SaveRequested = true;
  return name;
}
