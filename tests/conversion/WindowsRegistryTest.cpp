// What only Windows has: the saved state in the registry of the current user, typed as the registry types
// it, and the data folder the shell names. Run under Wine in a prefix of the test's own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "document/CatalogueDocument.h"
#include "document/DefaultDataFile.h"
#include "settings/KRRegistry.h"
#include "settings/SavedState.h"

namespace {

// Each registry test deletes this whole key before and after it runs, so values from another test
// or run never reach a read.
const QString StateKey = QStringLiteral("HKCU\\Software\\Korvel\\Velmora\\1.0\\State");
const QString ShellFolders =
    QStringLiteral("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");

// Windows' own reg.exe, as a person would use it, so that the values are made and seen outside our code.
QString Reg(const QStringList& arguments) {
  // Waits up to a minute; a timeout is a non-fatal failure and the test goes on with whatever
  // output there is, decoded in the local 8-bit encoding.
  QProcess reg;
  reg.start(QStringLiteral("reg"), arguments);
  EXPECT_TRUE(reg.waitForFinished(60000)) << arguments.join(u' ').toStdString();
  return QString::fromLocal8Bit(reg.readAllStandardOutput());
}

void AddValue(const QString& key, const QString& name, const QString& type, const QString& data) {
  // /f overwrites an existing value without asking.
  Reg({"add", key, "/v", name, "/t", type, "/d", data, "/f"});
}

// The type reg.exe lists for a value of the key.
QString TypeOf(const QString& key, const QString& name) {
  // reg query prints the value as name, type and data separated by blanks; simplified() collapses
  // those runs so the second field is the type, and an absent value gives the empty text.
  for (const QString& line : Reg({"query", key, "/v", name}).split(u'\n')) {
    const QStringList fields = line.simplified().split(u' ');
    if (fields.size() >= 2 && fields[0] == name) return fields[1];
  }
  return {};
}

class WindowsRegistryTest : public testing::Test {
 protected:
  void SetUp() override { Reg({"delete", StateKey, "/f"}); }
  void TearDown() override { Reg({"delete", StateKey, "/f"}); }
};

TEST_F(WindowsRegistryTest, SavedStateRoundTripsWithTheRegistrysTypes) {
  // -1 for Top and TabIndex checks that a negative number comes back signed through a DWORD.
  TParams state;
  state.NameFile = QStringLiteral("C:\\Data\\Převody.dat");
  state.Top = -1;
  state.Left = 1234;
  state.TabIndex = -1;
  state.PrecIndex = 13;
  state.ValueIn = QStringLiteral("2,5 · ř");
  WriteSavedState(state);

  const TParams read = ReadSavedState(DefaultDataFile());
  EXPECT_EQ(read.NameFile, state.NameFile);
  EXPECT_EQ(read.Top, -1);
  EXPECT_EQ(read.Left, 1234);
  EXPECT_EQ(read.TabIndex, -1);
  EXPECT_EQ(read.PrecIndex, 13);
  EXPECT_EQ(read.ValueIn, state.ValueIn);

  // BoxIn and BoxOut are not set here yet must be stored as DWORDs, so WriteSavedState writes them
  // too.
  for (const char* name : {"Top", "Left", "TabIndex", "BoxIn", "BoxOut", "PrecIndex"})
    EXPECT_EQ(TypeOf(StateKey, QLatin1String(name)), "REG_DWORD") << name;
  for (const char* name : {"NameFile", "ValueIn"})
    EXPECT_EQ(TypeOf(StateKey, QLatin1String(name)), "REG_SZ") << name;
  // A negative number keeps its 32 bits.
  EXPECT_TRUE(Reg({"query", StateKey, "/v", "Top"}).contains(QStringLiteral("0xffffffff")));
}

TEST_F(WindowsRegistryTest, AValueOfAnotherTypeRaisesAnErrorNamingIt) {
  // "40" stored as text is refused as an integer although it reads as a number: the stored type
  // decides and the data is not converted.
  AddValue(StateKey, "Top", "REG_SZ", "40");
  AddValue(StateKey, "ValueIn", "REG_DWORD", "1");
  AddValue(StateKey, "NameFile", "REG_BINARY", "00");
  TKRRegistry registry;
  ASSERT_TRUE(registry.OpenKey(SavedStateKey()));
  // Returns the exception's text, or "no error", so a read that does not throw fails the
  // comparison instead of passing.
  const auto message = [&](const auto& read) -> std::string {
    try {
      read();
    } catch (const ERegistryException& error) {
      return error.what();
    }
    return "no error";
  };
  EXPECT_EQ(message([&] { registry.ReadIntegerDef("Top", 40); }), "Invalid data type for 'Top'");
  EXPECT_EQ(message([&] { registry.ReadStringDef("ValueIn", "1"); }), "Invalid data type for 'ValueIn'");
  EXPECT_EQ(message([&] { registry.ReadStringDef("NameFile", ""); }), "Invalid data type for 'NameFile'");
  // A value that is absent gives the default without an error.
  EXPECT_EQ(registry.ReadIntegerDef("Left", 40), 40);
}

TEST_F(WindowsRegistryTest, AnExpandableTextIsReadAsStored) {
  // The variable in REG_EXPAND_SZ data stays unexpanded when read.
  AddValue(StateKey, "ValueIn", "REG_EXPAND_SZ", "%WINDIR%\\x");
  AddValue(StateKey, "NameFile", "REG_SZ", "");
  TKRRegistry registry;
  ASSERT_TRUE(registry.OpenKey(SavedStateKey()));
  EXPECT_EQ(registry.ReadStringDef("ValueIn", "1"), "%WINDIR%\\x");
  // Present but empty is the empty text, not the default.
  EXPECT_EQ(registry.ReadStringDef("NameFile", "default"), "");
}

// The shell's APPDATA value names the data folder's base; the test puts its own there and back.
class ShellFoldersTest : public testing::Test {
 protected:
  void SetUp() override { Saved = ReadAppData(); }
  // Restores the APPDATA value found in SetUp, or deletes it when there was none, so the prefix's
  // shell folders are as before.
  void TearDown() override {
    if (Saved)
      AddValue(ShellFolders, "APPDATA", "REG_SZ", *Saved);
    else
      Reg({"delete", ShellFolders, "/v", "APPDATA", "/f"});
  }
  static std::optional<QString> ReadAppData() {
    TKRRegistry registry;
    // The key path uses forward slashes, unlike the backslashed HKCU path reg.exe takes; no key or
    // no APPDATA value gives nullopt.
    if (!registry.OpenKey(QStringLiteral("Software/Microsoft/Windows/CurrentVersion/Explorer/Shell Folders"),
                          false) ||
        !registry.ValueExists("APPDATA"))
      return std::nullopt;
    return registry.ReadString("APPDATA");
  }

