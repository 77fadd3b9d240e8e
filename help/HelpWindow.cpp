/*
 * Maps help contexts to pages in a translated resource folder. It finds a control's topic by
 * walking up its parents for the help properties. AttachHelp gives a window an F1 key that reuses
 * or creates one THelpWindow child and shows the focused control's topic. THelpWindow is a
 * top-level browser with Back, Contents and Close. It is placed over its owner only when it
 * appears.
 */
#include "help/HelpWindow.h"

#include "ui/ScreenPlacement.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// hcContents and any unknown context fall to the contents page.
const char* PageName(int helpContext) {
  switch (helpContext) {
    case hcMainWindow:
      return "okno.html";
    case hcFileAndData:
      return "soubory.html";
    case hcAbout:
      return "o-aplikaci.html";
    case hcExpressions:
      return "vyrazy.html";
    default:
      return "obsah.html";
  }
}

}  // namespace

QUrl HelpTopic(int helpContext, const QString& anchor) {
  // Each translation names the folder of its own pages; the pages keep their names and anchors in every
  // language.
  const QString folder = THelpWindow::tr("qrc:/help/", "the folder of the help pages in this language");
  QUrl topic(folder + QLatin1String(PageName(helpContext)));
  if (!anchor.isEmpty()) topic.setFragment(anchor);
  return topic;
}

QUrl HelpTopicOf(const QWidget* control) {
  QString anchor;
  for (const QWidget* widget = control; widget != nullptr; widget = widget->parentWidget()) {
    // The nearest anchor wins, the control's own first. The walk ends at the first widget with a
    // context, so no anchor above it is used. A button with an anchor inside a window with
    // hcFileAndData gives soubory.html with that anchor.
    if (anchor.isEmpty()) anchor = widget->property(HelpAnchorProperty).toString();
    const QVariant context = widget->property(HelpContextProperty);
    if (context.isValid()) return HelpTopic(context.toInt(), anchor);
  }
  return {};
}

void AttachHelp(QWidget* window, int helpContext, const char* anchor) {
  window->setProperty(HelpContextProperty, helpContext);
  if (anchor != nullptr) window->setProperty(HelpAnchorProperty, QLatin1String(anchor));
  auto* key = new QShortcut(QKeySequence::HelpContents, window);
  QObject::connect(key, &QShortcut::activated, window, [window] {
    // Only a direct child is taken, so each window has at most one help window made by this key.
    // Being a child, it is destroyed with the window.
    auto* help = window->findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!help) help = new THelpWindow(window);
    const QWidget* focus = QApplication::focusWidget();
    // Focus in another window is ignored, and the window's own topic is shown.
    help->ShowPage(HelpTopicOf(focus != nullptr && window->isAncestorOf(focus) ? focus : window));
  });
}

// The Qt::Window flag makes this child a separate top-level window. The browser gets its parent
// when the layout takes it.
THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), FBrowser(new QTextBrowser) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(tr("Nápověda"));
  FBrowser->setObjectName(QStringLiteral("HelpBrowser"));
  FBrowser->setOpenExternalLinks(true);
  FBrowser->setAccessibleName(tr("Stránka nápovědy"));

  auto* back = new QPushButton(tr("&Zpět"));
  auto* contents = new QPushButton(tr("&Obsah"));
  auto* close = new QPushButton(tr("&Zavřít"));
  // Back stays disabled until the browser reports a page to go back to.
  back->setEnabled(false);
  connect(FBrowser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(back, &QPushButton::clicked, FBrowser, &QTextBrowser::backward);
  connect(contents, &QPushButton::clicked, this, [this] { ShowTopic(hcContents); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back);
  buttons->addWidget(contents);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(FBrowser);

  // Thirty-two lines where the screen has room for them; on a small screen, or at a large scale, no more than
  // it holds with the frame.
  const int line = fontMetrics().height();
  const QSize room = screen()->availableGeometry().size().shrunkBy(FrameMarginsOf(*this));
  // For example, a 20-pixel line asks for 720 by 640, cut to the available screen less the frame.
  resize(QSize(line * 36, line * 32).boundedTo(room));
}

void THelpWindow::ShowTopic(int helpContext) {
  ShowPage(HelpTopic(helpContext));
}

void THelpWindow::ShowPage(const QUrl& page) {
  FBrowser->setSource(page);
  // Only a hidden window is placed, so a window the user moved stays put when F1 changes its page.
  if (!isVisible()) PlaceOnScreen();
  show();
  raise();
  activateWindow();
}

// Over the window it helps with, and wholly on the screen: a window manager may put it partly off a small
// one, its buttons out of reach.
void THelpWindow::PlaceOnScreen() {
  const QRect available = screen()->availableGeometry();
  // Frame margins are added so the whole framed window is kept on screen; move positions the
  // frame's top-left corner.
  QRect framed(QPoint(), size().grownBy(FrameMarginsOf(*this)));
  const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  framed.moveCenter(owner != nullptr ? owner->frameGeometry().center() : available.center());
  move(PlacedWithin(framed, available).topLeft());
}

QUrl THelpWindow::CurrentPage() const {
  return FBrowser->source();
}
