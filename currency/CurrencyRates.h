// The currencies of the catalogue: the category "Měny" whose units are koruny per unit of each currency,
// brought up to date from the Czech National Bank's daily fixing, and the note that says of which day.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "catalogue/Catalogue.h"
#include "currency/CnbRates.h"

// The category's own record of its rates, kept as its note ";Kurzy ČNB 16.12.2026 #242, zdroj <address>".
struct TRatesNote {
  QDate Date;
  int Number = 0;
  QString Source;

  QString Text() const;
  static std::optional<TRatesNote> FromText(const QString& note);
};

// The category of currencies: "Měny", or "Currencies" in an English catalogue; -1 when there is none.
qsizetype CurrencyCategory(const TGroups& groups);
std::optional<TRatesNote> RatesNoteOf(const TGroupRec& category);

struct TRatesChange {
  TRatesNote Note;
  qsizetype Currencies = 0;
  qsizetype Added = 0;
};

// Puts the rates into the currency category, made when missing: each currency's unit found by its code
// takes the new rate, a currency not there yet is added at the end, and no unit is ever removed or
// renamed. ERatesError, with `groups` untouched, when the category's base is not the koruna (CZK = 1) or
// a rate does not read back exactly as the bank's digits.
TRatesChange ApplyCnbRates(TGroups& groups, const TCnbRates& rates, const QString& source);

// "Kurzy ČNB ze dne 16. 12. 2026: 31 měn, 2 nové".
QString RatesChangeText(const TRatesChange& change);
// "kurz ČNB ze dne 16. 12. 2026", with a warning when `today` is more than 7 days later.
QString RatesDateNote(const TRatesNote& note, QDate today);
// True for a unit whose symbol is a currency code: a pair of two such units converts at the rates.
bool IsCurrencyUnit(const TDataRec& unit);
