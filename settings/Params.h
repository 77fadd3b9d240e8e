// The saved state of the main window, kept between runs (KRRegistry).
#pragma once

#include <QString>

#include <array>
#include <variant>

struct TParams {
  QString NameFile;                       // full path of the data file in use
  qint32 Top = 40;                        // the main window's top edge, in screen pixels
  qint32 Left = 40;                       // its left edge
  qint32 Width = 0;                       // the main window's width; 0 for its designed size
  qint32 Height = 0;                      // its height; 0 for its designed size
  qint32 TabIndex = 0;                    // the active tab; -1 when there is none
  qint32 BoxIn = 0;                       // the selected row of the active tab's input list; -1 when none
  qint32 BoxOut = 0;                      // the same for its output list
  qint32 PrecIndex = 0;                   // the chosen item of the decimals box; -1 when none
  QString ValueIn = QStringLiteral("1");  // the input text

  // The finding and reading aids, each a value of its own beside those above.
  QString CategoryChoices;    // each category's units and decimals (TCategoryMemory's text)
  QString Favourites;         // starred units (TFavourites' text)
  QString History;            // the last conversions (THistory's text)
  qint32 GroupThousands = 0;  // 1: the result shows its thousands grouped
  QString DecimalSeparator;   // "," or "."; empty for the system's
};

// One value of the saved state's key: its name in the store and the field it keeps, an integer or a text
// by the field's type. Its default is the field's initial value above; the data file's is the default
// data file, which only the running program knows.
struct TSavedValue {
  const char* Name;
  std::variant<QString TParams::*, qint32 TParams::*> Field;
};

// Every value of the saved state, in the order they are read and written.
inline constexpr std::array<TSavedValue, 15> SavedValues = {{
    {"NameFile", &TParams::NameFile},
    {"Top", &TParams::Top},
    {"Left", &TParams::Left},
    {"Width", &TParams::Width},
    {"Height", &TParams::Height},
    {"TabIndex", &TParams::TabIndex},
    {"BoxIn", &TParams::BoxIn},
    {"BoxOut", &TParams::BoxOut},
    {"PrecIndex", &TParams::PrecIndex},
    {"ValueIn", &TParams::ValueIn},
    {"CategoryChoices", &TParams::CategoryChoices},
    {"Favourites", &TParams::Favourites},
    {"History", &TParams::History},
    {"GroupThousands", &TParams::GroupThousands},
    {"DecimalSeparator", &TParams::DecimalSeparator},
}};
