// velmora-cli as whole processes beside its peers, in one run: a batch of conversions and one conversion
// per process against GNU units, one conversion also against a program that links QtCore and does nothing
// (the floor of any Qt tool's start), and `check` and `list` of a data file of 100,000 units against
// reading the file with cat. The rounds are interleaved, so that a busy machine disturbs every case alike,
// and each figure is the median of the rounds; the ratios compare CPU time (user and system), which other
// work on the machine disturbs less than wall time. Then the heap a catalogue of 100,000 units holds per
// unit. Usage: cli_bench [PATH-OF-velmora-cli]
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "bench/HeapInUse.h"
#include "bench/Median.h"
#include "catalogue/DataFile.h"
#include "catalogue/UnitSearch.h"
#include "tests/support/IsolatedFolders.h"

extern char** environ;

namespace {

constexpr int Rounds = 11;
constexpr int BatchLines = 10000;
constexpr int GeneratedUnits = 100000;

struct TUsage {
  double CpuMs = 0;
  double WallMs = 0;
};

// Runs the command to its end with standard input from the file (or nothing) and its output thrown away.
std::optional<TUsage> Run(const std::vector<std::string>& command, const std::string& input = "/dev/null") {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int failed = posix_spawnp(&child, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (failed != 0) return std::nullopt;
  int status = 0;
  struct rusage usage {};
  if (wait4(child, &status, 0, &usage) != child) return std::nullopt;
  const auto end = std::chrono::steady_clock::now();
  const auto ms = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
  };
  return TUsage{ms(usage.ru_utime) + ms(usage.ru_stime),
                std::chrono::duration<double, std::milli>(end - start).count()};
}

bool Found(const std::string& program) {
  return Run({program, "--version"}).has_value();
}

struct TSide {
  std::vector<std::string> Command;
  std::string Input = "/dev/null";
  std::vector<TUsage> Runs;

  double MedianOf(double TUsage::*figure) const {
    std::vector<double> values;
    for (const TUsage& run : Runs) values.push_back(run.*figure);
    return Median(values);
  }
};

struct TCase {
  const char* What;
  const char* PeerName;
  double Goal;  // the ratio to keep within
  int PerRun;   // the figures are given per this many conversions
  TSide Velmora;
  TSide Peer;
  bool PeerFound = true;
};

void WriteLines(const QString& path, const std::vector<QString>& lines, int count) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  QTextStream out(&file);
  for (int i = 0; i < count; ++i) out << lines[static_cast<std::size_t>(i) % lines.size()] << '\n';
}

// Names and definitions about as long as the bundled catalogue's, with a Czech letter in every name.
TGroups GeneratedCatalogue() {
  TGroups groups{{QStringLiteral("Generovaná kategorie"), {}}, {QStringLiteral("Druhá kategorie"), {}}};
  groups[0].Units.reserve(GeneratedUnits);
  for (int unit = 1; unit < GeneratedUnits; ++unit)
    groups[0].Units.append(
        {QStringLiteral("míra č. %1 (m%1)").arg(unit), QStringLiteral("%1*0.001").arg(unit)});
  groups[1].Units.append({QStringLiteral("metr (m)"), QStringLiteral("1")});
  return groups;
}

