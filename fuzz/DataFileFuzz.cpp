// Reads whatever bytes the fuzzer gives as a data file, writes the catalogue and reads it back, and
// converts between its units. A catalogue without unsavable names must come back unchanged; a crash,
// undefined behaviour or an output that is no number text is a finding.
#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "catalogue/Catalogue.h"
#include "catalogue/DataFile.h"
#include "conversion/Converter.h"

namespace {

// Categories without units are not written: they are the one loss that saving intends.
TGroups WithoutEmptyCategories(TGroups groups) {
  groups.removeIf([](const TGroupRec& group) { return group.Units.isEmpty(); });
  return groups;
}

void Convert(const TGroups& groups, int category, int in, int out, const QString& input,
             std::optional<int> decimals) {
  const TConversion run = RunConversion(groups, category, in, out, input, {decimals, u','});
  for (const QChar c : run.Output)
    if (!c.isDigit() && c != u',' && c != u'E' && c != u'-') std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TGroups groups = ParseDataFile(QByteArrayView(data, static_cast<qsizetype>(size)));
  if (UnsavableNames(groups).isEmpty() &&
      ParseDataFile(FormatDataFile(groups)) != WithoutEmptyCategories(groups))
    std::abort();

  for (int category = 0; category < groups.size(); ++category) {
    const QList<TDataRec>& units = groups[category].Units;
    if (units.isEmpty()) continue;
    const int last = static_cast<int>(units.size()) - 1;
    Convert(groups, category, 0, last, QStringLiteral("2,5"), std::nullopt);
    Convert(groups, category, last, 0, units.front().Value, 3);
    break;
  }
  return 0;
}
