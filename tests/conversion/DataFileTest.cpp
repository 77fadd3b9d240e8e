#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

#include "CataloguePrinting.h"
#include "conversion/DataFile.h"
#include "conversion/FileError.h"

namespace {

struct TParseCase {
  const char* Title;
  QByteArray File;  // windows-1250 bytes unless it begins with the UTF-8 byte-order mark
  std::string Catalogue;
};

class ParseDataFileTest : public testing::TestWithParam<TParseCase> {};

TEST_P(ParseDataFileTest, ReadsTheCatalogue) {
  EXPECT_EQ(Describe(ParseDataFile(GetParam().File)), GetParam().Catalogue);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ParseDataFileTest,
    testing::Values(
        TParseCase{"Empty", "", ""},
        TParseCase{"OnlyCommentsAndEmptyLines", "; one\r\n\r\n   ;two=2\r\n \t \r\n", ""},
        TParseCase{"HeaderWithoutLines", "[Length]\r\n", "[Length]"},
        TParseCase{"BlanksAroundTheFirstEquals", "[L]\r\n \t metre  =  1 \t\r\n", "[L]{metre|1}"},
        TParseCase{"LaterEqualsBelongToTheDefinition", "[L]\r\na=b=c\r\n", "[L]{a|b=c}"},
        TParseCase{"LineWithoutEquals", "[L]\r\nm\r\n", "[L]{|0}"},
        TParseCase{"LineWithoutEqualsFindsTheNamelessLine", "[L]\r\nm\r\n=5\r\n", "[L]{|5}{|5}"},
        TParseCase{"RepeatedSectionGivesItsUnitsToBoth",
                   "[Length]\r\na=1\r\n[x]\r\nc=3\r\n[length]\r\nb=2\r\n",
                   "[Length]{b|2}[x]{c|3}[length]{b|2}"},
        TParseCase{"RepeatedUnitGetsTheLastDefinition", "[L]\r\nm=1\r\nM=1000000\r\n",
                   "[L]{m|1000000}{M|1000000}"},
        TParseCase{"AccentedUnitNamesCompareWithoutCase", "[D\xE9lka]\r\n\xE8tvr\x9D=1\r\n\xC8TVR\x8D=2\r\n",
                   "[Délka]{čtvrť|2}{ČTVRŤ|2}"},
        TParseCase{"AccentedSectionNamesCompareWithoutCase",
                   "[\xC8"
                   "as]\r\na=1\r\n[\xE8"
                   "AS]\r\nb=2\r\n",
                   "[Čas]{b|2}[čAS]{b|2}"},
        TParseCase{"LinesBeforeTheFirstHeaderAreDropped", "x=1\r\n[A]\r\ny=2\r\n", "[A]{y|2}"},
        TParseCase{"HeaderNameIsTrimmed", "  [  Length ]  \r\nm=1\r\n", "[Length]{m|1}"},
        TParseCase{"EmptyHeaderName", "[]\r\nm=1\r\n", "[]{m|1}"},
        TParseCase{"LoneBracketIsAUnitLine", "[A]\r\n[\r\n", "[A]{|0}"},
        TParseCase{"LineEndsCrLfAndCrLf", "[A]\ra=1\nb=2\r\n\n\rc=3", "[A]{a|1}{b|2}{c|3}"},
        TParseCase{"ControlCharactersAreTrimmed",
                   "[A]\r\n\x01"
                   "a=\x1F"
                   "1\x02\r\n",
                   "[A]{a|1}"},
        TParseCase{"ZeroByteEndsTheText", QByteArray("[A]\r\na=1\r\n") + '\0' + "b=2\r\n", "[A]{a|1}"},
        TParseCase{"CodePageText",
                   "[Teplota]\r\n\xB0"
                   "C=X+273.15|X-273.15\r\n",
                   "[Teplota]{°C|X+273.15|X-273.15}"},
        // The byte-order mark neither hides the first header nor turns into a character of it.
        TParseCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBF[\xCE\xA9]\r\n\xC3\xA5=1\r\n[B]\r\nb=2\r\n",
                   "[Ω]{å|1}[B]{b|2}"}),
    [](const testing::TestParamInfo<TParseCase>& param) { return param.param.Title; });

const TGroups TwoByTwo = {{"Délka", {{"metr", "1"}, {"palec", "0.0254"}}},
                          {"Teplota", {{"kelvin", "1"}, {"°C", "X+273.15|X-273.15"}}}};

TEST(FormatDataFileTest, WritesSectionsWithCrLfAndAnEmptyLineInTheCodePage) {
  EXPECT_EQ(FormatDataFile(TwoByTwo),
            QByteArray("[D\xE9lka]\r\nmetr=1\r\npalec=0.0254\r\n\r\n[Teplota]\r\nkelvin=1\r\n\xB0"
                       "C=X+273.15|X-273.15\r\n\r\n"));
  EXPECT_EQ(ParseDataFile(FormatDataFile(TwoByTwo)), TwoByTwo);
}

