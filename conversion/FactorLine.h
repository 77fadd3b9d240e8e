// One line about the selected pair of units: how much of the output unit one input unit is, and whether
// that factor is exact: rational definitions whose quotient's digits end within 18, or an extended value
// that needs fewer than 18 digits.
#pragma once

#include <QChar>
#include <QString>

#include "conversion/Catalogue.h"

// "1 míle (anglická, mi) = 1,609344 kilometr (km) · přesně", or with "≈" and 15 digits when the factor is
// rounded. For formula units the relation in words, "°F = °C × 1,8 + 32", when it is a straight line;
// empty when a definition gives no number.
QString FactorLine(const TDataRec& in, const TDataRec& out, QChar separator);
