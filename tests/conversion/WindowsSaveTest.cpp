// Saving a data file that another program holds open: Windows refuses to replace an open file (a sharing
// violation, or access denied where the other program shares its deletion). The user learns why in words
// of the program's own, and the file keeps what it held. Run under Wine, which keeps the sharing modes as
// Windows does.
#include <gtest/gtest.h>

#include <windows.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "catalogue/AtomicWrite.h"
#include "catalogue/FileError.h"

namespace {

struct TSharingCase {
  const char* Name;
  DWORD Sharing;  // what the other program lets others do with the file
};

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

TEST(WindowsSaveTest, AFileHeldOpenIsRefusedInWordsOfOurOwnAndKeepsItsContents) {
  const TSharingCase cases[] = {
      {"read shared, as an editor holds it", FILE_SHARE_READ},
      {"read and write shared", FILE_SHARE_READ | FILE_SHARE_WRITE},
      {"nothing shared", 0},
      {"deletion shared too", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE},
  };
  for (const TSharingCase& row : cases) {
    SCOPED_TRACE(row.Name);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Převody.dat"));
    {
      QFile old(path);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      old.write("[Délka]\r\nm=1\r\n");
    }
    const HANDLE other = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ,
                                     row.Sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    QString message;
    try {
      WriteFileAtomically(path, "[Délka]\r\nkm=1000\r\n");
    } catch (const EFileError& error) {
      message = QString::fromUtf8(error.what());
    }
    CloseHandle(other);

    EXPECT_EQ(message, QStringLiteral("Soubor „%1“ má otevřený jiný program; nelze do něj uložit.")
                           .arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(Contents(path), "[Délka]\r\nm=1\r\n");
    // Nothing of the attempt is left beside the file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Převody.dat")});
    // Once the other program lets go, the same save goes through.
    WriteFileAtomically(path, "[Délka]\r\nkm=1000\r\n");
    EXPECT_EQ(Contents(path), "[Délka]\r\nkm=1000\r\n");
  }
}

}  // namespace
