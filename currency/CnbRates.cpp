#include "currency/CnbRates.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>

#include "catalogue/CodePage.h"
#include "numbers/Evaluation.h"

#include <algorithm>

namespace {

const QString Header = QStringLiteral("země|měna|množství|kód|kurz");

// What a faulty line holds, short enough to quote in a message, an invisible character by its code: a NUL
// byte would end the message there.
QString Quoted(const QString& line) {
  QString quoted;
  for (const QChar c : line.first(std::min<qsizetype>(line.size(), 40)))
    quoted += c.isPrint() && !c.isSpace() ? QString(c) : c == u' ' ? QStringLiteral(" ") : NamedCharacter(c);
  return line.size() > 40 ? quoted + QStringLiteral("…") : quoted;
}

[[noreturn]] void LineFault(qsizetype line, const QString& reason) {
  throw ERatesError(QCoreApplication::translate("Rates", "Odpověď není kurzovní lístek ČNB: řádek %1: %2.")
                        .arg(line)
                        .arg(reason));
}

// "6,123" for 100 units is "0.06123" for one: the decimal point moves by the amount's zeros, so that no
// digit is rounded on the way.
QString PerUnit(const QString& rate, qsizetype zeros) {
  const qsizetype comma = rate.indexOf(u',');
  QString whole = comma < 0 ? rate : rate.first(comma);
  QString fraction = comma < 0 ? QString() : rate.sliced(comma + 1);
  const qsizetype shift = std::min(zeros, whole.size());
  fraction.prepend(whole.right(shift));
  fraction.prepend(QString(zeros - shift, u'0'));
  whole.chop(shift);
  while (whole.size() > 1 && whole.front() == u'0') whole.remove(0, 1);
  if (whole.isEmpty()) whole = QStringLiteral("0");
  while (fraction.endsWith(u'0')) fraction.chop(1);
  return fraction.isEmpty() ? whole : whole + u'.' + fraction;
}

TCnbRate ParseRateLine(const QString& text, qsizetype line, QSet<QString>& codes) {
  static const QRegularExpression amountForm(QStringLiteral("^10*$"));
  static const QRegularExpression codeForm(QStringLiteral("^[A-Z]{3}$"));
  static const QRegularExpression rateForm(QStringLiteral("^[0-9]+(,[0-9]+)?$"));
  static const QRegularExpression nonZero(QStringLiteral("[1-9]"));
  QStringList fields = text.split(u'|');
  if (fields.size() != 5)
    LineFault(line, QCoreApplication::translate("Rates", "čeká se pět polí oddělených „|“, je jich %1")
                        .arg(fields.size()));
  for (QString& field : fields) field = field.trimmed();
  const QString& amount = fields[2];
  const QString& code = fields[3];
  const QString& rate = fields[4];
  if (fields[0].isEmpty() || fields[1].isEmpty())
    LineFault(line, QCoreApplication::translate("Rates", "chybí země nebo název měny"));
  if (!amountForm.match(amount).hasMatch())
    LineFault(line, QCoreApplication::translate("Rates", "množství „%1“ není 1, 100 ani jiná mocnina deseti")
                        .arg(Quoted(amount)));
  if (!codeForm.match(code).hasMatch() || code == QLatin1String("CZK"))
    LineFault(line, QCoreApplication::translate("Rates", "„%1“ není kód cizí měny").arg(Quoted(code)));
  if (codes.contains(code))
    LineFault(line, QCoreApplication::translate("Rates", "měna %1 je uvedena podruhé").arg(code));
  if (!rateForm.match(rate).hasMatch() || !nonZero.match(rate).hasMatch())
    LineFault(line, QCoreApplication::translate("Rates", "kurz „%1“ není kladné číslo s desetinnou čárkou")
                        .arg(Quoted(rate)));
  // More digits than a double carries, or a size no currency has, is a damaged answer, not a rate.
  QString digits = rate;
  digits.remove(u',');
  while (digits.startsWith(u'0')) digits.remove(0, 1);
  if (rate.contains(u','))
    while (digits.endsWith(u'0')) digits.chop(1);
  if (digits.size() > 15 || QString(rate).replace(u',', u'.').toDouble() > 1e12)
    LineFault(line, QCoreApplication::translate(
                        "Rates", "kurz „%1“ má víc než 15 platných číslic nebo je větší než 10^12")
                        .arg(Quoted(rate)));
  codes.insert(code);
  return {fields[0], fields[1], code, PerUnit(rate, amount.size() - 1)};
}

// The lines of the answer: UTF-8, as the bank sends it, or windows-1250 when its header is not UTF-8. A line
// that is not UTF-8 in a UTF-8 answer is damage, named by its own number.
QStringList Lines(QByteArrayView bytes) {
  QByteArray text = bytes.toByteArray();
  text.replace("\r\n", "\n");
  text.replace('\r', '\n');
  const QList<QByteArray> raw = text.split('\n');
  const auto valid = [](const QByteArray& line) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = utf8.decode(line);
    return !utf8.hasError();
  };
  const auto header = std::find_if(raw.cbegin(), raw.cend(), [](const QByteArray& line) {
    return line.contains('|') && line.contains("kurz");
  });
  const bool codePage = header != raw.cend() && !valid(*header);
  QStringList lines;
  for (qsizetype i = 0; i < raw.size(); ++i) {
    if (codePage) {
      lines << FromCodePage(raw[i]);
    } else {
      if (!valid(raw[i]))
        LineFault(i + 1, QCoreApplication::translate("Rates", "„%1“ obsahuje bajt, který není UTF-8")
                             .arg(Quoted(QString::fromUtf8(raw[i]))));
      lines << QString::fromUtf8(raw[i]);
    }
  }
  return lines;
}

}  // namespace

