// Runs the built velmora-cli as a user would, with a home and data folder of its own for each test.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include "tests/support/OwnRegistry.h"

struct TRun {
  int Status = -1;
  QString Out;
  QString Err;
};

// One row of a table: arguments in, exit status and both outputs expected.
struct TCliCase {
  QStringList Arguments;
  int Status;
  QString Out;
  QString Err;
};

class CliTest : public ::testing::Test {
 protected:
  // The input is the tool's standard input, a pipe; `settings` holds extra environment variables,
  // "NAME=value".
  TRun Run(const QStringList& arguments, const QByteArray& input = {},
           const QStringList& settings = {}) const;
  // Where the tool's standard output goes instead of the test: a file such as /dev/full, or (empty) a pipe
  // whose reader goes after the first byte. Status -1 is an end by a signal.
  TRun RunWithOutput(const QStringList& arguments, const QString& outputFile,
                     const QByteArray& input = {}) const;
  // Runs every row and compares all three outcomes.
  void RunTable(const QList<TCliCase>& table) const;
  // A file in the test's own folder, written in windows-1250 as data files are.
  QString WriteDataFile(const QString& name, const QString& text) const;
  QString Home() const { return HomeDir.path(); }
  // Where the tool keeps its settings, as `info` names it: the test's own settings file, or its own
  // registry key on Windows.
  QString SettingsLocation() const;
  // The settings that keep the tool on the test's own folder.
  QStringList OwnFolders() const;
  // Keeps a language as the window's choice in the test's own settings: "en", "cs", or empty for the
  // system's.
  void SaveLanguage(const QString& code) const;
  // Keeps a value of the saved state in the test's own settings.
  void SaveState(const QString& name, const QString& value) const;

 private:
  // The tool's environment: English, the test's own folders, and the settings given.
  QProcessEnvironment Environment(const QStringList& settings) const;

  QTemporaryDir HomeDir;
  TOwnRegistry Registry{HomeDir.path() + "/data"};
};

void PrintTo(const QString& text, std::ostream* stream);
