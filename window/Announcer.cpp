#include "window/Announcer.h"

#include <QAccessibleWidget>

namespace {

class TAnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit TAnnouncerAccessible(TAnnouncer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? static_cast<const TAnnouncer*>(widget())->Message() : QString();
  }
};

QAccessibleInterface* AnnouncerAccessibleFactory(const QString& className, QObject* object) {
  return className == QLatin1String("TAnnouncer") ? new TAnnouncerAccessible(static_cast<TAnnouncer*>(object))
                                                  : nullptr;
}

}  // namespace

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent) {
  static const bool readAsNotification = [] {
    QAccessible::installFactory(AnnouncerAccessibleFactory);
    return true;
  }();
  Q_UNUSED(readAsNotification);
  setObjectName(QStringLiteral("Announcer"));
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 0, 0);
}

// Shown anew, the line is a new notification; its name is the message.
void TAnnouncer::Announce(const QString& message) {
  if (message.isEmpty()) return;
  FMessage = message;
  // Screen readers keep the names they read; the new one must be asked for again.
  QAccessibleEvent renamed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  if (!isVisibleTo(parentWidget())) return;
  hide();
  show();
}
