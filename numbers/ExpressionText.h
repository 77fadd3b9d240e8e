// Expressions as texts: the tokens the engine reads, rewritten before it reads them.
#pragma once

#include <QString>
#include <QStringList>

// The formula's texts around every X or x that stands as a name of its own: not a letter inside another
// name, a number or a quoted text. One text when the formula has no X.
QStringList AroundX(const QString& formula);

// The formula with the value's text in place of every such X. Plain text, without parentheses.
QString Substituted(const QString& formula, const QString& value);

// The expression with every integer literal written as a float literal ("2*$10" as "2.0*16.0"), so that
// its arithmetic is done in floating point.
QString WithFloatLiterals(const QString& expression);

// The expression with every decimal literal longer than the engine reads written as near as a double holds
// it ("0.000000000000000000000000001" as "1.0000000000000001E-27"). A decimal literal beyond the range of a
// double stays for the engine to refuse, or with `refuseBeyondRange` is EEvaluation (OutOfRange).
QString WithEngineLiterals(const QString& expression, bool refuseBeyondRange);
