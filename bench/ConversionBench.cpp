// One conversion run as the window does it on every keystroke, of rational factors and formulas and of a
// factor that is not rational, and the data file read and written at two sizes, to show the reading
// linear in the size of the file.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "catalogue/DataFile.h"
#include "conversion/Converter.h"

namespace {

const TGroups Units = {
    {"Délka", {{"metr", "1"}, {"kilometr", "1000"}, {"palec", "0.0254"}}},
    {"Teplota",
     {{"kelvin", "1"},
      {"Celsius", "X+273.15|X-273.15"},
      {"Fahrenheit", "(X-32)*5/9+273.15|(X-273.15)*9/5+32"}}},
    {"Úhel", {{"radián", "1"}, {"stupeň", "PI/180"}}},
};

// Categories of 100 units each, named and defined like the bundled catalogue.
TGroups Generated(int units) {
  TGroups groups;
  for (int i = 0; i < units; ++i) {
    if (i % 100 == 0) groups.append({QStringLiteral("Kategorie č. %1").arg(i / 100), {}});
    groups.back().Units.append(
        {QStringLiteral("jednotka čtvrtá (%1)").arg(i),
         i % 10 == 0 ? QStringLiteral("(X-%1)*5/9|X*9/5+%1").arg(i) : QStringLiteral("%1*0.0254").arg(i)});
  }
  return groups;
}

void RunConversionOfFactors(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RunConversion(Units, 0, 1, 2, "2,5", {std::nullopt, u','}));
}
BENCHMARK(RunConversionOfFactors);

void RunConversionOfFormulas(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RunConversion(Units, 1, 1, 2, "100", {2, u','}));
}
BENCHMARK(RunConversionOfFormulas);

// A definition that is no rational number: the engine's value stands.
void RunConversionOfIrrationalFactors(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RunConversion(Units, 2, 1, 0, "2,5", {std::nullopt, u','}));
}
BENCHMARK(RunConversionOfIrrationalFactors);

// The all-units view: the input in every unit of a category of the catalogue's size, one run per row
// as the view asks for its rows, one formula among ten factors.
void AllUnitsRows(benchmark::State& state) {
  const TGroups category = Generated(100);
  const int rows = static_cast<int>(category[0].Units.size());
  for (auto _ : state)
    for (int row = 0; row < rows; ++row)
      benchmark::DoNotOptimize(RunConversion(category, 0, 1, row, "2,5", {std::nullopt, u','}));
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(AllUnitsRows);

// The same rows as the view works them out: the input read and brought to the base unit once.
void AllUnitsRowsFromOneInput(benchmark::State& state) {
  const TGroups category = Generated(100);
  const int rows = static_cast<int>(category[0].Units.size());
  for (auto _ : state) {
    const TConversionFrom input(category[0], 1, "2,5", {std::nullopt, u','});
    for (int row = 0; row < rows; ++row) benchmark::DoNotOptimize(input.To(row));
  }
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(AllUnitsRowsFromOneInput);

// The data file benchmarks run at two sizes, counted in units, to show the time linear in the size.
void AtTwoSizes(benchmark::internal::Benchmark* run) {
  run->Arg(10'000)->Arg(100'000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

void CountUnits(benchmark::State& state) {
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ParseDataFileOf(benchmark::State& state) {
  const QByteArray bytes = FormatDataFile(Generated(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(ParseDataFile(bytes));
  CountUnits(state);
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(ParseDataFileOf)->Apply(AtTwoSizes);

void ReadDataFileOf(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath("Velmora.dat");
  WriteDataFile(path, Generated(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(ReadDataFile(path));
  CountUnits(state);
}
BENCHMARK(ReadDataFileOf)->Apply(AtTwoSizes);

void WriteDataFileOf(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath("Velmora.dat");
  const TGroups groups = Generated(static_cast<int>(state.range(0)));
  for (auto _ : state) WriteDataFile(path, groups);
  CountUnits(state);
}
BENCHMARK(WriteDataFileOf)->Apply(AtTwoSizes);

}  // namespace
