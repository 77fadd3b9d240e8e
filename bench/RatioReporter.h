// The console report, followed by how many times faster the engine is than muparser on each expression.
// The ratios compare CPU time, which other work on a busy machine disturbs less than wall time; on a
// busy machine run with --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  // Names of the compared runs: prefix + "velmora/" + label and prefix + "muparser/" + label.
  explicit TRatioReporter(std::string prefix, double aim) : Prefix(std::move(prefix)), Aim(aim) {}

  void ReportRuns(const std::vector<Run>& reports) override;
  void Finalize() override;

 private:
  std::string Prefix;
  double Aim;
  std::vector<std::string> Labels;  // in the order the runs came
  std::map<std::string, double> VelmoraNs;
  std::map<std::string, double> MuParserNs;
};