TCnbRates ParseCnbRates(QByteArrayView bytes, QDate today) {
  static const QRegularExpression dateLine(QStringLiteral(R"(^(\d{1,2})\.(\d{1,2})\.(\d{4})\s+#(\d{1,4})$)"));
  const QStringList lines = Lines(bytes);

  TCnbRates rates;
  QSet<QString> codes;
  bool headerSeen = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    const qsizetype number = i + 1;
    if (line.isEmpty()) continue;
    if (!rates.Date.isValid()) {
      const QRegularExpressionMatch match = dateLine.match(line);
      if (match.hasMatch())
        rates.Date = QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
      // The koruna's fixing began in 1991; a day after tomorrow has no fixing yet anywhere on Earth.
      if (rates.Date.isValid() && (rates.Date.year() < 1991 || rates.Date > today.addDays(1)))
        LineFault(number, QCoreApplication::translate("Rates", "datum %1 není den, kdy ČNB vyhlásila kurzy")
                              .arg(RatesDateText(rates.Date)));
      if (!rates.Date.isValid())
        LineFault(number,
                  QCoreApplication::translate(
                      "Rates", "čeká se datum a pořadové číslo kurzu jako „16.12.2026 #242“, je tu „%1“")
                      .arg(Quoted(line)));
      rates.Number = match.captured(4).toInt();
    } else if (!headerSeen) {
      if (line != Header)
        LineFault(number, QCoreApplication::translate("Rates", "čeká se záhlaví „%1“, je tu „%2“")
                              .arg(Header, Quoted(line)));
      headerSeen = true;
    } else {
      rates.Rates.append(ParseRateLine(line, number, codes));
    }
  }
  if (!rates.Date.isValid())
    throw ERatesError(QCoreApplication::translate("Rates", "Odpověď není kurzovní lístek ČNB: je prázdná."));
  // An answer cut short may still end in whole fields: "6,12" of "6,123". The fixing ends its last line.
  if (!bytes.endsWith('\n') && !bytes.endsWith('\r'))
    LineFault(lines.size(), QCoreApplication::translate("Rates", "odpověď končí uprostřed řádku"));
  if (rates.Rates.isEmpty())
    throw ERatesError(
        QCoreApplication::translate("Rates", "Odpověď není kurzovní lístek ČNB: neobsahuje žádný kurz."));
  return rates;
}

QString RatesDateText(QDate date) {
  return QStringLiteral("%1. %2. %3").arg(date.day()).arg(date.month()).arg(date.year());
}
