#include "window/Announcer.h"

#include <QAccessibleWidget>

namespace {

class TAnnouncementAccessible : public QAccessibleWidget {
 public:
  explicit TAnnouncementAccessible(TAnnouncementLine* line)
      : QAccessibleWidget(line, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? static_cast<const TAnnouncementLine*>(widget())->Message() : QString();
  }
};

QAccessibleInterface* AnnouncementAccessibleFactory(const QString& className, QObject* object) {
  return className == QLatin1String("TAnnouncementLine")
             ? new TAnnouncementAccessible(static_cast<TAnnouncementLine*>(object))
             : nullptr;
}

}  // namespace

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent) {
  static const bool readAsNotifications = [] {
    QAccessible::installFactory(AnnouncementAccessibleFactory);
    return true;
  }();
  Q_UNUSED(readAsNotifications);
  setObjectName(QStringLiteral("Announcer"));
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 0, 0);
  for (int i = 0; i < 2; ++i) {
    auto* line = new TAnnouncementLine(this);
    line->setObjectName(QStringLiteral("Announcement%1").arg(i));
    line->setGeometry(0, 0, 0, 0);
    FLines << line;
  }
}

void TAnnouncer::Announce(const QString& message) {
  if (message.isEmpty()) return;
  FLines[FNext]->Show(message);
  FNext = (FNext + 1) % FLines.size();
}

// Shown anew, the line is a new notification; its name is the message.
void TAnnouncementLine::Show(const QString& message) {
  FMessage = message;
  // Screen readers keep the names they read; the new one must be asked for again.
  QAccessibleEvent renamed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  if (!isVisibleTo(window())) return;
  hide();
  show();
}