TEST(FormatDataFileTest, LeavesOutCategoriesWithoutUnits) {
  EXPECT_EQ(FormatDataFile({{"Prázdná", {}}, {"A", {{"a", "1"}}}}), QByteArray("[A]\r\na=1\r\n\r\n"));
}

TEST(FormatDataFileTest, UnitWithoutNameReadsBackTheSame) {
  const TGroups groups = ParseDataFile("[A]\r\nm\r\n");
  EXPECT_EQ(FormatDataFile(groups), QByteArray("[A]\r\n=0\r\n\r\n"));
  EXPECT_EQ(ParseDataFile(FormatDataFile(groups)), groups);
}

TEST(FormatDataFileTest, FallsBackToUtf8WhenACharacterLacksTheCodePage) {
  const TGroups groups = {{"Řecké", {{"Ω", "1"}, {"žluť", "2"}}}};
  const QByteArray bytes = FormatDataFile(groups);
  EXPECT_TRUE(
      bytes.startsWith("\xEF\xBB\xBF[\xC5\x98"
                       "eck\xC3\xA9]\r\n"));
  EXPECT_EQ(ParseDataFile(bytes), groups);
}

class DataFileOnDiskTest : public testing::Test {
 protected:
  QTemporaryDir Folder;
  QString PathOf(const QString& name) const { return Folder.filePath(name); }

  static QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  static std::string MessageOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const EFileError& error) {
      return error.what();
    }
    return "no error";
  }
};

TEST_F(DataFileOnDiskTest, MissingFileIsAnEmptyCatalogue) {
  EXPECT_TRUE(ReadDataFile(PathOf("missing.dat")).isEmpty());
}

TEST_F(DataFileOnDiskTest, WrittenFileReadsBackTheSameAndLosesTheOldComments) {
  const QString path = PathOf("Velmora.dat");
  Put(path, "; comment\r\n[Old]\r\nx=1\r\n");
  WriteDataFile(path, TwoByTwo);
  EXPECT_EQ(Content(path), FormatDataFile(TwoByTwo));
  EXPECT_EQ(ReadDataFile(path), TwoByTwo);
}

TEST_F(DataFileOnDiskTest, UnreadableFileRaisesAndTheCallersCatalogueStays) {
  TGroups groups = TwoByTwo;
  const QString path = Folder.path();
  EXPECT_EQ(MessageOf([&] { groups = ReadDataFile(path); }),
            "Cannot open file \"" + path.toStdString() + "\". file to open is a directory");
  EXPECT_EQ(groups, TwoByTwo);
}

TEST_F(DataFileOnDiskTest, FileThatCannotBeCreatedRaises) {
  Put(PathOf("plain"), "");
  const QString path = PathOf("plain/Velmora.dat");
  EXPECT_EQ(MessageOf([&] { WriteDataFile(path, TwoByTwo); }),
            "Cannot create file \"" + path.toStdString() + "\". Not a directory");
}

TEST_F(DataFileOnDiskTest, FailedWriteInAReadOnlyFolderLeavesTheOldFileWhole) {
  const QString path = PathOf("Velmora.dat");
  Put(path, "[Old]\r\nx=1\r\n");
  QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::ExeOwner);
  QFile probe(PathOf("probe"));
  if (probe.open(QIODevice::WriteOnly)) GTEST_SKIP() << "this user may write into read-only folders";
  EXPECT_EQ(MessageOf([&] {
              WriteDataFile(path, TwoByTwo);
            }).rfind("Cannot create file \"" + path.toStdString() + "\". ", 0),
            0u);
  QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(Content(path), "[Old]\r\nx=1\r\n");
}

// The disk fills up in the middle of the write: the temporary copy fails, the old file stays.
TEST_F(DataFileOnDiskTest, WriteThatFailsHalfwayLeavesTheOldFileWhole) {
  const QString path = PathOf("Velmora.dat");
  Put(path, "[Old]\r\nx=1\r\n");
  TGroups large = {{"Velká", {}}};
  for (int i = 0; i < 1000; ++i) large[0].Units.append({QStringLiteral("jednotka %1").arg(i), "1"});

  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  const std::string message = MessageOf([&] { WriteDataFile(path, large); });
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedHandler);

  EXPECT_EQ(message.rfind("Cannot create file \"" + path.toStdString() + "\". ", 0), 0u) << message;
  EXPECT_EQ(Content(path), "[Old]\r\nx=1\r\n");
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"Velmora.dat"});
}

}  // namespace