  // Removed with its contents when the fixture is destroyed, so each test gets a fresh base
  // folder.
  QTemporaryDir Base;
  std::optional<QString> Saved;
};

TEST_F(ShellFoldersTest, TheSubFolderVelmoraOfAppDataIsMade) {
  AddValue(ShellFolders, "APPDATA", "REG_SZ", QDir::toNativeSeparators(Base.path()));
  EXPECT_EQ(DefaultDataFile(), Base.filePath("Velmora/Velmora.dat"));
  EXPECT_TRUE(QFileInfo(Base.filePath("Velmora")).isDir());
}

TEST_F(ShellFoldersTest, AnAppDataEndingInABackslashHoldsTheFileItself) {
  // A trailing backslash puts the file straight into the folder, and no Velmora subfolder is made.
  AddValue(ShellFolders, "APPDATA", "REG_SZ", QDir::toNativeSeparators(Base.path()) + "\\");
  EXPECT_EQ(DefaultDataFile(), Base.filePath("Velmora.dat"));
  EXPECT_FALSE(QFileInfo::exists(Base.filePath("Velmora")));
}

TEST_F(ShellFoldersTest, WithoutAppDataTheProgramsFolderHoldsTheFile) {
  Reg({"delete", ShellFolders, "/v", "APPDATA", "/f"});
  EXPECT_EQ(DefaultDataFile(), QCoreApplication::applicationDirPath() + "/Velmora.dat");
}

TEST_F(ShellFoldersTest, AMissingBaseFolderIsAnError) {
  AddValue(ShellFolders, "APPDATA", "REG_SZ", QDir::toNativeSeparators(Base.filePath("missing")));
  // A base folder that does not exist raises instead of being created.
  EXPECT_ANY_THROW(DefaultDataFile());
}

}  // namespace

int main(int argc, char* argv[]) {
  // Constructed before any test runs, since applicationDirPath, used in the test without APPDATA,
  // needs a QCoreApplication instance.
  QCoreApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
