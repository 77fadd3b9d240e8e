#include "currency/CurrencyRates.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>

#include "catalogue/SymbolClashes.h"
#include "catalogue/UnitSearch.h"
#include "numbers/Evaluation.h"
#include "numbers/ExactNumber.h"
#include "numbers/NumberFormat.h"

namespace {

const QString BaseUnit = QStringLiteral("koruna česká (Kč, CZK)");
const char* const CategoryName = QT_TRANSLATE_NOOP("Rates", "Měny");

// The names new units are given, symbols only where they fit the data file's code page.
const QHash<QString, QString>& CurrencyNames() {
  static const QHash<QString, QString> names{
      {"AUD", "australský dolar (AUD)"},
      {"BRL", "brazilský real (BRL)"},
      {"BGN", "bulharský lev (BGN)"},
      {"CNY", "čínský jüan (CNY)"},
      {"DKK", "dánská koruna (DKK)"},
      {"EUR", "euro (€, EUR)"},
      {"PHP", "filipínské peso (PHP)"},
      {"HKD", "hongkongský dolar (HKD)"},
      {"HRK", "chorvatská kuna (HRK)"},
      {"INR", "indická rupie (INR)"},
      {"IDR", "indonéská rupie (IDR)"},
      {"ISK", "islandská koruna (ISK)"},
      {"ILS", "izraelský šekel (ILS)"},
      {"JPY", "japonský jen (JPY)"},
      {"ZAR", "jihoafrický rand (ZAR)"},
      {"CAD", "kanadský dolar (CAD)"},
      {"KRW", "jihokorejský won (KRW)"},
      {"HUF", "maďarský forint (HUF)"},
      {"MYR", "malajsijský ringgit (MYR)"},
      {"MXN", "mexické peso (MXN)"},
      {"XDR", "zvláštní práva čerpání MMF (XDR)"},
      {"NOK", "norská koruna (NOK)"},
      {"NZD", "novozélandský dolar (NZD)"},
      {"PLN", "polský zlotý (zł, PLN)"},
      {"RON", "rumunský leu (RON)"},
      {"RUB", "ruský rubl (RUB)"},
      {"SGD", "singapurský dolar (SGD)"},
      {"SEK", "švédská koruna (SEK)"},
      {"CHF", "švýcarský frank (CHF)"},
      {"THB", "thajský baht (THB)"},
      {"TRY", "turecká lira (TRY)"},
      {"USD", "americký dolar ($, USD)"},
      {"GBP", "britská libra (GBP)"},
  };
  return names;
}

// What stands before a code in a name when the code alone is already another unit's symbol: "kód BTU".
const QString CodeWord = QStringLiteral("kód ");

// A new currency's name: the table's, or the fixing's words, "dolar (Nový Zéland, NZD)", as far as they
// can stand in a unit's name. A part of the parentheses that is already a symbol in the catalogue is left
// out, except the code, which is written "kód BTU" so that the next update finds the unit by it.
QString NewUnitName(const TCnbRate& rate, QSet<QString>& symbolsInUse) {
  static const QRegularExpression plain(QStringLiteral(R"(^[^=;\[\](),\x00-\x1F]+$)"));
  QString base = QStringLiteral("měna");
  QStringList parts{rate.Code};
  if (const auto known = CurrencyNames().constFind(rate.Code); known != CurrencyNames().cend()) {
    base = known->first(known->lastIndexOf(QStringLiteral(" (")));
    parts = UnitSymbols(*known);
  } else if (plain.match(rate.Currency).hasMatch() && plain.match(rate.Country).hasMatch()) {
    base = rate.Currency;
    parts = {rate.Country, rate.Code};
  }
  QStringList kept;
  for (const QString& part : parts)
    if (!symbolsInUse.contains(part))
      kept << part;
    else if (part == rate.Code && !symbolsInUse.contains(CodeWord + part))
      kept << CodeWord + part;
  for (const QString& part : kept) symbolsInUse.insert(part);
  return kept.isEmpty() ? base : QStringLiteral("%1 (%2)").arg(base, kept.join(QStringLiteral(", ")));
}

// A rate goes into the catalogue only as a definition that the conversion reads back, exactly, as the
// bank's own digits: anything else would put a wrong rate, or none, where the old one stood.
void CheckReadsBack(const TCnbRate& rate) {
  try {
    const TNumber number = EvaluateNumber(rate.PerUnit);
    if (number.Exact && *number.Exact > 0 &&
        FormatAllDigits(TruncatedDigits(*number.Exact, FormatDigits), u'.') == rate.PerUnit)
      return;
  } catch (const EEvaluation&) {
  }
  throw ERatesError(QCoreApplication::translate(
                        "Rates", "Kurz měny %1 „%2“ se nepřečte zpět přesně; kurzy zůstaly, jak byly.")
                        .arg(rate.Code, rate.PerUnit));
}

qsizetype UnitWithCode(const TGroupRec& category, const QString& code) {
  for (qsizetype i = 0; i < category.Units.size(); ++i) {
    const QStringList symbols = UnitSymbols(category.Units[i].Name);
    if (symbols.contains(code) || symbols.contains(CodeWord + code)) return i;
  }
  return -1;
}

// The notes that keep the day of each currency the fixing lacks: the day its rate had, from the note that
// dated it, one note for the currencies of one earlier fixing.
QList<TRatesNote> KeptRatesNotes(const TGroupRec& category, const TCnbRates& rates) {
  QSet<QString> fixed;
  for (const TCnbRate& rate : rates.Rates) fixed.insert(rate.Code);
  QList<TRatesNote> kept;
  for (const TDataRec& unit : category.Units) {
    const QString code = CurrencyCode(unit);
    if (code.isEmpty() || code == QLatin1String("CZK") || fixed.contains(code)) continue;
    std::optional<TRatesNote> dated = RatesNoteOf(category, unit, unit);
    if (!dated) continue;
    const auto same = std::find_if(kept.begin(), kept.end(), [&](const TRatesNote& note) {
      return note.Date == dated->Date && note.Number == dated->Number && note.Source == dated->Source;
    });
    if (same != kept.end()) {
      same->Codes << code;
    } else {
      dated->Codes = {code};
      kept << *dated;
    }
  }
  return kept;
}

// A count in its three Czech forms: for 1, for 2 to 4 and for other counts; the comments keep the forms
// apart for the translations.
struct TCountedText {
  const char* Source;
  const char* Comment;
};
using TCountedForms = std::array<TCountedText, 3>;

constexpr TCountedForms Currencies{{QT_TRANSLATE_NOOP3("Rates", "%1 měna", "currencies, count 1"),
                                    QT_TRANSLATE_NOOP3("Rates", "%1 měny", "currencies, count 2 to 4"),
                                    QT_TRANSLATE_NOOP3("Rates", "%1 měn", "currencies, other counts")}};
constexpr TCountedForms NewOnes{{QT_TRANSLATE_NOOP3("Rates", "%1 nová", "new currencies, count 1"),
                                 QT_TRANSLATE_NOOP3("Rates", "%1 nové", "new currencies, count 2 to 4"),
                                 QT_TRANSLATE_NOOP3("Rates", "%1 nových", "new currencies, other counts")}};

QString Counted(qsizetype count, const TCountedForms& forms) {
  const TCountedText& form = forms[count == 1 ? 0 : (count >= 2 && count <= 4 ? 1 : 2)];
  return QCoreApplication::translate("Rates", form.Source, form.Comment).arg(count);
}

}  // namespace

