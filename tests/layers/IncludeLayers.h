// The layers of the source tree as its includes show them: each folder is a library that may include only
// the folders below it, and the core includes no widget header.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

struct TIncludeFault {
  std::string File;  // relative to the source root
  int Line = 0;
  std::string Included;

  bool operator==(const TIncludeFault&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const TIncludeFault& fault) {
    return out << fault.File << ':' << fault.Line << ": " << fault.Included;
  }
};

// Every include under `root` that its folder may not use. `qtCoreHeaders` is the folder of QtCore's
// headers: the core may include those and no other Qt header.
std::vector<TIncludeFault> ForbiddenIncludes(const std::filesystem::path& root,
                                             const std::filesystem::path& qtCoreHeaders);

// Every pair of the layers' files ("catalogue/UnitSearch", the header and its .cpp taken as one) that
// include each other's headers, each pair once, the smaller name first.
std::vector<std::pair<std::string, std::string>> MutualIncludes(const std::filesystem::path& root);
