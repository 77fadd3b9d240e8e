// The wait cursor while a data file is read and its tabs are built: a large file takes a moment in which
// the window answers nothing. Restored however the reading ends, an error included.
#pragma once

#include <QtGlobal>

class QWidget;

class TBusyCursor {
 public:
  // A window already shown is painted first, so that what a closed file dialog covered does not stay blank
  // while the file is read. Only paint and other pending events run then, no input: nobody acts on the
  // catalogue about to be replaced.
  explicit TBusyCursor(QWidget* window);
  ~TBusyCursor();
  Q_DISABLE_COPY_MOVE(TBusyCursor)
};