QString TRatesNote::Text() const {
  const QString codes =
      Codes.isEmpty() ? QString() : QStringLiteral(" pro ") + Codes.join(QStringLiteral(", "));
  return QStringLiteral("Kurzy ČNB %1 #%2%3, zdroj %4")
      .arg(Date.toString(QStringLiteral("dd.MM.yyyy")))
      .arg(Number)
      .arg(codes, Source);
}

std::optional<TRatesNote> TRatesNote::FromText(const QString& note) {
  static const QRegularExpression form(QStringLiteral(
      R"(^\s*Kurzy ČNB (\d{2}\.\d{2}\.\d{4}) #(\d+)(?: pro ([A-Z]{3}(?:, [A-Z]{3})*))?, zdroj (\S+)\s*$)"));
  const QRegularExpressionMatch match = form.match(note);
  if (!match.hasMatch()) return std::nullopt;
  const QDate date = QDate::fromString(match.captured(1), QStringLiteral("dd.MM.yyyy"));
  if (!date.isValid()) return std::nullopt;
  const QString codes = match.captured(3);
  return TRatesNote{date, match.captured(2).toInt(), match.captured(4),
                    codes.isEmpty() ? QStringList() : codes.split(QStringLiteral(", "))};
}

qsizetype CurrencyCategory(const TGroups& groups) {
  const QString czech = NameKey(QStringLiteral("Měny"));
  const QString english = NameKey(QStringLiteral("Currencies"));
  for (qsizetype i = 0; i < groups.size(); ++i) {
    const QString key = NameKey(groups[i].Name);
    if (key == czech || key == english) return i;
  }
  return -1;
}

