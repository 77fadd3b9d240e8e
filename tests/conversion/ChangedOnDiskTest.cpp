/*
 * Checks whether TCatalogueDocument reports that its file was changed by another program since the
 * document last read or wrote it. Begin puts the document in a starting state, Act changes the
 * file from outside, and the parameterised test asks ChangedOnDisk before and after. The fixed
 * tests cover how Save, saving under another name, New and SetFileName move or drop the file the
 * question is about. Identical bytes and a deleted file count as unchanged, since saving over them
 * loses nothing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>

#include "document/CatalogueDocument.h"

namespace {

// Written by the Loaded, NewAfterLoading and Created cases: one group A holding a=1, with CRLF
// line ends. OriginalGroups holds the same content as a catalogue for the Saved start.
const QByteArray Original = "[A]\r\na=1\r\n\r\n";
const TGroups OriginalGroups = {{"A", {{"a", "1"}}}};

// Loaded reads an existing file, and Saved writes one from OriginalGroups. LoadedMissing loads a
// path with no file behind it, and NewAfterLoading loads the file and then starts a new catalogue.
enum class TStart { Loaded, Saved, LoadedMissing, NewAfterLoading };

// What another program does to the file in the meantime.
enum class TOutside {
  Nothing,
  // The file keeps exactly Original's size and differs in one byte, so a check on size alone would
  // not see it.
  SameSizeOtherBytes,
  SameBytesAgain,
  LongerFile,
  // A separate file with other content takes the name after the old one is removed.
  ReplacedByRename,
  Deleted,
  Created
};

// Changed is what ChangedOnDisk must answer after Act. Title names the instance and is what
// PrintTo shows.
struct TChangeCase {
  const char* Title;
  TStart Start;
  TOutside Outside;
  bool Changed;
};

void PrintTo(const TChangeCase& param, std::ostream* out) {
  *out << param.Title;
}

class DocumentOnDiskTest : public testing::Test {
 protected:
  // Declared before Path because Path's initialiser asks Folder for a file name, and members are
  // built in declaration order.
  QTemporaryDir Folder;
  QString Path = Folder.filePath("Velmora.dat");
  TCatalogueDocument Document;

  // Truncates so that a shorter write leaves no old bytes behind. The assertions turn a failed
  // open or a short write into a test failure.
  static void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  void Begin(TStart start) {
    switch (start) {
      case TStart::Loaded:
        Put(Path, Original);
        Document.Load(Path);
        break;
      case TStart::Saved:
        Document.SetGroups(OriginalGroups);
        Document.Save(Path);
        break;
      case TStart::LoadedMissing:
        Document.Load(Path);
        break;
      case TStart::NewAfterLoading:
        Put(Path, Original);
        Document.Load(Path);
        // After New the document must stop answering for the loaded file, as the last
        // parameterised case checks.
        Document.New();
        break;
    }
  }

  void Act(TOutside outside) {
    switch (outside) {
      case TOutside::Nothing:
        break;
      case TOutside::SameSizeOtherBytes:
        Put(Path, "[A]\r\na=2\r\n\r\n");
        break;
      case TOutside::SameBytesAgain:
        Put(Path, Original);
        break;
      case TOutside::LongerFile:
        Put(Path, Original + "[B]\r\nb=2\r\n\r\n");
        break;
      case TOutside::ReplacedByRename: {
        const QString other = Folder.filePath("other.dat");
        Put(other, "[A]\r\na=3\r\n\r\n");
        ASSERT_TRUE(QFile::remove(Path));
        ASSERT_TRUE(QFile::rename(other, Path));
        break;
      }
      case TOutside::Deleted:
        ASSERT_TRUE(QFile::remove(Path));
        break;
      case TOutside::Created:
        Put(Path, Original);
        break;
    }
  }
};

class ChangedOnDiskTest : public DocumentOnDiskTest, public testing::WithParamInterface<TChangeCase> {};

TEST_P(ChangedOnDiskTest, TellsWhetherSavingWouldOverwriteSomeoneElsesWork) {
  Begin(GetParam().Start);
  // Every start must first read as unchanged, so a true answer afterwards comes from Act alone.
  ASSERT_FALSE(Document.ChangedOnDisk());
  Act(GetParam().Outside);
  EXPECT_EQ(Document.ChangedOnDisk(), GetParam().Changed);
}

// The lambda names each instance by its Title, so titles must stay unique and valid as test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedOnDiskTest,
    testing::Values(
        TChangeCase{"LoadedAndLeftAlone", TStart::Loaded, TOutside::Nothing, false},
        TChangeCase{"LoadedThenRewrittenInPlace", TStart::Loaded, TOutside::SameSizeOtherBytes, true},
        TChangeCase{"LoadedThenGrown", TStart::Loaded, TOutside::LongerFile, true},
        TChangeCase{"LoadedThenReplaced", TStart::Loaded, TOutside::ReplacedByRename, true},
        // Touched, not changed: saving loses nothing.
        TChangeCase{"LoadedThenWrittenWithTheSameBytes", TStart::Loaded, TOutside::SameBytesAgain, false},
        // Saving only creates it again.
        TChangeCase{"LoadedThenDeleted", TStart::Loaded, TOutside::Deleted, false},
        TChangeCase{"SavedAndLeftAlone", TStart::Saved, TOutside::Nothing, false},
        TChangeCase{"SavedThenRewrittenInPlace", TStart::Saved, TOutside::SameSizeOtherBytes, true},
        TChangeCase{"SavedThenReplaced", TStart::Saved, TOutside::ReplacedByRename, true},
        TChangeCase{"MissingAndStillMissing", TStart::LoadedMissing, TOutside::Nothing, false},
        TChangeCase{"MissingThenCreated", TStart::LoadedMissing, TOutside::Created, true},
        // The new catalogue has a name of its own and owes the old file nothing.
        TChangeCase{"NewThenTheOldFileRewritten", TStart::NewAfterLoading, TOutside::SameSizeOtherBytes,
                    false}),
    [](const testing::TestParamInfo<TChangeCase>& param) { return param.param.Title; });

// Once a conflict is reported, saving over the file makes the document watch what it just wrote,
// so the report clears.
TEST_F(DocumentOnDiskTest, SavingTakesTheFileOverAgain) {
  Put(Path, Original);
  Document.Load(Path);
  Put(Path, "[A]\r\na=2\r\n\r\n");
  ASSERT_TRUE(Document.ChangedOnDisk());
  Document.Save(Path);
  EXPECT_FALSE(Document.ChangedOnDisk());
}

// Save As elsewhere: the question is about the new file, not the one loaded.
TEST_F(DocumentOnDiskTest, SavingUnderAnotherNameWatchesTheNewFile) {
  Put(Path, Original);
  Document.Load(Path);
  const QString other = Folder.filePath("other.dat");
  // From here the document answers for other, so rewriting Path no longer counts.
  Document.Save(other);
  Put(Path, "[A]\r\na=2\r\n\r\n");
  EXPECT_FALSE(Document.ChangedOnDisk());
  Put(other, "[A]\r\na=2\r\n\r\n");
  EXPECT_TRUE(Document.ChangedOnDisk());
}

// New in the folder of an untitled file already written takes the same name, but not that file's content.
TEST_F(DocumentOnDiskTest, NewUnderTheNameOfAWrittenFileOwesItNothing) {
  Document.Load(Path);
  Document.New();
  const QString untitled = Document.FileName();
  Document.SetGroups(OriginalGroups);
  Document.Save(untitled);
  // A second New gives the same name as the file just written, yet must not take that file as its
  // own.
  Document.New();
  ASSERT_EQ(Document.FileName(), untitled);
  Put(untitled, "[A]\r\na=2\r\n\r\n");
  EXPECT_FALSE(Document.ChangedOnDisk());
}

// A name the window sets without reading or writing the file promises nothing about it.
TEST_F(DocumentOnDiskTest, NameSetFromOutsideIsNeverChanged) {
  Put(Path, Original);
  Document.Load(Path);
  const QString other = Folder.filePath("other.dat");
  Put(other, Original);
  // The name set here points to a file the document neither read nor wrote, so rewriting it is not
  // reported.
  Document.SetFileName(other, true);
  Put(other, "[A]\r\na=2\r\n\r\n");
  EXPECT_FALSE(Document.ChangedOnDisk());
}

}  // namespace
