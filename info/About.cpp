#include "info/About.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "help/HelpWindow.h"
#include "info/KRUtils.h"

namespace {

// The version information's texts are Czech as the build writes them (info/CMakeLists.txt); the box shows
// them translated. Listed here so that the translation tools find them: a text changed in the build must
// change here too, or it shows untranslated.
[[maybe_unused]] const char* const VersionTexts[] = {
    QT_TRANSLATE_NOOP("TAboutBox", "Konverze jednotek"),
    QT_TRANSLATE_NOOP(
        "TAboutBox",
        "Velmora rychle převádí hodnoty mezi jednotkami, které si popíšete ve vlastním souboru. "
        "Používáním programu přijímáte podmínky užití uvedené na webu výrobce."),
};

QString TranslatedVersionString(const QString& key) {
  return TAboutBox::tr(ReadVersionString(key).toUtf8().constData());
}

QLabel* NamedLabel(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

void ShowAsLink(QLabel* label) {
  QFont font = label->font();
  font.setUnderline(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::blue);
  label->setPalette(palette);
  label->setCursor(Qt::PointingHandCursor);
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent), OpenUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
  setWindowTitle(tr("O Aplikaci"));
  AttachHelp(this, hcAbout);
  QFont windowFont = font();
  windowFont.setPixelSize(11);
  setFont(windowFont);

  auto* Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  AboutImage = NamedLabel(QStringLiteral("AboutImage"), Panel1);
  AboutImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ProductName = NamedLabel(QStringLiteral("ProductName"), Panel1);
  QFont titleFont = windowFont;
  titleFont.setPixelSize(16);
  titleFont.setBold(true);
  ProductName->setFont(titleFont);
  QPalette titlePalette = ProductName->palette();
  titlePalette.setColor(QPalette::WindowText, Qt::black);
  ProductName->setPalette(titlePalette);
  ProductComment = NamedLabel(QStringLiteral("ProductComment"), Panel1);
  Version = NamedLabel(QStringLiteral("Version"), Panel1);
  Copyright = NamedLabel(QStringLiteral("Copyright"), Panel1);
  Web = NamedLabel(QStringLiteral("Web"), Panel1);
  email = NamedLabel(QStringLiteral("email"), Panel1);
  for (QLabel* link : {Web, email}) {
    ShowAsLink(link);
    link->installEventFilter(this);
    // Reachable by Tab and opened by Enter or Space, for those who cannot aim the mouse.
    link->setFocusPolicy(Qt::TabFocus);
  }
  Web->setAccessibleDescription(tr("Otevře stránku výrobce v prohlížeči"));
  email->setAccessibleDescription(tr("Napíše výrobci e-mail"));
  Comments = NamedLabel(QStringLiteral("Comments"), Panel1);
  Comments->setFixedSize(265, 52);
  Comments->setWordWrap(true);
  Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* labels = new QVBoxLayout;
  labels->setSpacing(2);
  labels->addWidget(ProductName);
  labels->addWidget(ProductComment);
  labels->addSpacing(4);
  labels->addWidget(Version);
  labels->addWidget(Copyright);
  labels->addSpacing(3);
  labels->addWidget(Web);
  labels->addWidget(email);
  labels->addStretch();

  auto* panelLayout = new QGridLayout(Panel1);
  panelLayout->setContentsMargins(8, 8, 8, 6);
  panelLayout->setHorizontalSpacing(12);
  panelLayout->setVerticalSpacing(12);
  panelLayout->addWidget(AboutImage, 0, 0, Qt::AlignLeft | Qt::AlignTop);
  panelLayout->addLayout(labels, 0, 1);
  panelLayout->addWidget(Comments, 1, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
  panelLayout->setColumnMinimumWidth(1, 157);

  auto* OKButton = new QPushButton(tr("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setFixedSize(65, 23);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 7, 10);
  layout->setSpacing(9);
  layout->addWidget(Panel1);
  layout->addWidget(OKButton, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The links stand before the button in the Tab order; Enter still closes the box as it opens.
  OKButton->setFocus();

  FormCreate();
}

void TAboutBox::FormCreate() {
  ProductName->setText(ReadVersionString(QStringLiteral("ProductName")));
  ProductComment->setText(TranslatedVersionString(QStringLiteral("ProductComment")));
  Version->setText(tr("Verze: %1 %2")
                       .arg(ReadVersionString(QStringLiteral("FileVersion")),
                            ReadVersionString(QStringLiteral("VersionComment"))));
  Copyright->setText(ReadVersionString(QStringLiteral("LegalCopyright")));
  Comments->setText(TranslatedVersionString(QStringLiteral("Comments")));
  Web->setText(ReadVersionString(QStringLiteral("Web")));
  email->setText(ReadVersionString(QStringLiteral("email")));

  // The picture is one pixel larger than the bitmap in each direction, the bitmap at its top-left corner.
  const QPixmap bitmap(QStringLiteral(":/ABOUT"));
  QPixmap picture(bitmap.width() + 1, bitmap.height() + 1);
  picture.fill(Qt::transparent);
  QPainter(&picture).drawPixmap(0, 0, bitmap);
  AboutImage->setFixedSize(picture.size());
  AboutImage->setPixmap(picture);
}

void TAboutBox::WebClick() {
  OpenUrl(QUrl(Web->text()));
}

void TAboutBox::emailClick() {
  OpenUrl(QUrl(QStringLiteral("mailto:") + email->text()));
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
  const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
  const bool pressed = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  const bool clicked = pressed || (event->type() == QEvent::MouseButtonRelease &&
                                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton);
  if (clicked && watched == Web) WebClick();
  if (clicked && watched == email) emailClick();
  // The key opened the link; it would go on to press the box's default button.
  if (pressed && (watched == Web || watched == email)) return true;
  return QDialog::eventFilter(watched, event);
}
