// The currencies of the catalogue: the category "Měny" whose units are koruny per unit of each currency,
// brought up to date from the Czech National Bank's daily fixing, and the note that says of which day.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "catalogue/Catalogue.h"
#include "currency/CnbRates.h"

// The category's own record of its rates, kept as its note ";Kurzy ČNB 16.12.2026 #242, zdroj <address>".
// A currency that a later fixing lacked keeps the rate of an earlier one, and a note of that fixing names
// it: ";Kurzy ČNB 14.12.2026 #240 pro HRK, RUB, zdroj <address>".
struct TRatesNote {
  QDate Date;
  int Number = 0;
  QString Source;
  QStringList Codes = {};  // the currencies the note dates; none for the note of the latest fixing

  QString Text() const;
  static std::optional<TRatesNote> FromText(const QString& note);
};

// The category of currencies: "Měny", or "Currencies" in an English catalogue; -1 when there is none.
qsizetype CurrencyCategory(const TGroups& groups);
// The note of the latest fixing.
std::optional<TRatesNote> RatesNoteOf(const TGroupRec& category);
// The note that dates the rate between the two currency units: the older of their rates' notes.
std::optional<TRatesNote> RatesNoteOf(const TGroupRec& category, const TDataRec& in, const TDataRec& out);

struct TRatesChange {
  TRatesNote Note;
  qsizetype Currencies = 0;
  qsizetype Added = 0;
};

// Puts the rates into the currency category, made when missing: each currency's unit found by its code
// takes the new rate, a currency not there yet is added at the end, and no unit is ever removed or
// renamed. A currency the fixing lacks keeps its rate and the day of it. A new unit's name takes no
// symbol that a unit of the catalogue already has: a code that is one ("BTU") is written "kód BTU".
// ERatesError, with `groups` untouched, when the category's base is not the koruna (CZK = 1) or a rate does
// not read back exactly as the bank's digits.
TRatesChange ApplyCnbRates(TGroups& groups, const TCnbRates& rates, const QString& source);

// "Kurzy ČNB ze dne 16. 12. 2026: 31 měn, 2 nové".
QString RatesChangeText(const TRatesChange& change);
// "kurz ČNB ze dne 16. 12. 2026", with a warning when `today` is more than 7 days later.
QString RatesDateNote(const TRatesNote& note, QDate today);
// The currency code a unit's symbol is: "EUR" of "euro (€, EUR)", "BTU" of "dolar (USA, kód BTU)"; empty
// for a unit that is no currency.
QString CurrencyCode(const TDataRec& unit);
// True for a unit whose symbol is a currency code: a pair of two such units converts at the rates.
bool IsCurrencyUnit(const TDataRec& unit);
