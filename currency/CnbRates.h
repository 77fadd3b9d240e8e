// The Czech National Bank's daily fixing in its published text form: a line with the date and the
// fixing's number, the header "země|měna|množství|kód|kurz", then one currency a line with a decimal comma.
#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>

#include <stdexcept>

// A fault of the rates or of getting them, worded for the user. what() is UTF-8.
class ERatesError : public std::runtime_error {
 public:
  explicit ERatesError(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromUtf8(what()); }
};

struct TCnbRate {
  QString Country;
  QString Currency;
  QString Code;
  // Koruny for one unit of the currency, exact as the fixing gives them for its amount ("0.06123" for
  // 6,123 Kč per 100 forints), with "." as the separator.
  QString PerUnit;

  bool operator==(const TCnbRate&) const = default;
};

struct TCnbRates {
  QDate Date;
  int Number = 0;
  QList<TCnbRate> Rates;
};

// The whole text is checked before anything is given back: ERatesError naming the first line at fault.
// UTF-8 (a line that is not is named), or windows-1250 when the header is not UTF-8; CR LF, CR and LF all end
// a line; blank lines are skipped. A fixing dated before 1991 or after the day after `today` is refused, as
// is an answer whose last line has no end, or a rate of more than 15 significant digits or above 10^12.
TCnbRates ParseCnbRates(QByteArrayView bytes, QDate today = QDate::currentDate());

// "16. 12. 2026", as the rates' day is written to the user.
QString RatesDateText(QDate date);
