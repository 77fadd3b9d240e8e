// The menu that chooses the language of the program's texts: Czech, English or the system's. The choice is
// kept in the saved state and takes effect at the next start.
#pragma once

#include <QMenu>

class TLanguageMenu : public QMenu {
  Q_OBJECT

 public:
  explicit TLanguageMenu(QWidget* parent);
};
