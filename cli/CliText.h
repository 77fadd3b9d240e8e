// The tool's texts are written in Czech, as all of Velmora's are, and translated through the same files as
// the window's (settings/Language.h installs them). Texts are marked with QT_TRANSLATE_NOOP under this
// context, so that lupdate gathers them, and translated where they are shown.
#pragma once

#include <QCoreApplication>
#include <QString>

// The tool's name as its messages show it.
inline constexpr const char* ToolName = "velmora-cli";

inline constexpr const char* CliTextContext = "VelmoraCli";

inline QString CliText(const char* text) {
  return QCoreApplication::translate(CliTextContext, text);
}
