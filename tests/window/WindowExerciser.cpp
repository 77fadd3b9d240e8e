// A random user in the main window, seed after seed, for a bounded time. The window must never crash or
// trip the sanitizers, never close when nobody asked it to, never change a data file the user did not
// save, and never make Qt warn: a warning is Qt telling of a call it had to refuse. A fault prints the
// seed and every action of it.
//
//   VELMORA_EXERCISER_SECONDS  how long the run goes on (20 s unless set), checked before each seed
//   VELMORA_EXERCISER_SEED     the first seed (1 unless set); the seeds after it follow in order
//   VELMORA_EXERCISER_SEEDS    how many seeds at most; with 1, the seed named above is replayed alone
#include <QAction>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTest>

#include <climits>
#include <cstdio>

#include "tests/support/ActiveWindow.h"
#include "tests/support/AppFixture.h"
#include "tests/support/AppTestMain.h"
#include "tests/window/ActionLog.h"
#include "tests/window/RandomUser.h"
#include "window/Main.h"

namespace {

constexpr int ActionsPerSeed = 150;

// A second catalogue to open and save over: formulas, and names that read back as they are.
const QString SmallCatalogue = QStringLiteral(
    "[Teplota]\r\nkelvin (K)=1\r\nstupeň Celsia (°C)=X+273.15|X-273.15\r\n"
    "stupeň Fahrenheita (°F)=(X+459.67)*5/9|X*9/5-459.67\r\n\r\n"
    "[Délka]\r\nmetr (m)=1\r\nkilometr (km)=1000\r\npalec (in)=0.0254\r\n");

// Bytes no program wrote: a zero, sections without names, lines without names or values.
const char BrokenCatalogue[] = "\xff\xfe[\x00]\r\n=\r\n[]\r\n==1\r\nx=1|\r\n[A]\r\n\xa0=\xa0\r\n";

int Setting(const char* name, int fallback) {
  bool set = false;
  const int value = qEnvironmentVariableIntValue(name, &set);
  return set ? value : fallback;
}

QMap<QString, QByteArray> DataFiles(const QString& folder) {
  QMap<QString, QByteArray> files;
  QDirIterator found(folder, {QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden,
                     QDirIterator::Subdirectories);
  while (found.hasNext()) {
    QFile file(found.next());
    if (file.open(QIODevice::ReadOnly)) files.insert(file.fileName(), file.readAll());
  }
  return files;
}

QString ChangedFile(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after) {
  for (const QString& path : before.keys() + after.keys())
    if (before.value(path) != after.value(path)) return path;
  return {};
}

// Between two actions of a person the event loop turns, and deletes what was left to it.
void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Qt's warnings go into the log of the running seed, where they tell what went before them.
TActionLog* WarningLog = nullptr;
QMap<QString, int>* WarningCounts = nullptr;
QStringList* NewWarnings = nullptr;
QtMessageHandler PreviousHandler = nullptr;

void LogWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if ((type != QtWarningMsg && type != QtCriticalMsg) || WarningLog == nullptr)
    return PreviousHandler(type, context, message);
  // What the offscreen platform cannot do (raise a window, grab the keyboard) says nothing of the program.
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  WarningLog->Add(0, QStringLiteral("Qt: ") + message);
  ++(*WarningCounts)[message];
  NewWarnings->append(message);
}

}  // namespace

class WindowExerciser : public QObject {
  Q_OBJECT

  TActionLog Log;
  QStringList Faults;
  QMap<QString, int> Warnings;
  QStringList WarnedNow;
  QStringList ErrorReports;

  void Fault(unsigned seed, const QString& fault) {
    Faults << QStringLiteral("seed %1: %2").arg(seed).arg(fault);
    std::fprintf(stderr, "\nFault: %s\n%s\n", qPrintable(fault), qPrintable(Log.Text()));
  }

