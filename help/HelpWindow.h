// The help pages (built into the program, Czech and translated) in a small window of their own.
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

// Widgets and actions carry their help context as this property; F1 shows the topic of the focused one.
inline constexpr char HelpContextProperty[] = "helpContext";
// A control's own place within the page of its help context, an anchor of that page in every language.
inline constexpr char HelpAnchorProperty[] = "helpAnchor";

enum THelpContext : int {
  hcContents = 101,     // the help menu
  hcMainWindow = 102,   // the window, the edit menu and the controls of the data panel
  hcFileAndData = 103,  // the file and category menus, the category editor
  hcAbout = 105,        // the About box
  hcExpressions = 106,  // the expression picker
};

// The page of a help context in the language of the texts, at the anchor when one is given; the contents
// page for an unknown context.
QUrl HelpTopic(int helpContext, const QString& anchor = {});

// The topic of a control: its own anchor, or the nearest one of a widget that holds it, within the page of
// the nearest help context; an anchor is never taken from beyond the widget that gives the page. Empty when
// no widget holding the control has a help context.
QUrl HelpTopicOf(const QWidget* control);

// Gives a window its help context, its part of that page (when an anchor is given) and F1 of its own: a
// modal dialog blocks the main window's help key, and another window does not have it. F1 opens the part
// about the focused control.
void AttachHelp(QWidget* window, int helpContext, const char* anchor = nullptr);

class THelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* parent);

  void ShowTopic(int helpContext);
  // A page of the help, scrolled to its anchor when it has one.
  void ShowPage(const QUrl& page);
  QUrl CurrentPage() const;

 private:
  void PlaceOnScreen();

  QTextBrowser* FBrowser;
};
