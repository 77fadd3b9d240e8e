#include "IncludeLayers.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

enum class TQt { None, CoreOnly, CoreAndNetwork, Any };

struct TLayer {
  std::set<std::string> Uses;  // folders this one may include
  TQt Qt;
};

// Bottom to top; a folder uses only folders listed before it.
const std::map<std::string, TLayer>& Layers() {
  static const std::map<std::string, TLayer> layers{
      {"engine", {{}, TQt::None}},
      {"conversion", {{"engine"}, TQt::CoreOnly}},
      {"reflection", {{"engine", "conversion"}, TQt::CoreOnly}},
      {"rates", {{"engine", "conversion"}, TQt::CoreAndNetwork}},
      {"ui", {{}, TQt::Any}},
      {"help", {{"engine", "conversion", "ui"}, TQt::Any}},
      {"info", {{"engine", "conversion", "ui", "help"}, TQt::Any}},
      {"category", {{"engine", "conversion", "ui", "help", "info"}, TQt::Any}},
      {"window",
       {{"engine", "conversion", "reflection", "rates", "ui", "help", "info", "category"}, TQt::Any}},
      {"cli", {{"engine", "conversion", "rates"}, TQt::CoreOnly}},
  };
  return layers;
}

bool IsSource(const fs::path& file) {
  const std::string extension = file.extension().string();
  return extension == ".h" || extension == ".cpp";
}

// True for "QtCore/QString" or "QString" when the module's header folder holds it.
bool IsModuleHeader(const std::string& included, const fs::path& moduleHeaders) {
  const auto slash = included.find('/');
  if (slash != std::string::npos) return included.substr(0, slash) == moduleHeaders.filename().string();
  return fs::exists(moduleHeaders / included);
}

// True when a file of this folder may not include the header.
bool Forbidden(const std::string& folder, const TLayer& layer, const std::string& included, bool angled,
               const fs::path& qtCoreHeaders) {
  const auto slash = included.find('/');
  if (!angled) {
    if (slash == std::string::npos) return false;  // a generated header or one of the same folder
    const std::string target = included.substr(0, slash);
    return target != folder && Layers().contains(target) && !layer.Uses.contains(target);
  }
  const bool qt = included.starts_with("Q") || included.starts_with("qt") || included.starts_with("Qt");
  if (!qt) return false;
  switch (layer.Qt) {
    case TQt::None:
      return true;
    case TQt::CoreOnly:
      return !IsModuleHeader(included, qtCoreHeaders);
    case TQt::CoreAndNetwork:
      return !IsModuleHeader(included, qtCoreHeaders) &&
             !IsModuleHeader(included, qtCoreHeaders.parent_path() / "QtNetwork");
    case TQt::Any:
      return false;
  }
  return true;
}

}  // namespace

std::vector<TIncludeFault> ForbiddenIncludes(const fs::path& root, const fs::path& qtCoreHeaders) {
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<TIncludeFault> faults;
  for (const auto& [folder, layer] : Layers()) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        if (Forbidden(folder, layer, match[2], match[1] == "<", qtCoreHeaders))
          faults.push_back({fs::relative(entry.path(), root).generic_string(), number, match[2]});
      }
    }
  }
  std::ranges::sort(faults, {}, [](const TIncludeFault& fault) { return std::pair(fault.File, fault.Line); });
  return faults;
}
