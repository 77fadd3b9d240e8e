// Reading lines at a terminal with editing and a history of the session's lines (libedit, loaded when the
// prompt starts; without it, lines are read as the terminal gives them, and a note says so).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class TLineEditor {
 public:
  TLineEditor();
  TLineEditor(const TLineEditor&) = delete;
  TLineEditor& operator=(const TLineEditor&) = delete;

  // The line typed after the prompt; nothing at the end of input (Ctrl+D on an empty line). Tab completes
  // the names given, never file names: the words after the value, or from a later word on, that start a
  // name without regard to case and diacritics.
  std::optional<QString> Read(const QString& prompt, const QStringList& names);

 private:
  bool FEditing = false;
};
