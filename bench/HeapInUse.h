// What a benchmark's own process holds on the heap, for figures of memory per unit.
#pragma once

#include <malloc.h>

#include <QtGlobal>

// Bytes the heap hands out now, the large blocks that malloc maps apart included.
inline qint64 HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<qint64>(info.uordblks) + static_cast<qint64>(info.hblkhd);
}
