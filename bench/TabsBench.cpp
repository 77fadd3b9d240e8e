// Opening many categories: the tab control alone, and the whole window over a data file, for catalogues of
// growing size. Each case runs once per size: the point is how the time grows with the count.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QWidget>

#include <memory>

#include "tests/support/AppFixture.h"
#include "window/Main.h"
#include "window/WrappingTabControl.h"

namespace {

QString Categories(int count) {
  QString text;
  for (int i = 1; i <= count; ++i)
    text += QStringLiteral("[Kategorie číslo %1]\r\nmetr (m)=1\r\npalec (in)=0.0254\r\n\r\n").arg(i);
  return text;
}

void AddTabs(TWrappingTabControl& tabs, int count) {
  for (int i = 0; i < count; ++i)
    tabs.AddTab(QStringLiteral("Kategorie číslo %1").arg(i + 1), [] { return new QWidget; });
  tabs.SetCurrentIndex(0);
}

void BuildTabs(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    TWrappingTabControl tabs;
    tabs.SetRowWidth(488);
    AddTabs(tabs, count);
    tabs.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(tabs.RowCount());
  }
  state.counters["tabs"] = static_cast<double>(count);
}

// A category command builds every tab again in the shown window.
void RebuildTabs(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TWrappingTabControl tabs;
  tabs.SetRowWidth(488);
  AddTabs(tabs, count);
  tabs.show();
  QApplication::processEvents();
  for (auto _ : state) {
    tabs.Clear();
    AddTabs(tabs, count + 1);
    QApplication::processEvents();
    benchmark::DoNotOptimize(tabs.RowCount());
  }
  state.counters["tabs"] = static_cast<double>(count);
}

// From an empty window object to the window shown over the file, as at the program's start.
void OpenWindow(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TAppFixture fixture;
  fixture.State()->setValue(QStringLiteral("NameFile"),
                            fixture.WriteDataFile(QStringLiteral("Units.dat"), Categories(count)));
  for (auto _ : state) {
    TFMain window;
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.height());
  }
  state.counters["categories"] = static_cast<double>(count);
}

}  // namespace

BENCHMARK(BuildTabs)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RebuildTabs)->Arg(1000)->Arg(3000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWindow)->Arg(41)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Korvel"));
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
