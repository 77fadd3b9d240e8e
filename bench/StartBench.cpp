// The program's start against a bare Qt Widgets window, as whole processes: the time from starting the
// process until its window is first painted, and the process's peak resident memory. Both programs run in
// one isolated home, so the program starts from the same saved state every time (its first run, not
// counted, installs the bundled catalogue), and on Qt's offscreen platform unless QT_QPA_PLATFORM names
// another. Runs are interleaved and medians shown, so that a busy machine disturbs both alike.
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/Median.h"

namespace {

using TClock = std::chrono::steady_clock;

// A program that never paints is given this long before it is ended.
constexpr int PaintTimeoutMs = 30000;
constexpr int DefaultRuns = 21;
constexpr double Goal = 1.25;

struct TRun {
  double StartMs = 0;
  double PeakMiB = 0;
  double CpuMs = 0;  // user and system time until the process ended
};

struct TProgram {
  const char* Label;
  const char* Path;
  std::vector<double> StartMs;
  std::vector<double> PeakMiB;
  std::vector<double> CpuMs;
};

// What the child wrote before it ended or the time ran out; the child is ended either way.
std::string ReadUntilExit(int from, pid_t child) {
  std::string text;
  const TClock::time_point deadline = TClock::now() + std::chrono::milliseconds(PaintTimeoutMs);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now()).count();
    pollfd wait{from, POLLIN, 0};
    if (left <= 0 || poll(&wait, 1, static_cast<int>(left)) <= 0) {
      kill(child, SIGKILL);
      return text;
    }
    char buffer[256];
    const ssize_t got = read(from, buffer, sizeof buffer);
    if (got <= 0) return text;
    text.append(buffer, static_cast<size_t>(got));
  }
}

double Ms(const timeval& time) {
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// The child's complaints go to a file, shown only when the child fails.
std::optional<TRun> Start(const char* path, const std::filesystem::path& errors) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  const TClock::time_point started = TClock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    if (!std::freopen(errors.c_str(), "w", stderr)) _exit(126);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    execl(path, path, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  if (child < 0) {
    close(pipeEnds[0]);
    return std::nullopt;
  }
  const std::string output = ReadUntilExit(pipeEnds[0], child);
  close(pipeEnds[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  long long paintedNs = 0;
  const size_t at = output.find("first-paint ");
  if (at == std::string::npos || std::sscanf(output.c_str() + at, "first-paint %lld", &paintedNs) != 1) {
    std::fprintf(stderr, "%s did not report its first paint (status %d); its errors are in %s\n", path,
                 status, errors.c_str());
    return std::nullopt;
  }
  const auto startedNs =
      std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count();
  return TRun{static_cast<double>(paintedNs - startedNs) / 1e6, static_cast<double>(usage.ru_maxrss) / 1024,
              Ms(usage.ru_utime) + Ms(usage.ru_stime)};
}

// Every per-user folder the program or Qt may read or write, in one temporary home.
std::filesystem::path IsolateHome() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora-start-XXXXXX").string();
  std::filesystem::path home = mkdtemp(pattern.data());
  for (const char* variable :
       {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
    const std::filesystem::path folder = home / variable;
    std::filesystem::create_directories(folder);
    // Qt refuses a runtime folder that others may read.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    setenv(variable, folder.c_str(), 1);
  }
  return home;
}

void PrintLoad(const char* when) {
  double load[3] = {};
  if (getloadavg(load, 3) == 3)
    std::printf("load average %s: %.2f %.2f %.2f\n", when, load[0], load[1], load[2]);
}

}  // namespace

// start_bench [RUNS [PROGRAM...]]: each further PROGRAM (another build of velmora, say) is measured in the
// same rounds and set against the bare window as well.
int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : DefaultRuns;
  const std::filesystem::path home = IsolateHome();
  setenv("VELMORA_EXIT_AT_FIRST_PAINT", "1", 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);

  std::vector<TProgram> programs{{"bare window", BARE_WINDOW_PATH, {}, {}, {}},
                                 {"velmora", VELMORA_PATH, {}, {}, {}}};
  std::vector<std::string> labels;
  for (int other = 2; other < argc; ++other) labels.push_back("program " + std::to_string(other - 1));
  for (int other = 2; other < argc; ++other) {
    std::printf("%s: %s\n", labels[static_cast<size_t>(other - 2)].c_str(), argv[other]);
    programs.push_back({labels[static_cast<size_t>(other - 2)].c_str(), argv[other], {}, {}, {}});
  }
  PrintLoad("before");
  bool failed = false;
  // The first start of each installs what a first start installs and brings the files into the cache.
  const std::filesystem::path errors = home / "errors.txt";
  for (const TProgram& program : programs) failed |= !Start(program.Path, errors);
  for (int run = 0; run < runs && !failed; ++run)
    for (size_t each = 0; each < programs.size() && !failed; ++each) {
      // Each takes the first turn in its own rounds.
      TProgram& program = programs[(static_cast<size_t>(run) + each) % programs.size()];
      const std::optional<TRun> measured = Start(program.Path, errors);
      failed |= !measured;
      if (!measured) break;
      program.StartMs.push_back(measured->StartMs);
      program.PeakMiB.push_back(measured->PeakMiB);
      program.CpuMs.push_back(measured->CpuMs);
    }
  PrintLoad("after");
  if (failed) return 1;
  std::filesystem::remove_all(home);

  std::printf("platform %s, medians of %d runs each\n\n", std::getenv("QT_QPA_PLATFORM"), runs);
  std::printf("%-12s %26s %18s %16s\n", "program", "start to first paint (ms)", "peak memory (MiB)",
              "CPU to exit (ms)");
  for (const TProgram& program : programs)
    std::printf("%-12s %26.1f %18.1f %16.1f\n", program.Label, Median(program.StartMs),
                Median(program.PeakMiB), Median(program.CpuMs));
  const TProgram& bare = programs[0];
  const auto verdict = [](double ratio) { return ratio <= Goal ? "holds" : "missed"; };
  std::printf("\nagainst the bare window (goal %.2fx)\n", Goal);
  for (size_t each = 1; each < programs.size(); ++each) {
    const TProgram& program = programs[each];
    const double startRatio = Median(program.StartMs) / Median(bare.StartMs);
    const double memoryRatio = Median(program.PeakMiB) / Median(bare.PeakMiB);
    std::printf("%-12s %25.2fx %17.2fx %15.2fx   start %s, peak memory %s\n", program.Label, startRatio,
                memoryRatio, Median(program.CpuMs) / Median(bare.CpuMs), verdict(startRatio),
                verdict(memoryRatio));
  }
  return 0;
}
