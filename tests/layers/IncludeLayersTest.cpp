// The source tree keeps its layers, and the scan that says so does find a break of them.
#include <gtest/gtest.h>

#include <fstream>

#include "IncludeLayers.h"

namespace fs = std::filesystem;

namespace {

class TScratchTree {
 public:
  TScratchTree()
      : Root(fs::temp_directory_path() /
             ("include-layers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()))) {
    fs::remove_all(Root);
  }
  ~TScratchTree() { fs::remove_all(Root); }
  void Write(const std::string& file, const std::string& text) const {
    fs::create_directories((Root / file).parent_path());
    std::ofstream(Root / file) << text;
  }
  const fs::path Root;
};

}  // namespace

TEST(IncludeLayers, TheSourceTreeKeepsItsLayers) {
  const std::vector<TIncludeFault> faults = ForbiddenIncludes(VELMORA_SOURCE_DIR, QTCORE_HEADERS);
  for (const TIncludeFault& fault : faults) ADD_FAILURE() << fault;
}

TEST(IncludeLayers, NoTwoFilesIncludeEachOther) {
  for (const auto& [one, other] : MutualIncludes(VELMORA_SOURCE_DIR))
    ADD_FAILURE() << one << " and " << other << " include each other";
}

TEST(IncludeLayers, FindsFilesThatIncludeEachOther) {
  TScratchTree tree;
  tree.Write("catalogue/UnitSearch.h", "#include \"catalogue/UnitSearchTable.h\"\n");
  tree.Write("catalogue/UnitSearch.cpp", "#include \"catalogue/UnitSearch.h\"\n");
  tree.Write("catalogue/UnitSearchTable.h", "#include <QString>\n");
  tree.Write("catalogue/UnitSearchTable.cpp",
             "#include \"catalogue/UnitSearchTable.h\"\n#include \"catalogue/UnitSearch.h\"\n");
  tree.Write("numbers/Evaluation.cpp", "#include \"catalogue/UnitSearch.h\"\n");
  const std::vector<std::pair<std::string, std::string>> expected{
      {"catalogue/UnitSearch", "catalogue/UnitSearchTable"}};
  EXPECT_EQ(MutualIncludes(tree.Root), expected);
}

TEST(IncludeLayers, FindsEveryKindOfBreak) {
  TScratchTree tree;
  tree.Write("engine/Parser.cpp",
             "#include \"engine/ExpEval.h\"\n#include <string>\n#include <QString>\n#include "
             "\"catalogue/Catalogue.h\"\n");
  tree.Write(
      "conversion/Catalogue.cpp",
      "#include <QString>\n#include <QtCore/QList>\n#include <QWidget>\n#include \"ui/UserDialogs.h\"\n");
  tree.Write(
      "cli/main.cpp",
      "#include \"catalogue/Catalogue.h\"\n  #  include \"window/Main.h\"\n#include <QNetworkReply>\n");
  tree.Write("rates/Fetch.cpp",
             "#include <QNetworkReply>\n#include <QtNetwork/QSslError>\n#include <QString>\n"
             "#include <QWidget>\n#include \"window/Main.h\"\n");
  tree.Write(
      "rates/network/Fetch.cpp",
      "#include <QNetworkReply>\n#include <QtNetwork/QSslError>\n#include <QString>\n"
      "#include \"rates/RatesDownload.h\"\n#include <QWidget>\n#include \"document/CatalogueDocument.h\"\n");
  // The circles the core once had stay broken: each closing include is upward now.
  tree.Write("numbers/Evaluation.cpp",
             "#include \"engine/ExpEval.h\"\n#include \"conversion/UnitDefinition.h\"\n");
  tree.Write("catalogue/OtherLanguageNames.cpp",
             "#include \"catalogue/DataFile.h\"\n#include \"document/DefaultDataFile.h\"\n#include "
             "\"numbers/Evaluation.h\"\n");
  tree.Write("settings/Language.cpp",
             "#include \"catalogue/Catalogue.h\"\n#include \"document/CatalogueDocument.h\"\n");
  tree.Write("conversion/FactorLine.cpp",
             "#include \"currency/CurrencyRates.h\"\n#include \"settings/SavedState.h\"\n");
  tree.Write("ui/ErrorReport.cpp", "#include <QMessageBox>\n#include \"window/Main.h\"\n");
  tree.Write("window/Main.cpp", "#include \"category/UEdit.h\"\n#include \"cli/Commands.h\"\n");
  tree.Write("tests/window/StartTest.cpp", "#include \"window/Main.h\"\n#include \"cli/Commands.h\"\n");

  const fs::path qtCore = tree.Root / "QtCore";
  tree.Write("QtCore/QString", "");
  tree.Write("QtCore/QList", "");
  tree.Write("QtNetwork/QNetworkReply", "");

  const std::vector<TIncludeFault> expected{
      {"catalogue/OtherLanguageNames.cpp", 2, "document/DefaultDataFile.h"},
      {"catalogue/OtherLanguageNames.cpp", 3, "numbers/Evaluation.h"},
      {"cli/main.cpp", 2, "window/Main.h"},
      {"cli/main.cpp", 3, "QNetworkReply"},
      {"conversion/Catalogue.cpp", 3, "QWidget"},
      {"conversion/Catalogue.cpp", 4, "ui/UserDialogs.h"},
      {"conversion/FactorLine.cpp", 2, "settings/SavedState.h"},
      {"engine/Parser.cpp", 3, "QString"},
      {"engine/Parser.cpp", 4, "catalogue/Catalogue.h"},
      {"numbers/Evaluation.cpp", 2, "conversion/UnitDefinition.h"},
      {"rates/Fetch.cpp", 1, "QNetworkReply"},
      {"rates/Fetch.cpp", 2, "QtNetwork/QSslError"},
      {"rates/Fetch.cpp", 4, "QWidget"},
      {"rates/Fetch.cpp", 5, "window/Main.h"},
      {"rates/network/Fetch.cpp", 5, "QWidget"},
      {"rates/network/Fetch.cpp", 6, "document/CatalogueDocument.h"},
      {"settings/Language.cpp", 2, "document/CatalogueDocument.h"},
      {"ui/ErrorReport.cpp", 2, "window/Main.h"},
      {"window/Main.cpp", 2, "cli/Commands.h"},
  };
  EXPECT_EQ(ForbiddenIncludes(tree.Root, qtCore), expected);
}
