// The engine's parse-and-evaluate time beside muparser's, its growth with the text's length, and
// how it answers texts nested far deeper than any unit definition.
#include "EngineCases.h"
#include "RatioReporter.h"
#include "StackThread.h"

#include "engine/ExpEval.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <exception>

namespace {

const std::string kComparePrefix = "parse+evaluate/";
constexpr double kAim = 10.0;
constexpr std::size_t kSmallStack = 1024 * 1024;
constexpr std::size_t kDeepNesting = 100000;

// As a keystroke builds the input: a text still incomplete gives its fault, not a value.
void Velmora(benchmark::State& state, const std::string& text) {
  std::string fault;
  for (auto _ : state) {
    const IValueRef root = TryCreateExpression(text, {}, &fault);
    benchmark::DoNotOptimize(root ? root->AsString() : fault);
  }
}

void MuParser(benchmark::State& state, const std::string& text) {
  mu::Parser parser;
  for (auto _ : state) {
    parser.SetExpr(text);  // the parsing itself happens in the first Eval after SetExpr
    try {
      benchmark::DoNotOptimize(parser.Eval());
    } catch (const mu::Parser::exception_type& error) {
      benchmark::DoNotOptimize(error.GetMsg());
    }
  }
}

void SumGrowth(benchmark::State& state) {
  const std::string text = SumOfLength(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(CreateExpression(text)->AsString());
  const auto bytes = static_cast<double>(text.size());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.counters["time_per_byte"] =
      benchmark::Counter(bytes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// "value ..." or "error: ...": either is a sound answer; a crash is not.
std::string Outcome(const std::string& text) {
  try {
    return "value " + CreateExpression(text)->AsString();
  } catch (const std::exception& error) {
    return std::string("error: ") + error.what();
  }
}

void DeepNesting(benchmark::State& state, const std::string& text, bool smallStack) {
  std::string outcome;
  for (auto _ : state) {
    if (!smallStack) {
      outcome = Outcome(text);
    } else if (!RunWithStack(kSmallStack, [&] { outcome = Outcome(text); })) {
      state.SkipWithError("no thread with a small stack");
      return;
    }
  }
  state.SetLabel(outcome);
}

void RegisterAll() {
  for (const TEngineCase& item : SideBySideCases()) {
    benchmark::RegisterBenchmark((kComparePrefix + "velmora/" + item.Label).c_str(), Velmora, item.Velmora);
    benchmark::RegisterBenchmark((kComparePrefix + "muparser/" + item.Label).c_str(), MuParser,
                                 item.MuParser);
  }
  benchmark::RegisterBenchmark("sum growth", SumGrowth)->Arg(1024)->Arg(10 * 1024)->Arg(100 * 1024);

  const std::pair<const char*, std::string> nested[] = {
      {"parentheses", NestedParentheses(kDeepNesting)},
      {"unary minus", NestedUnaryMinus(kDeepNesting)},
      {"SIN calls", NestedSin(kDeepNesting)},
  };
  for (const auto& [label, text] : nested) {
    benchmark::RegisterBenchmark((std::string("deep nesting/") + label).c_str(), DeepNesting, text, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("deep nesting, 1 MiB stack/") + label).c_str(), DeepNesting,
                                 text, true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();  // the work runs on another thread, which this thread's CPU time misses
  }
}

}  // namespace

int main(int argc, char** argv) {
  SetDecimalSeparator('.');
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter(kComparePrefix, kAim);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
