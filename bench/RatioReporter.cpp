#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace {

// CPU nanoseconds of a run's mean iteration, whatever unit it was reported in.
double Nanoseconds(const benchmark::BenchmarkReporter::Run& run) {
  return run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

std::string Timings(double velmora, double muParser, double ratio) {
  char line[128];
  std::snprintf(line, sizeof line, "velmora %12.1f ns  muparser %12.1f ns  ratio %7.2f", velmora, muParser,
                ratio);
  return line;
}

}  // namespace

void TRatioReporter::ReportRuns(const std::vector<Run>& reports) {
  ConsoleReporter::ReportRuns(reports);
  for (const Run& run : reports) {
    // With repetitions the median, reported after the single runs, has the last word.
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median)) continue;
    const std::string name = run.run_name.str();
    if (name.rfind(Prefix, 0) != 0) continue;
    const std::string rest = name.substr(Prefix.size());
    for (auto [engine, times] : {std::pair{"velmora/", &VelmoraNs}, std::pair{"muparser/", &MuParserNs}}) {
      if (rest.rfind(engine, 0) != 0) continue;
      const std::string label = rest.substr(std::char_traits<char>::length(engine));
      if (std::find(Labels.begin(), Labels.end(), label) == Labels.end()) Labels.push_back(label);
      (*times)[label] = Nanoseconds(run);
    }
  }
}

void TRatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  out << "\nmuparser CPU time / Velmora CPU time, parse and evaluate (aim: " << Aim << " or more)\n";
  for (const std::string& label : Labels) {
    const auto velmora = VelmoraNs.find(label);
    const auto muParser = MuParserNs.find(label);
    if (velmora == VelmoraNs.end() || muParser == MuParserNs.end()) continue;
    const double ratio = muParser->second / velmora->second;
    out << "  " << label << std::string(label.size() < 16 ? 16 - label.size() : 1, ' ')
        << Timings(velmora->second, muParser->second, ratio) << (ratio < Aim ? "  below the aim" : "")
        << '\n';
  }
}
