// What a random user did, one line per action, indented by how deep in menus and dialogs it happened. When
// the process dies (a crash, an abort, a sanitizer's report) the log of the running seed is printed on the
// way out, so that the failing run can be read and replayed.
#pragma once

#include <QString>

#include <string>

class TActionLog {
 public:
  TActionLog() = default;
  ~TActionLog();
  TActionLog(const TActionLog&) = delete;
  TActionLog& operator=(const TActionLog&) = delete;

  // Starts the log of a seed; the log is the one printed if the process dies now.
  void Begin(unsigned seed);
  void Add(int depth, const QString& action);
  int Count() const { return FCount; }
  // The seed and every action so far.
  QString Text() const;

  // Prints the log that was begun last when the process dies; once per process.
  static void PrintWhenDying();

 private:
  std::string FText;
  int FCount = 0;
};
