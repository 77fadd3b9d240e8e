// One line about the selected pair of units: how much of the output unit one input unit is, and whether
// that factor is exact: rational definitions whose quotient's digits end within 18, or an extended value
// that needs fewer than 18 digits.
#pragma once

#include <QChar>
#include <QDate>
#include <QString>

#include "catalogue/Catalogue.h"

// "1 míle (anglická, mi) = 1,609344 kilometr (km) · přesně", or with "≈" and 15 digits when the factor is
// rounded. For formula units the relation in words, "°F = °C × 1,8 + 32", when it is a straight line;
// empty when a definition gives no number.
QString FactorLine(const TDataRec& in, const TDataRec& out, QChar separator);

// The same for units `in` and `out` of the category; between two currencies it also says the day of the
// older of their rates, "… · kurz ČNB ze dne 16. 12. 2026", and that it is old when `today` is more than 7
// days later.
QString FactorLine(const TGroupRec& category, qsizetype in, qsizetype out, QChar separator, QDate today);
