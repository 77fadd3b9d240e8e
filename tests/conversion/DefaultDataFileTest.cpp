#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "conversion/DataFile.h"
#include "conversion/DefaultDataFile.h"
#include "conversion/FileError.h"

namespace {

// Each test gets its own user data folder.
class DefaultDataFileTest : public testing::Test {
 protected:
  void SetUp() override {
    Saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", Home.path().toLocal8Bit());
  }
  void TearDown() override { qputenv("XDG_DATA_HOME", Saved); }

  QTemporaryDir Home;
  QByteArray Saved;
};

TEST_F(DefaultDataFileTest, FolderVelmoraInTheUserDataFolderIsCreated) {
  qputenv("XDG_DATA_HOME", Home.filePath("not/yet").toLocal8Bit());
  EXPECT_EQ(DefaultDataFile(), Home.filePath("not/yet/Velmora/Velmora.dat"));
  EXPECT_TRUE(QFileInfo(Home.filePath("not/yet/Velmora")).isDir());
}

TEST_F(DefaultDataFileTest, FolderThatCannotBeCreatedRaises) {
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

  WriteDataFile(path, {{"Vlastní", {{"m", "1"}}}});
  InstallBundledCatalogue(path);
  EXPECT_EQ(ReadDataFile(path).size(), 1);
}

}  // namespace
