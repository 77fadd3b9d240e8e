#include "ui/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

class TFirstPaintExit : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint || FPainted) return false;
    FPainted = true;
    // The children paint and the whole window is flushed before the event loop runs the next timer.
    QTimer::singleShot(0, [] {
      const auto now = std::chrono::steady_clock::now().time_since_epoch();
      // The count's own type is long on Linux and long long on Windows.
      const long long nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
      std::printf("first-paint %lld\n", nanoseconds);
      std::fflush(stdout);
      QCoreApplication::exit(0);
    });
    return false;
  }

 private:
  bool FPainted = false;
};

}  // namespace

void ExitAtFirstPaintWhenAsked(QWidget& window) {
  if (qEnvironmentVariableIsSet("VELMORA_EXIT_AT_FIRST_PAINT"))
    window.installEventFilter(new TFirstPaintExit(&window));
}
