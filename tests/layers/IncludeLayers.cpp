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
  static const std::set<std::string> core{"engine",     "catalogue", "numbers", "currency",
                                          "conversion", "settings",  "document"};
  const auto with = [](std::set<std::string> uses, std::initializer_list<const char*> more) {
    uses.insert(more.begin(), more.end());
    return uses;
  };
  static const std::map<std::string, TLayer> layers{
      {"engine", {{}, TQt::None}},
      {"catalogue", {{"engine"}, TQt::CoreOnly}},
      {"numbers", {{"engine", "catalogue"}, TQt::CoreOnly}},
      {"currency", {{"engine", "catalogue", "numbers"}, TQt::CoreOnly}},
      {"conversion", {{"engine", "catalogue", "numbers", "currency"}, TQt::CoreOnly}},
      {"settings", {{"engine", "catalogue", "numbers", "currency"}, TQt::CoreOnly}},
      {"document", {{"engine", "catalogue", "numbers", "currency", "conversion", "settings"}, TQt::CoreOnly}},
      {"reflection", {{"engine", "catalogue"}, TQt::CoreOnly}},
      // The rates library loads at every start, so it stays QtCore only; its network module, loaded when
      // the rates are fetched, knows nothing of the program but the interface it implements.
      {"rates", {core, TQt::CoreOnly}},
      {"rates/network", {{"rates"}, TQt::CoreAndNetwork}},
      {"ui", {{}, TQt::Any}},
      {"help", {with(core, {"ui"}), TQt::Any}},
      {"info", {with(core, {"ui", "help"}), TQt::Any}},
      {"category", {with(core, {"ui", "help", "info"}), TQt::Any}},
      {"window", {with(core, {"reflection", "rates", "ui", "help", "info", "category"}), TQt::Any}},
      {"cli", {with(core, {"rates"}), TQt::CoreOnly}},
  };
  return layers;
}

// The layer a file belongs to: that of the deepest folder above it that is a layer of its own.
std::string LayerOf(const fs::path& file, const fs::path& root) {
  std::string owner;
  const std::string relative = fs::relative(file, root).generic_string();
  for (const auto& [folder, layer] : Layers())
    if (relative.starts_with(folder + '/') && folder.size() > owner.size()) owner = folder;
  return owner;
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

const std::regex& IncludeLine() {
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  return include;
}

}  // namespace

std::vector<TIncludeFault> ForbiddenIncludes(const fs::path& root, const fs::path& qtCoreHeaders) {
  const std::regex& include = IncludeLine();
  std::vector<TIncludeFault> faults;
  for (const auto& [folder, layer] : Layers()) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || !IsSource(entry.path()) || LayerOf(entry.path(), root) != folder)
        continue;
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

std::vector<std::pair<std::string, std::string>> MutualIncludes(const fs::path& root) {
  std::map<std::string, std::set<std::string>> includes;
  for (const auto& [folder, layer] : Layers()) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || !IsSource(entry.path()) || LayerOf(entry.path(), root) != folder)
        continue;
      std::string file = fs::relative(entry.path(), root).replace_extension().generic_string();
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line)) {
        std::smatch match;
        const std::string included = std::regex_search(line, match, IncludeLine()) ? match[2].str() : "";
        if (match.empty() || match[1] == "<" || !included.ends_with(".h")) continue;
        if (std::string header = included.substr(0, included.size() - 2); header != file)
          includes[file].insert(std::move(header));
      }
    }
  }
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& [file, headers] : includes)
    for (const std::string& header : headers)
      if (file < header && includes.contains(header) && includes[header].contains(file))
        pairs.emplace_back(file, header);
  return pairs;
}
