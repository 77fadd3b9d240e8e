// Strings that share one allocation: a category's thousands of names and definitions cost one block
// instead of a header and a heap block each. Every string holds a reference to the block, which lives as
// long as any of them does, and a string that changes is copied out of it first, as any shared QString is.
#pragma once

#include <QChar>
#include <QString>

class TStringBlock {
 public:
  // Room in characters for every string and its terminating zero.
  explicit TStringBlock(qsizetype room);

  // Where the next string's characters are written: no more than the room left, less its terminating zero.
  QChar* Next();
  // The next string: the `size` characters written at Next().
  QString Take(qsizetype size);

 private:
  QString FBlock;
  qsizetype FUsed = 0;
};
