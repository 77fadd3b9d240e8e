// Failures of reading and writing files, with the texts the user sees. what() is UTF-8.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <stdexcept>

// What the refused file was wanted for: the texts end with what could not be done.
enum class TFileUse { Open, Save };

// Every message is built by the static helpers below, which put the path in native separators, so
// a path reads with backslashes on Windows.
class EFileError : public std::runtime_error {
 public:
  // The text is stored as UTF-8 bytes; a caller turns what() back into a QString with
  // QString::fromUtf8.
  explicit EFileError(const QString& message) : std::runtime_error(message.toStdString()) {}

  // The system's reason after the program's own words, both in the user's language.
  static EFileError CannotOpen(const QString& fileName, const QString& reason) {
    // The multi-argument arg fills %1 and %2 in one pass, so a '%' in a file name or in the reason
    // is not taken for a marker.
    return EFileError(QCoreApplication::translate("EFileError", "Soubor „%1“ nelze otevřít: %2")
                          .arg(QDir::toNativeSeparators(fileName), reason));
  }
  static EFileError CannotCreate(const QString& fileName, const QString& reason) {
    return EFileError(QCoreApplication::translate("EFileError", "Soubor „%1“ nelze uložit: %2")
                          .arg(QDir::toNativeSeparators(fileName), reason));
  }
  // Names the folder, not a file, when creating it fails.
  static EFileError CannotCreateFolder(const QString& folder, const QString& reason) {
    return EFileError(QCoreApplication::translate("EFileError", "Složku „%1“ nelze vytvořit: %2")
                          .arg(QDir::toNativeSeparators(folder), reason));
  }

  // Files refused for what they are or hold. Texts of the program's own, so in the user's language.
  static EFileError NotRegularFile(const QString& fileName, TFileUse use) {
    // Takes a TFileUse because an unusual file can stop a save as well as an open; TooLarge,
    // NulCharacter, NotUtf8 and NoCategory only ever stop an open.
    return Refused(
        fileName,
        QCoreApplication::translate("EFileError", "není obyčejný soubor (je to roura, zařízení nebo soket)"),
        use);
  }
  // The two arg calls fill %1 and then %2: size 40000000 with limit 33554432 reads "je příliš
  // velký (40000000 bajtů, nejvýše 33554432)".
  static EFileError TooLarge(const QString& fileName, qint64 size, qint64 limit) {
    return Refused(fileName,
                   QCoreApplication::translate("EFileError", "je příliš velký (%1 bajtů, nejvýše %2)")
                       .arg(size)
                       .arg(limit),
                   TFileUse::Open);
  }
  static EFileError NulCharacter(const QString& fileName, qsizetype line) {
    return Refused(fileName,
                   QCoreApplication::translate("EFileError", "obsahuje na řádku %1 znak NUL").arg(line),
                   TFileUse::Open);
  }
  static EFileError NotUtf8(const QString& fileName, qsizetype line) {
    return Refused(
        fileName,
        QCoreApplication::translate(
            "EFileError", "je označen jako UTF-8, ale na řádku %1 obsahuje bajty, které UTF-8 nejsou")
            .arg(line),
        TFileUse::Open);
  }
  static EFileError NoCategory(const QString& fileName) {
    return Refused(fileName,
                   QCoreApplication::translate(
                       "EFileError", "není prázdný, ale neobsahuje žádnou kategorii (řádek „[název]“)"),
                   TFileUse::Open);
  }
  static EFileError LinkLoop(const QString& fileName, TFileUse use) {
    return Refused(fileName,
                   QCoreApplication::translate("EFileError", "je symbolický odkaz, který vede v kruhu"), use);
  }

 private:
  // Joins three separately translated parts into one sentence. For example "není obyčejný soubor
  // …" with TFileUse::Save gives "Soubor „x“ není obyčejný soubor (…); nelze do něj uložit.".
  static EFileError Refused(const QString& name, const QString& what, TFileUse use) {
    return EFileError(QCoreApplication::translate("EFileError", "Soubor „%1“ %2; %3.")
                          .arg(QDir::toNativeSeparators(name), what,
                               use == TFileUse::Open
                                   ? QCoreApplication::translate("EFileError", "nelze jej otevřít")
                                   : QCoreApplication::translate("EFileError", "nelze do něj uložit")));
  }
};
