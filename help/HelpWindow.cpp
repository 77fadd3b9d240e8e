#include "help/HelpWindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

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

QUrl HelpTopic(int helpContext) {
  // Each translation names the folder of its own pages; the pages keep their names in every language.
  const QString folder = THelpWindow::tr("qrc:/help/", "the folder of the help pages in this language");
  return QUrl(folder + QLatin1String(PageName(helpContext)));
}

void AttachHelp(QWidget* window, int helpContext) {
  window->setProperty(HelpContextProperty, helpContext);
  auto* key = new QShortcut(QKeySequence::HelpContents, window);
  QObject::connect(key, &QShortcut::activated, window, [window, helpContext] {
    auto* help = window->findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!help) help = new THelpWindow(window);
    help->ShowTopic(helpContext);
  });
}

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), FBrowser(new QTextBrowser) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(tr("Nápověda"));
  FBrowser->setObjectName(QStringLiteral("HelpBrowser"));
  FBrowser->setOpenExternalLinks(true);
  FBrowser->setAccessibleName(tr("Stránka nápovědy"));

  auto* back = new QPushButton(tr("&Zpět"));
  auto* contents = new QPushButton(tr("&Obsah"));
  auto* close = new QPushButton(tr("&Zavřít"));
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

  const int line = fontMetrics().height();
  resize(line * 36, line * 32);
}

void THelpWindow::ShowTopic(int helpContext) {
  FBrowser->setSource(HelpTopic(helpContext));
  show();
  raise();
  activateWindow();
}

QUrl THelpWindow::CurrentPage() const {
  return FBrowser->source();
}
