/*
 * Checks where the default data file lives and how the bundled catalogue gets installed there.
 * Each test points XDG_DATA_HOME at its own temporary folder, so path lookup, folder creation and
 * installation only touch that folder. SetUp saves the previous value and TearDown puts it back,
 * so a test that re-points the variable partway through does not affect later tests.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "catalogue/DataFile.h"
#include "catalogue/FileError.h"
#include "document/DefaultDataFile.h"

namespace {

// Each test gets its own user data folder.
class DefaultDataFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // qgetenv gives an empty array when the variable is unset, so TearDown then sets it to an
    // empty value.
    Saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", Home.path().toLocal8Bit());
  }
  void TearDown() override { qputenv("XDG_DATA_HOME", Saved); }

  QTemporaryDir Home;
  QByteArray Saved;
};

TEST_F(DefaultDataFileTest, FolderVelmoraInTheUserDataFolderIsCreated) {
  // The data home now points at a path that does not exist yet, so the call has to create both
  // missing levels as well as its own folder.
  qputenv("XDG_DATA_HOME", Home.filePath("not/yet").toLocal8Bit());
  EXPECT_EQ(DefaultDataFile(), Home.filePath("not/yet/Velmora/Velmora.dat"));
  EXPECT_TRUE(QFileInfo(Home.filePath("not/yet/Velmora")).isDir());
}

TEST_F(DefaultDataFileTest, FolderThatCannotBeCreatedRaises) {
  // A regular file sits where the data home should be a folder, so creating the program's folder
  // under it fails, and the failure must come out as EFileError.
  QFile plain(Home.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  qputenv("XDG_DATA_HOME", Home.filePath("plain").toLocal8Bit());
  EXPECT_THROW(DefaultDataFolder(), EFileError);
}

TEST_F(DefaultDataFileTest, BundledCatalogueIsInstalledOnceAndStaysWritable) {
  const QString path = DefaultDataFile();
  InstallBundledCatalogue(path);
  const TGroups bundled = ReadDataFile(path);
  qsizetype units = 0;
  for (const TGroupRec& group : bundled) units += group.Units.size();
  EXPECT_GE(units, 300);
  EXPECT_TRUE(UnsavableNames(bundled).isEmpty());
  EXPECT_TRUE(QFileInfo(path).isWritable());

  // After the file is replaced by a one-group catalogue, installs with and without a language must
  // leave the existing file as it is.
  WriteDataFile(path, {{"Vlastní", {{"m", "1"}}}});
  InstallBundledCatalogue(path);
  InstallBundledCatalogue(path, QLocale::English);
  EXPECT_EQ(ReadDataFile(path).size(), 1);
}

// English names for an English user, the Czech original for Czech and for every language the program has
// no translation for, since such a user reads its texts in Czech.
TEST_F(DefaultDataFileTest, BundledCatalogueTakesTheLanguageOfTheTexts) {
  struct TCase {
    QLocale::Language Language;
    const char* FirstCategory;
  };
  for (const TCase& row :
       {TCase{QLocale::English, "Length"}, TCase{QLocale::Czech, "Délka"}, TCase{QLocale::German, "Délka"}}) {
    SCOPED_TRACE(QLocale::languageToString(row.Language).toStdString());
    // Each language gets its own file, named by its code, so one case's install cannot make the
    // next case's install find an existing file.
    const QString path = Home.filePath(QLocale::languageToCode(row.Language) + ".dat");
    InstallBundledCatalogue(path, row.Language);
    const TGroups installed = ReadDataFile(path);
    ASSERT_FALSE(installed.isEmpty());
    EXPECT_EQ(installed.first().Name, QString::fromUtf8(row.FirstCategory));
    EXPECT_EQ(installed, ReadDataFile(BundledCatalogue(row.Language)));
  }
}

}  // namespace