std::optional<TRatesNote> RatesNoteOf(const TGroupRec& category) {
  for (const QString& note : category.Notes)
    if (auto rates = TRatesNote::FromText(note); rates && rates->Codes.isEmpty()) return rates;
  return std::nullopt;
}

std::optional<TRatesNote> RatesNoteOf(const TGroupRec& category, const TDataRec& in, const TDataRec& out) {
  std::optional<TRatesNote> latest = RatesNoteOf(category);
  std::optional<TRatesNote> older;
  for (const QString& code : {CurrencyCode(in), CurrencyCode(out)}) {
    std::optional<TRatesNote> dated = latest;
    for (const QString& text : category.Notes)
      if (auto note = TRatesNote::FromText(text); note && note->Codes.contains(code)) dated = note;
    if (dated && (!older || dated->Date < older->Date)) older = dated;
  }
  return older;
}

TRatesChange ApplyCnbRates(TGroups& groups, const TCnbRates& rates, const QString& source) {
  qsizetype index = CurrencyCategory(groups);
  TGroupRec category =
      index >= 0 ? groups[index] : TGroupRec{QCoreApplication::translate("Rates", CategoryName), {}};
  const qsizetype base = UnitWithCode(category, QStringLiteral("CZK"));
  if (base < 0 && category.Units.isEmpty()) category.Units.append({BaseUnit, QStringLiteral("1")});
  // Koruny per unit mean something only where the koruna is the base; anything else would be wrong rates.
  else if (base < 0 || category.Units[base].Value.trimmed() != QLatin1String("1"))
    throw ERatesError(
        QCoreApplication::translate(
            "Rates", "Kategorie „%1“ nemá za základ korunu českou (CZK = 1); kurzy do ní nelze zapsat.")
            .arg(category.Name));

  for (const TCnbRate& rate : rates.Rates) CheckReadsBack(rate);
  TRatesChange change{{rates.Date, rates.Number, source}, rates.Rates.size(), 0};
  const QList<TRatesNote> kept = KeptRatesNotes(category, rates);
  QSet<QString> symbolsInUse = SymbolsInUse(groups);
  for (const TCnbRate& rate : rates.Rates) {
    const qsizetype unit = UnitWithCode(category, rate.Code);
    if (unit >= 0) {
      category.Units[unit].Value = rate.PerUnit;
    } else {
      category.Units.append({NewUnitName(rate, symbolsInUse), rate.PerUnit});
      ++change.Added;
    }
  }
  category.Notes.removeIf([](const QString& note) { return TRatesNote::FromText(note).has_value(); });
  for (auto note = kept.crbegin(); note != kept.crend(); ++note) category.Notes.prepend(note->Text());
  category.Notes.prepend(change.Note.Text());
  if (index >= 0)
    groups[index] = std::move(category);
  else
    groups.append(std::move(category));
  return change;
}

QString RatesChangeText(const TRatesChange& change) {
  return QCoreApplication::translate("Rates", "Kurzy ČNB ze dne %1: %2, %3")
      .arg(RatesDateText(change.Note.Date), Counted(change.Currencies, Currencies),
           Counted(change.Added, NewOnes));
}

QString RatesDateNote(const TRatesNote& note, QDate today) {
  QString text = QCoreApplication::translate("Rates", "kurz ČNB ze dne %1").arg(RatesDateText(note.Date));
  if (note.Date.daysTo(today) > 7)
    text += QCoreApplication::translate("Rates", " – starší než 7 dní, aktualizujte je v nabídce Změny");
  return text;
}

QString CurrencyCode(const TDataRec& unit) {
  static const QRegularExpression code(QStringLiteral("^(?:kód )?([A-Z]{3})$"));
  return code.match(UnitSymbol(unit.Name)).captured(1);
}

bool IsCurrencyUnit(const TDataRec& unit) {
  return !CurrencyCode(unit).isEmpty();
}