void ReportMemory(const QString& path) {
  malloc_trim(0);
  const qint64 before = HeapInUse();
  const TGroups catalogue = ReadDataFile(path);
  const qint64 read = HeapInUse();
  const TUnitIndex index(catalogue);
  const qint64 indexed = HeapInUse();
  qsizetype units = 0;
  for (const TGroupRec& group : catalogue) units += group.Units.size();
  const auto perUnit = [units](qint64 bytes) {
    return static_cast<double>(bytes) / static_cast<double>(units);
  };
  std::printf(
      "\nheap of a catalogue of %lld units: %.0f B per unit (goal <= 150 B); its search index %.0f B more\n",
      units, perUnit(read - before), perUnit(indexed - read));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  // The tool installs its catalogue into the user's data folder on its first run, and speaks English
  // with "." for decimals in the C locale.
  const TIsolatedFolders folders;
  qputenv("LC_ALL", "C");
  // Another build of the tool, given as the argument, is measured in its place: an earlier one, to compare.
  const std::string cli = argc > 1 ? argv[1] : VELMORA_CLI;

  const QString batch = folders.FilePath(QStringLiteral("batch.txt"));
  const QString unitsBatch = folders.FilePath(QStringLiteral("units-batch.txt"));
  const QString large = folders.FilePath(QStringLiteral("large.dat"));
  WriteLines(batch, {"2.5 km mi", "3 kg lb", "100 °C °F", "90 min h"}, BatchLines);
  WriteLines(unitsBatch, {"2.5 km\nmi", "3 kg\nlb", "tempC(100)\ntempF", "90 min\nhr"}, BatchLines);
  WriteDataFile(large, GeneratedCatalogue());

  const bool withUnits = Found("units");
  if (!withUnits)
    std::printf(
        "GNU units is missing (Debian package \"units\", installed by script/bootstrap): no ratios to it\n");
  const std::string largePath = large.toStdString();
  std::vector<TCase> cases{
      {"batch of 10,000 conversions, per conversion (us)",
       "units",
       1,
       BatchLines,
       {{cli}, batch.toStdString(), {}},
       {{"units", "-t"}, unitsBatch.toStdString(), {}},
       withUnits},
      {"one conversion per process (ms)",
       "units",
       1,
       1,
       {{cli, "2.5", "km", "mi"}, "/dev/null", {}},
       {{"units", "-t", "2.5 km", "mi"}, "/dev/null", {}},
       withUnits},
      {"one conversion per process (ms)",
       "QtCore",
       1.3,
       1,
       {{cli, "2.5", "km", "mi"}, "/dev/null", {}},
       {{EMPTY_CORE_PROGRAM}, "/dev/null", {}}},
      {"check of a 100,000-unit file (ms)",
       "cat",
       10,
       1,
       {{cli, "check", "--file", largePath}, "/dev/null", {}},
       {{"cat", largePath}, "/dev/null", {}}},
      {"list of the same file (ms)",
       "cat",
       10,
       1,
       {{cli, "list", "--file", largePath}, "/dev/null", {}},
       {{"cat", largePath}, "/dev/null", {}}},
  };

  // The first round installs the catalogue and fills the caches; it counts for nothing.
  for (int round = 0; round <= Rounds; ++round)
    for (TCase& each : cases)
      for (TSide* side : {&each.Velmora, &each.Peer}) {
        if (side == &each.Peer && !each.PeerFound) continue;
        const std::optional<TUsage> usage = Run(side->Command, side->Input);
        if (!usage) qFatal("cannot run %s", side->Command.front().c_str());
        if (round > 0) side->Runs.push_back(*usage);
      }

  std::printf("%s: %lld bytes; medians of %d interleaved rounds, CPU time (user + system)\n\n",
              qPrintable(large), QFile(large).size(), Rounds);
  std::printf("%-50s %12s %12s %8s %8s %8s\n", "what", "velmora-cli", "peer", "", "ratio", "goal");
  for (const TCase& each : cases) {
    const double scale = each.PerRun == 1 ? 1 : 1e3 / each.PerRun;
    const double velmora = each.Velmora.MedianOf(&TUsage::CpuMs) * scale;
    if (!each.PeerFound) {
      std::printf("%-50s %12.2f %12s %8s %8s %7.2gx\n", each.What, velmora, "-", each.PeerName, "-",
                  each.Goal);
      continue;
    }
    const double peer = each.Peer.MedianOf(&TUsage::CpuMs) * scale;
    std::printf("%-50s %12.2f %12.2f %8s %7.2fx %7.2gx\n", each.What, velmora, peer, each.PeerName,
                velmora / peer, each.Goal);
  }
  std::printf("\nwall time of a whole run, medians (ms):\n");
  for (const TCase& each : cases)
    std::printf("%-50s %12.2f %12.2f\n", each.What, each.Velmora.MedianOf(&TUsage::WallMs),
                each.PeerFound ? each.Peer.MedianOf(&TUsage::WallMs) : 0.0);

  ReportMemory(large);
  return 0;
}
