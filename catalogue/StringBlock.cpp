#include "catalogue/StringBlock.h"

TStringBlock::TStringBlock(qsizetype room) : FBlock(qMax<qsizetype>(room, 1), Qt::Uninitialized) {}

QChar* TStringBlock::Next() {
  // The block's own characters, unshared however many strings share it: nothing reads what is not taken.
  return reinterpret_cast<QChar*>(FBlock.data_ptr().data() + FUsed);
}

QString TStringBlock::Take(qsizetype size) {
  QString::DataPointer& block = FBlock.data_ptr();
  Q_ASSERT(FUsed + size < block.size);
  char16_t* const start = block.data() + FUsed;
  // Text handed to C and to Qt's own functions is read up to its terminating zero.
  start[size] = u'\0';
  FUsed += size + 1;
  block.d_ptr()->ref();
  return QString(QString::DataPointer(block.d_ptr(), start, size));
}
