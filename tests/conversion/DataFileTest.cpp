/*
 * Tests the catalogue data file. ParseDataFile turns bytes, windows-1250 or UTF-8 after a
 * byte-order mark, into groups of units, and FormatDataFile turns groups back into bytes.
 * ReadDataFile and WriteDataFile do the same on a path and report refusals as EFileError, with a
 * Czech message naming the path. DataFileOnDiskTest gives each test its own temporary folder and
 * helpers that read, put and catch; the parameterised suites derive from it to run tables of
 * refused, empty and special files, modes and links. A save must keep the file's mode, owner and
 * links, and a failed or refused save must leave what was there.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <ostream>

#include "CataloguePrinting.h"
#include "catalogue/DataFile.h"
#include "catalogue/FileError.h"

namespace {

// Title becomes the test's name through the lambda closing the instantiation. Catalogue is the
// Describe form, '[section]{name|definition}'.
struct TParseCase {
  const char* Title;
  QByteArray File;  // windows-1250 bytes unless it begins with the UTF-8 byte-order mark
  std::string Catalogue;
};

class ParseDataFileTest : public testing::TestWithParam<TParseCase> {};

TEST_P(ParseDataFileTest, ReadsTheCatalogue) {
  EXPECT_EQ(Describe(ParseDataFile(GetParam().File)), GetParam().Catalogue);
}

// A line without '=' becomes a nameless unit with value 0. Names compare without case, and every
// occurrence of a repeated name, section or unit, ends up with the last definition given under it:
// [Length] a=1 followed by [length] b=2 shows {b|2} in both. Parsing stops at a zero byte, while
// ReadDataFile refuses one. Bytes that are not UTF-8 become replacement characters here but are
// refused on reading.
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
        // Names are the same name when their letters fold alike, one by one: a final sigma and a Kelvin sign
        // like their letters, a Deseret capital (two UTF-16 units) like its small letter, and "ß" not like
        // "ss".
        TParseCase{"EveryAlphabetComparesWithoutCase",
                   "\xEF\xBB\xBF[L]\r\n\xCF\x83=1\r\n\xCF\x82=2\r\nk=3\r\n\xE2\x84\xAA=4\r\n"
                   "\xF0\x90\x90\x80=5\r\n\xF0\x90\x90\xA8=6\r\nss=7\r\n\xC3\x9F=8\r\n",
                   "[L]{σ|2}{ς|2}{k|4}{\u212A|4}{𐐀|6}{𐐨|6}{ss|7}{ß|8}"},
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
                   "[Ω]{å|1}[B]{b|2}"},
        // Decoding drops a mark that follows the first at once, and keeps one further on as a character.
        TParseCase{"Utf8SecondByteOrderMark",
                   "\xEF\xBB\xBF\xEF\xBB\xBF[A]\r\n\xEF\xBB\xBF"
                   "a=\xEF\xBB\xBF\r\n",
                   "[A]{\xEF\xBB\xBF"
                   "a|\xEF\xBB\xBF}"},
        TParseCase{"BytesThatAreNotUtf8BecomeReplacements", "\xEF\xBB\xBF[A]\r\n\xC3=\xFF\r\n",
                   "[A]{\xEF\xBF\xBD|\xEF\xBF\xBD}"}),
    [](const testing::TestParamInfo<TParseCase>& param) { return param.param.Title; });

// This fixture is shared by the format and disk tests. The temperature unit's definition keeps its
// '|' and formulas as text.
const TGroups TwoByTwo = {{"Délka", {{"metr", "1"}, {"palec", "0.0254"}}},
                          {"Teplota", {{"kelvin", "1"}, {"°C", "X+273.15|X-273.15"}}}};

// Each category ends with an empty line, and parsing the output gives back the same groups.
TEST(FormatDataFileTest, WritesSectionsWithCrLfAndAnEmptyLineInTheCodePage) {
  EXPECT_EQ(FormatDataFile(TwoByTwo),
            QByteArray("[D\xE9lka]\r\nmetr=1\r\npalec=0.0254\r\n\r\n[Teplota]\r\nkelvin=1\r\n\xB0"
                       "C=X+273.15|X-273.15\r\n\r\n"));
  EXPECT_EQ(ParseDataFile(FormatDataFile(TwoByTwo)), TwoByTwo);
}

// A category without units is not written, so it does not survive a save.
TEST(FormatDataFileTest, LeavesOutCategoriesWithoutUnits) {
  EXPECT_EQ(FormatDataFile({{"Prázdná", {}}, {"A", {{"a", "1"}}}}), QByteArray("[A]\r\na=1\r\n\r\n"));
}

// The nameless unit parsed from 'm' is written as '=0', which parses back to the same unit.
TEST(FormatDataFileTest, UnitWithoutNameReadsBackTheSame) {
  const TGroups groups = ParseDataFile("[A]\r\nm\r\n");
  EXPECT_EQ(FormatDataFile(groups), QByteArray("[A]\r\n=0\r\n\r\n"));
  EXPECT_EQ(ParseDataFile(FormatDataFile(groups)), groups);
}

// Ω is outside the code page, so the whole file is written as UTF-8 after a byte-order mark. The
// header, whose letters the code page has, is written in UTF-8 too.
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
  // QTemporaryDir gives every test a fresh folder and removes it with the fixture.
  QTemporaryDir Folder;
  QString PathOf(const QString& name) const { return Folder.filePath(name); }

  // Content returns an empty array when the file cannot be opened, so a missing file compares as
  // empty content.
  static QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The assertion ends only this helper on failure, since it returns void; the calling test goes
  // on.
  static void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // Only EFileError is caught. Any other exception leaves the test. "no error" means the action
  // returned normally.
  static std::string MessageOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const EFileError& error) {
      return error.what();
    }
    return "no error";
  }
};

// A missing file is no error; it reads as an empty catalogue.
TEST_F(DataFileOnDiskTest, MissingFileIsAnEmptyCatalogue) {
  EXPECT_TRUE(ReadDataFile(PathOf("missing.dat")).isEmpty());
}

// The file is written from the groups alone, so it equals FormatDataFile's output and the old
// comment line is gone.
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
  // ReadDataFile throws before the assignment, so groups keeps TwoByTwo. Qt supplies the reason
  // text after the colon.
  EXPECT_EQ(MessageOf([&] { groups = ReadDataFile(path); }),
            "Soubor „" + path.toStdString() + "“ nelze otevřít: file to open is a directory");
  EXPECT_EQ(groups, TwoByTwo);
}

TEST_F(DataFileOnDiskTest, FileThatCannotBeCreatedRaises) {
  // Creating an empty plain file makes 'plain/Velmora.dat' unreachable, so the system reports 'Not
  // a directory'.
  Put(PathOf("plain"), "");
  const QString path = PathOf("plain/Velmora.dat");
  EXPECT_EQ(MessageOf([&] { WriteDataFile(path, TwoByTwo); }),
            "Soubor „" + path.toStdString() + "“ nelze uložit: Not a directory");
}

TEST_F(DataFileOnDiskTest, FailedWriteInAReadOnlyFolderLeavesTheOldFileWhole) {
  const QString path = PathOf("Velmora.dat");
  Put(path, "[Old]\r\nx=1\r\n");
  // The folder becomes read and search only. The probe shows whether this user can still create
  // files there, as root can, in which case the test cannot fail the write.
  QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::ExeOwner);
  QFile probe(PathOf("probe"));
  if (probe.open(QIODevice::WriteOnly)) GTEST_SKIP() << "this user may write into read-only folders";
  EXPECT_EQ(MessageOf([&] {
              // Only the message's start is checked, because the reason after the colon comes from
              // the system.
              WriteDataFile(path, TwoByTwo);
            }).rfind("Soubor „" + path.toStdString() + "“ nelze uložit: ", 0),
            0u);
  // Write permission is given back so the temporary folder can be removed at the end.
  QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(Content(path), "[Old]\r\nx=1\r\n");
}

// The disk fills up in the middle of the write: the temporary copy fails, the old file stays.
TEST_F(DataFileOnDiskTest, WriteThatFailsHalfwayLeavesTheOldFileWhole) {
  const QString path = PathOf("Velmora.dat");
  Put(path, "[Old]\r\nx=1\r\n");
  TGroups large = {{"Velká", {}}};
  // A thousand lines of about fourteen bytes each, such as 'jednotka 999=1' with CRLF, make well
  // over the 4096 bytes the limit allows.
  for (int i = 0; i < 1000; ++i) large[0].Units.append({QStringLiteral("jednotka %1").arg(i), "1"});

  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignoring it turns
  // the overflow into a failed write that WriteDataFile must report.
  const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  const std::string message = MessageOf([&] { WriteDataFile(path, large); });
  // The limit and handler are restored before the expectations, so nothing later in the process
  // writes under the small limit.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedHandler);

  EXPECT_EQ(message.rfind("Soubor „" + path.toStdString() + "“ nelze uložit: ", 0), 0u) << message;
  EXPECT_EQ(Content(path), "[Old]\r\nx=1\r\n");
  // Only the original file remains in the folder, so the partial copy was removed.
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"Velmora.dat"});
}

// Files whose catalogue would not be what they hold: each is refused, and nothing of it is lost to the
// next save. %1 in a message stands for the file's path.
struct TRefusedCase {
  const char* Title;
  QByteArray File;
  // %1 is replaced by the file's path with QString::arg before comparing.
  const char* Message;
};

// gtest prints a failing parameter by its title instead of dumping its bytes.
void PrintTo(const TRefusedCase& param, std::ostream* out) {
  *out << param.Title;
}

class RefusedDataFileTest : public DataFileOnDiskTest, public testing::WithParamInterface<TRefusedCase> {};

TEST_P(RefusedDataFileTest, IsNotLoaded) {
  const QString path = PathOf("Velmora.dat");
  Put(path, GetParam().File);
  EXPECT_EQ(MessageOf([&] { ReadDataFile(path); }),
            QString::fromUtf8(GetParam().Message).arg(path).toStdString());
}

const QByteArray Bom = "\xEF\xBB\xBF";

INSTANTIATE_TEST_SUITE_P(
    Contents, RefusedDataFileTest,
    testing::Values(
        TRefusedCase{"NulAfterTwoCrLf", QByteArray("[A]\r\na=1\r\nb=") + '\0' + "2\r\n",
                     "Soubor „%1“ obsahuje na řádku 3 znak NUL; nelze jej otevřít."},
        TRefusedCase{"NulOnTheFirstLine", QByteArray("[A") + '\0' + "]\r\n",
                     "Soubor „%1“ obsahuje na řádku 1 znak NUL; nelze jej otevřít."},
        TRefusedCase{"NulAfterLoneCrAndLoneLf", QByteArray("[A]\ra=1\nb") + '\0',
                     "Soubor „%1“ obsahuje na řádku 3 znak NUL; nelze jej otevřít."},
        TRefusedCase{"NulAfterLfCrWhichEndTwoLines", QByteArray("[A]\n\r") + '\0',
                     "Soubor „%1“ obsahuje na řádku 3 znak NUL; nelze jej otevřít."},
        TRefusedCase{"NulInAUtf8File", Bom + "[A]\r\na=1\r\n" + '\0',
                     "Soubor „%1“ obsahuje na řádku 3 znak NUL; nelze jej otevřít."},
        TRefusedCase{"Utf8CutShort", Bom + "[A]\r\na=\xC3\r\nb=2\r\n",
                     "Soubor „%1“ je označen jako UTF-8, ale na řádku 2 obsahuje bajty, které UTF-8 nejsou; "
                     "nelze jej otevřít."},
        TRefusedCase{"Utf8CutShortAtTheEnd", Bom + "[A]\r\n\r\nb=\xE2\x82",
                     "Soubor „%1“ je označen jako UTF-8, ale na řádku 3 obsahuje bajty, které UTF-8 nejsou; "
                     "nelze jej otevřít."},
        TRefusedCase{"LoneContinuationByteInTheHeader", Bom + "[\x80]\r\na=1\r\n",
                     "Soubor „%1“ je označen jako UTF-8, ale na řádku 1 obsahuje bajty, které UTF-8 nejsou; "
                     "nelze jej otevřít."},
        TRefusedCase{"WindowsTextMarkedAsUtf8", Bom + "[D\xE9lka]\r\nmetr=1\r\n",
                     "Soubor „%1“ je označen jako UTF-8, ale na řádku 1 obsahuje bajty, které UTF-8 nejsou; "
                     "nelze jej otevřít."},
        TRefusedCase{"OverlongSlash", Bom + "[A]\ra=1\rb=\xC0\xAF\r",
                     "Soubor „%1“ je označen jako UTF-8, ale na řádku 3 obsahuje bajty, které UTF-8 nejsou; "
                     "nelze jej otevřít."},
        TRefusedCase{"Surrogate", Bom + "[A]\na=\xED\xA0\x80\n",
                     "Soubor „%1“ je označen jako UTF-8, ale na řádku 2 obsahuje bajty, které UTF-8 nejsou; "
                     "nelze jej otevřít."},
        TRefusedCase{"UnitLinesWithoutAHeader", "metr=1\r\npalec=0.0254\r\n",
                     "Soubor „%1“ není prázdný, ale neobsahuje žádnou kategorii (řádek „[název]“); nelze jej "
                     "otevřít."},
        TRefusedCase{"PlainText", "; notes\r\nShopping list: milk, bread\r\n",
                     "Soubor „%1“ není prázdný, ale neobsahuje žádnou kategorii (řádek „[název]“); nelze jej "
                     "otevřít."},
        TRefusedCase{"UnclosedHeader", Bom + "[Délka\r\nmetr=1\r\n",
                     "Soubor „%1“ není prázdný, ale neobsahuje žádnou kategorii (řádek „[název]“); nelze jej "
                     "otevřít."}),
    [](const testing::TestParamInfo<TRefusedCase>& param) { return param.param.Title; });

// Nothing that saving would lose: these still open as an empty catalogue.
struct TEmptyCase {
  const char* Title;
  QByteArray File;
};

void PrintTo(const TEmptyCase& param, std::ostream* out) {
  *out << param.Title;
}

class EmptyDataFileTest : public DataFileOnDiskTest, public testing::WithParamInterface<TEmptyCase> {};

TEST_P(EmptyDataFileTest, ReadsAsAnEmptyCatalogue) {
  const QString path = PathOf("Velmora.dat");
  Put(path, GetParam().File);
  // MessageOf returning "no error" proves that no EFileError was thrown; the inner expectation
  // checks the result is empty.
  EXPECT_EQ(MessageOf([&] { EXPECT_TRUE(ReadDataFile(path).isEmpty()); }), "no error");
}

INSTANTIATE_TEST_SUITE_P(Contents, EmptyDataFileTest,
                         testing::Values(TEmptyCase{"NoBytes", ""}, TEmptyCase{"Blanks", "\r\n \t\r\n\n"},
                                         TEmptyCase{"CommentsAndEmptyLines", "; one\r\n\r\n   ;two=2\r\n"},
                                         TEmptyCase{"ByteOrderMarkOnly", Bom},
                                         TEmptyCase{"ByteOrderMarkAndComment", Bom + "; Ω\r\n"}),
                         [](const testing::TestParamInfo<TEmptyCase>& param) { return param.param.Title; });

// Not regular files: a FIFO would wait for a writer for good, a device would be read for ever.
struct TSpecialCase {
  // Make builds the special file inside the folder, or returns an empty path when it cannot. The
  // assertion in the test then stops the case.
  const char* Title;
  std::function<QString(const QString& folder)> Make;  // the path to read
  const char* Message;
};

void PrintTo(const TSpecialCase& param, std::ostream* out) {
  *out << param.Title;
}

class SpecialFileTest : public DataFileOnDiskTest, public testing::WithParamInterface<TSpecialCase> {};

TEST_P(SpecialFileTest, IsRefused) {
  const QString path = GetParam().Make(Folder.path());
  ASSERT_FALSE(path.isEmpty());
  EXPECT_EQ(MessageOf([&] { ReadDataFile(path); }),
            QString::fromUtf8(GetParam().Message).arg(path).toStdString());
}

// Mode 0600 lets only the owner use the FIFO. mkfifo returns 0 on success.
QString Fifo(const QString& folder) {
  const QString path = folder + "/fifo.dat";
  return mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

// The link is created at path and points to target. A relative target is resolved from the link's
// own folder.
QString Link(const QString& target, const QString& path) {
  return QFile::link(target, path) ? path : QString();
}

// A link to a FIFO is refused with its own path in the message, like the FIFO itself. /dev/zero
// would never end if read.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialFileTest,
    testing::Values(
        TSpecialCase{
            "Fifo", Fifo,
            "Soubor „%1“ není obyčejný soubor (je to roura, zařízení nebo soket); nelze jej otevřít."},
        TSpecialCase{
            "LinkToAFifo", [](const QString& folder) { return Link(Fifo(folder), folder + "/link.dat"); },
            "Soubor „%1“ není obyčejný soubor (je to roura, zařízení nebo soket); nelze jej otevřít."},
        TSpecialCase{
            "EndlessDevice", [](const QString&) { return QStringLiteral("/dev/zero"); },
            "Soubor „%1“ není obyčejný soubor (je to roura, zařízení nebo soket); nelze jej otevřít."},
        TSpecialCase{"LinkToItself",
                     [](const QString& folder) { return Link("self.dat", folder + "/self.dat"); },
                     "Soubor „%1“ je symbolický odkaz, který vede v kruhu; nelze jej otevřít."},
        TSpecialCase{"LinksInALoop",
                     [](const QString& folder) {
                       // a.dat is made pointing at b.dat before b.dat exists; the second link
                       // closes the loop, and its path is the one read.
                       Link("b.dat", folder + "/a.dat");
                       return Link("a.dat", folder + "/b.dat");
                     },
                     "Soubor „%1“ je symbolický odkaz, který vede v kruhu; nelze jej otevřít."}),
    [](const testing::TestParamInfo<TSpecialCase>& param) { return param.param.Title; });

// The size is asked before reading: the sparse file takes no room on the disk.
TEST_F(DataFileOnDiskTest, FileAboveTheLimitIsRefusedUnread) {
  const QString path = PathOf("Velmora.dat");
  Put(path, "[A]\r\na=1\r\n");
  // Resizing makes a sparse file one byte past MaxDataFileSize. The message gives both the actual
  // size and the maximum.
  ASSERT_TRUE(QFile::resize(path, MaxDataFileSize + 1));
  EXPECT_EQ(MessageOf([&] { ReadDataFile(path); }),
            QStringLiteral("Soubor „%1“ je příliš velký (%2 bajtů, nejvýše %3); nelze jej otevřít.")
                .arg(path)
                .arg(MaxDataFileSize + 1)
                .arg(MaxDataFileSize)
                .toStdString());
}

// Long names and formulas, as a large catalogue of the user's own might hold them.
TEST_F(DataFileOnDiskTest, HundredThousandUnitsAreWellBelowTheLimit) {
  TGroups groups;
  for (int i = 0; i < 100'000; ++i) {
    // A new category starts every 100 units, so there are 1000 categories of 100 units each.
    if (i % 100 == 0) groups.append({QStringLiteral("Kategorie číslo %1").arg(i / 100), {}});
    groups.back().Units.append({QStringLiteral("jednotka čtvrtá, dlouze pojmenovaná (j%1)").arg(i),
                                QStringLiteral("(X-%1)*5/9+273.15|(X-273.15)*9/5+%1").arg(i)});
  }
  const QString path = PathOf("Velmora.dat");
  WriteDataFile(path, groups);
  // Even this large catalogue must stay under half the limit, then read back unchanged.
  EXPECT_LT(QFileInfo(path).size(), MaxDataFileSize / 2);
  EXPECT_EQ(ReadDataFile(path), groups);
}

mode_t ModeOf(const QString& path) {
  struct stat status {};
  // Masking with 07777 keeps the permission bits and setuid, setgid and sticky. A failed stat
  // gives 0, which no tested mode equals.
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

class KeptModeTest : public DataFileOnDiskTest, public testing::WithParamInterface<mode_t> {};

// Root may write a read-only file; the save must not make it writable for the next program.
TEST_P(KeptModeTest, SavingKeepsThePermissions) {
  // A mode without owner write cannot be saved by anyone but root, so those cases are skipped for
  // other users.
  if (!(GetParam() & S_IWUSR) && geteuid() != 0) GTEST_SKIP() << "only root may save a read-only file";
  const QString path = PathOf("Velmora.dat");
  Put(path, "[Old]\r\nx=1\r\n");
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), GetParam()), 0);
  WriteDataFile(path, TwoByTwo);
  EXPECT_EQ(Content(path), FormatDataFile(TwoByTwo));
  EXPECT_EQ(ModeOf(path), GetParam());
}

// 02775 adds the setgid bit. The names print the mode in octal, such as Mode2775.
INSTANTIATE_TEST_SUITE_P(Modes, KeptModeTest, testing::Values(0444, 0400, 0600, 0640, 0664, 0755, 02775),
                         [](const testing::TestParamInfo<mode_t>& param) {
                           return "Mode" + QString::number(param.param, 8).toStdString();
                         });

TEST_F(DataFileOnDiskTest, SavingAsRootKeepsOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to someone else";
  const QString path = PathOf("Velmora.dat");
  Put(path, "[Old]\r\nx=1\r\n");
  // Giving the file to ids 4321 and 8765, which need not exist, requires root.
  ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 4321, 8765), 0);
  WriteDataFile(path, TwoByTwo);
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
  EXPECT_EQ(status.st_uid, 4321u);
  EXPECT_EQ(status.st_gid, 8765u);
  EXPECT_EQ(Content(path), FormatDataFile(TwoByTwo));
}

// The link stays a link; the file it names gets the catalogue, with its own permissions.
struct TLinkCase {
  const char* Title;
  // The first link is the path written and read.
  std::vector<std::pair<const char*, const char*>> Links;  // link name, what it points to
  bool TargetExists;
};

void PrintTo(const TLinkCase& param, std::ostream* out) {
  *out << param.Title;
}

class WriteThroughLinkTest : public DataFileOnDiskTest, public testing::WithParamInterface<TLinkCase> {};

TEST_P(WriteThroughLinkTest, WritesTheTarget) {
  ASSERT_TRUE(QDir(Folder.path()).mkdir("data"));
  const QString target = PathOf("data/Velmora.dat");
  if (GetParam().TargetExists) {
    Put(target, "[Old]\r\nx=1\r\n");
    // The target's mode 0640 is checked after the save to show that it applies to the file written
    // through the link.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
  }
  // Links are made in the order listed, so a chain of two ends at the target.
  for (const auto& [name, pointsTo] : GetParam().Links) ASSERT_TRUE(QFile::link(pointsTo, PathOf(name)));
  const QString path = PathOf(GetParam().Links.front().first);

  WriteDataFile(path, TwoByTwo);
  EXPECT_EQ(Content(target), FormatDataFile(TwoByTwo));
  for (const auto& [name, pointsTo] : GetParam().Links)
    EXPECT_TRUE(QFileInfo(PathOf(name)).isSymLink()) << name;
  if (GetParam().TargetExists) {
    EXPECT_EQ(ModeOf(target), 0640u);
  }
  EXPECT_EQ(ReadDataFile(path), TwoByTwo);
}

INSTANTIATE_TEST_SUITE_P(
    Links, WriteThroughLinkTest,
    testing::Values(
        TLinkCase{"Relative", {{"Velmora.dat", "data/Velmora.dat"}}, true},
        TLinkCase{"TwoLinks", {{"Velmora.dat", "middle.dat"}, {"middle.dat", "data/Velmora.dat"}}, true},
        TLinkCase{"ToAFileYetToBeWritten", {{"Velmora.dat", "data/Velmora.dat"}}, false}),
    [](const testing::TestParamInfo<TLinkCase>& param) { return param.param.Title; });

// A loop names no file to write; replacing the link by a plain file would break what it was meant for.
TEST_F(DataFileOnDiskTest, SavingThroughALinkLoopIsRefusedAndTheLinksStay) {
  ASSERT_TRUE(QFile::link("b.dat", PathOf("a.dat")));
  ASSERT_TRUE(QFile::link("a.dat", PathOf("b.dat")));
  EXPECT_EQ(MessageOf([&] { WriteDataFile(PathOf("a.dat"), TwoByTwo); }),
            QStringLiteral("Soubor „%1“ je symbolický odkaz, který vede v kruhu; nelze do něj uložit.")
                .arg(PathOf("a.dat"))
                .toStdString());
  // Both links still name each other.
  EXPECT_EQ(QFileInfo(PathOf("a.dat")).symLinkTarget(), PathOf("b.dat"));
  EXPECT_EQ(QFileInfo(PathOf("b.dat")).symLinkTarget(), PathOf("a.dat"));
  // Exactly two entries remain, so no temporary or plain file was left behind.
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(), 2);
}

// Renaming over a FIFO would remove it; whoever reads from it waits for the catalogue.
TEST_F(DataFileOnDiskTest, SavingOverAFifoIsRefusedAndTheFifoStays) {
  const QString path = Fifo(Folder.path());
  ASSERT_FALSE(path.isEmpty());
  EXPECT_EQ(
      MessageOf([&] { WriteDataFile(path, TwoByTwo); }),
      QStringLiteral("Soubor „%1“ není obyčejný soubor (je to roura, zařízení nebo soket); nelze do něj "
                     "uložit.")
          .arg(path)
          .toStdString());
  struct stat status {};
  // lstat looks at the path itself without following it, so this checks that the FIFO was not
  // replaced.
  ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

}  // namespace
