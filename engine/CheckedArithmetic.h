// The arithmetic faults of the engine's operators, for doubles and for the extended values of a
// conversion alike. Faults are read off the operands and the result; no floating-point trap is relied on.
#pragma once

#include <cmath>

#include "engine/ExpEval.h"

// The result of an operation on left and right: infinite from finite operands is an overflow, NaN from
// numbers an invalid operation.
template <typename T>
T Checked(T result, T left, T right) {
  if (std::isinf(result) && std::isfinite(left) && std::isfinite(right)) throw EOverflow();
  if (std::isnan(result) && !std::isnan(left) && !std::isnan(right)) throw EInvalidOp();
  return result;
}

template <typename T>
T CheckedProduct(T left, T right) {
  return Checked(left * right, left, right);
}

// 0/0 is an invalid operation and any other number divided by 0 a division by zero.
template <typename T>
T CheckedQuotient(T left, T right) {
  if (right == 0 && left == 0) throw EInvalidOp();
  if (right == 0 && std::isfinite(left)) throw EZeroDivide();
  return Checked(left / right, left, right);
}
