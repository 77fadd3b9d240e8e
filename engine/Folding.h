// Arithmetic of two numbers written in the text, worked out while it is parsed, as a compiler folds
// constants: the unit definitions and inputs of a conversion are mostly such arithmetic.
#pragma once

#include "engine/ExpEval.h"

class TNodeBlock;

// Replaces left by the node of left op right when both are numbers that the parser made itself (literals,
// or operations folded before) and op is +, -, * or /: it holds the result and answers every read as the
// operator's node would. False, leaving left alone, where that node could raise or wrap when read, so that
// those faults keep their moment.
bool FoldOperation(TOperator op, IValueRef& left, const IValueRef& right, TNodeBlock& block);