  // A new user in a new window over the bundled catalogue, for one seed's actions.
  void RunSeed(unsigned seed) {
    Log.Begin(seed);
    TAppFixture fixture;
    const QString folder = QFileInfo(fixture.Path(QStringLiteral("x"))).absolutePath();
    const QString small = fixture.WriteDataFile(QStringLiteral("Malý.dat"), SmallCatalogue);
    QFile broken(fixture.Path(QStringLiteral("Poškozený.dat")));
    broken.open(QIODevice::WriteOnly);
    broken.write(QByteArray(BrokenCatalogue, sizeof BrokenCatalogue - 1));
    broken.close();

    TFMain window;
    ShowActive(window);
    TRandomUser user(seed, window, Log);
    user.OpenChoices = {fixture.DefaultDataFile(), small, broken.fileName(),
                        fixture.Path(QStringLiteral("Chybí.dat"))};
    user.SaveChoices = {small, fixture.Path(QStringLiteral("Uložený.dat")),
                        fixture.Path(QStringLiteral("Chybí/Uložený.dat"))};
    for (const char* name : {"actSave", "actSaveAs"})
      connect(&Find<QAction>(window, QLatin1String(name)), &QAction::triggered, &user,
              [&user] { user.SaveRequested = true; });

    qsizetype reported = 0;
    WarnedNow.clear();
    for (int action = 0; action < ActionsPerSeed; ++action) {
      const QMap<QString, QByteArray> before = DataFiles(folder);
      user.SaveRequested = false;
      user.Act();
      Settle();
      for (; reported < fixture.Errors.size(); ++reported) {
        Log.Add(0, QStringLiteral("error report: ") + fixture.Errors[reported]);
        ErrorReports << fixture.Errors[reported];
      }
      if (!WarnedNow.isEmpty())
        return Fault(seed, QStringLiteral("Qt warned: %1").arg(WarnedNow.constFirst()));
      if (!window.isVisible())
        return Fault(seed, QStringLiteral("the window closed, though nobody asked it to"));
      const QString changed = ChangedFile(before, DataFiles(folder));
      if (!changed.isEmpty() && !user.SaveRequested)
        return Fault(seed, QStringLiteral("%1 changed, though the user saved nothing").arg(changed));
    }
  }

 private slots:
  void randomUserLeavesTheWindowWhole() {
    const qint64 seconds = Setting("VELMORA_EXERCISER_SECONDS", 20);
    const auto first = static_cast<unsigned>(Setting("VELMORA_EXERCISER_SEED", 1));
    const int most = Setting("VELMORA_EXERCISER_SEEDS", INT_MAX);
    TActionLog::PrintWhenDying();
    WarningLog = &Log;
    WarningCounts = &Warnings;
    NewWarnings = &WarnedNow;
    PreviousHandler = qInstallMessageHandler(LogWarning);

    QElapsedTimer clock;
    clock.start();
    int seeds = 0;
    qint64 actions = 0;
    for (unsigned seed = first; seeds < most && clock.elapsed() < seconds * 1000; ++seed, ++seeds) {
      RunSeed(seed);
      actions += Log.Count();
      std::fprintf(stderr, "seed %u: %d actions\n", seed, Log.Count());
    }

    qInstallMessageHandler(PreviousHandler);
    WarningLog = nullptr;
    qInfo("%d seeds from %u, %lld actions in %lld s, %d faults", seeds, first, actions,
          clock.elapsed() / 1000, static_cast<int>(Faults.size()));
    for (auto warning = Warnings.cbegin(); warning != Warnings.cend(); ++warning)
      qInfo("Qt warned %d times: %s", warning.value(), qPrintable(warning.key()));
    ErrorReports.removeDuplicates();
    for (const QString& report : ErrorReports) qInfo("error report: %s", qPrintable(report));
    QVERIFY2(Faults.isEmpty(), qPrintable(Faults.join(u'\n')));
    // Also those of making and closing the window, between the actions.
    QVERIFY2(Warnings.isEmpty(), qPrintable(Warnings.keys().join(u'\n')));
  }
};

VELMORA_APP_TEST_MAIN(WindowExerciser)
#include "WindowExerciser.moc"
