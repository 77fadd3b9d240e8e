// The program's start over the bundled catalogue and over a generated data file of 100,000 units, side by
// side in one run: the time until the window is shown and painted, and the heap it holds then. The
// difference between the two, per unit, is what every unit of a large catalogue costs; the catalogue read
// on its own tells how much of that the units' names and definitions take, and how much the window adds.
#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/HeapInUse.h"
#include "bench/Median.h"
#include "catalogue/DataFile.h"
#include "document/DefaultDataFile.h"
#include "tests/support/AppFixture.h"
#include "window/Main.h"

namespace {

constexpr int GeneratedUnits = 100000;
constexpr int Runs = 5;

// Names and definitions about as long as the bundled catalogue's, all in the first category, which the
// window shows at start.
QString GeneratedCatalogue() {
  QString text = QStringLiteral("[Generovaná kategorie]\r\n");
  for (int unit = 1; unit <= GeneratedUnits; ++unit)
    text += QStringLiteral("míra %1 (m%1)=%1*0.001\r\n").arg(unit);
  text += QStringLiteral("\r\n[Druhá kategorie]\r\nmetr (m)=1\r\n\r\n");
  return text;
}

struct TFigures {
  double StartMs = 0;
  double ReadMs = 0;
  qint64 WindowHeap = 0;
  qint64 CatalogueHeap = 0;
};

double MsSince(const QElapsedTimer& clock) {
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

TFigures Measure(const QString& path) {
  TFigures figures;
  malloc_trim(0);
  const qint64 before = HeapInUse();
  QElapsedTimer clock;
  clock.start();
  {
    TFMain window;
    window.show();
    QApplication::processEvents();
    figures.StartMs = MsSince(clock);
    figures.WindowHeap = HeapInUse() - before;
  }
  malloc_trim(0);
  const qint64 beforeReading = HeapInUse();
  clock.start();
  const TGroups catalogue = ReadDataFile(path);
  figures.ReadMs = MsSince(clock);
  figures.CatalogueHeap = HeapInUse() - beforeReading;
  return figures;
}

struct TCase {
  const char* Label;
  QString Path;
  int Units = 0;
  std::vector<double> StartMs;
  std::vector<double> ReadMs;
  TFigures Last;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Korvel"));
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  TAppFixture fixture;

  InstallBundledCatalogue(DefaultDataFile());
  TCase cases[] = {
      {"bundled", fixture.DefaultDataFile(), 0, {}, {}, {}},
      {"generated",
       fixture.WriteDataFile(QStringLiteral("Generated.dat"), GeneratedCatalogue()),
       0,
       {},
       {},
       {}},
  };
  for (TCase& each : cases)
    for (const TGroupRec& group : ReadDataFile(each.Path)) each.Units += static_cast<int>(group.Units.size());

  // The first window pays for fonts, styles and the like once; they belong to neither case.
  fixture.State()->setValue(QStringLiteral("NameFile"), cases[0].Path);
  Measure(cases[0].Path);
  // Interleaved, so that a busy machine disturbs both cases alike; the median of the runs is shown.
  for (int run = 0; run < Runs; ++run)
    for (TCase& each : cases) {
      fixture.State()->setValue(QStringLiteral("NameFile"), each.Path);
      each.Last = Measure(each.Path);
      each.StartMs.push_back(each.Last.StartMs);
      each.ReadMs.push_back(each.Last.ReadMs);
    }
  for (const QString& error : fixture.Errors) std::printf("error: %s\n", qPrintable(error));

  std::printf("%-10s %8s %12s %16s %12s %18s\n", "catalogue", "units", "start (ms)", "of which read (ms)",
              "heap (KiB)", "of which catalogue");
  for (const TCase& each : cases)
    std::printf("%-10s %8d %12.1f %18.1f %12.0f %18.0f\n", each.Label, each.Units, Median(each.StartMs),
                Median(each.ReadMs), static_cast<double>(each.Last.WindowHeap) / 1024,
                static_cast<double>(each.Last.CatalogueHeap) / 1024);
  const TCase& small = cases[0];
  const TCase& large = cases[1];
  const double moreUnits = large.Units - small.Units;
  const double perUnit = static_cast<double>(large.Last.WindowHeap - small.Last.WindowHeap) / moreUnits;
  const double cataloguePerUnit =
      static_cast<double>(large.Last.CatalogueHeap - small.Last.CatalogueHeap) / moreUnits;
  std::printf(
      "\n%.0f more units (medians of %d runs): start %+.1f ms, of which reading the file %+.1f ms; "
      "%.0f bytes per unit, of which the catalogue %.0f and the window %.0f\n",
      moreUnits, Runs, Median(large.StartMs) - Median(small.StartMs),
      Median(large.ReadMs) - Median(small.ReadMs), perUnit, cataloguePerUnit, perUnit - cataloguePerUnit);
  return fixture.Errors.isEmpty() ? 0 : 1;
}
