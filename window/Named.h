// The window's objects are named one way: the object name that the tests and the help find them by, the
// help context that gives their page of the help and the anchor that gives their part of that page.
#pragma once

#include <QLatin1String>
#include <QObject>

#include "help/HelpWindow.h"

template <typename T>
T* Named(T* object, const char* name, int helpContext = 0, const char* helpAnchor = nullptr) {
  object->setObjectName(QLatin1String(name));
  if (helpContext != 0) object->setProperty(HelpContextProperty, helpContext);
  if (helpAnchor != nullptr) object->setProperty(HelpAnchorProperty, QLatin1String(helpAnchor));
  return object;
}
