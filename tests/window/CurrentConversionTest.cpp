// The conversion the window shows, without the window: each change of the choice runs it once and says so
// once, with the result written as chosen, and a catalogue that changes under the choice leaves no result
// standing that nobody computed.
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include "document/CatalogueDocument.h"
#include "window/CurrentConversion.h"
#include "window/Precision.h"

namespace {

TGroupRec Length() {
  return {QStringLiteral("Délka"),
          {{QStringLiteral("metr (m)"), QStringLiteral("1")},
           {QStringLiteral("kilometr (km)"), QStringLiteral("1000")}}};
}

TGroupRec Time() {
  return {QStringLiteral("Čas"),
          {{QStringLiteral("sekunda (s)"), QStringLiteral("1")},
           {QStringLiteral("minuta (min)"), QStringLiteral("60")}}};
}

const QString Thin(QChar(0x202F));

}  // namespace

class CurrentConversionTest : public QObject {
  Q_OBJECT

 private slots:
  void eachChangeRunsOnceAndSaysSoOnce() {
    TCatalogueDocument document;
    document.SetGroups({Length(), Time()});
    TCurrentConversion conversion(document);
    QSignalSpy changes(&conversion, &TCurrentConversion::Changed);
    const struct {
      const char* Story;
      std::function<void()> Change;
      QString Shown;
    } steps[] = {
        {"a separator", [&] { conversion.SetSeparator(u','); }, QString()},
        {"a category without input", [&] { conversion.Choose(0, 1, 0); }, QString()},
        {"the input, read with the separator", [&] { conversion.SetInput(QStringLiteral("1234,5")); },
         QStringLiteral("1234500")},
        {"the units", [&] { conversion.SetUnits(0, 1); }, QStringLiteral("1,2345")},
        {"two decimals", [&] { conversion.SetPrecision(3); }, QStringLiteral("1,23")},
        {"back to the first units", [&] { conversion.SetUnits(1, 0); }, QStringLiteral("1234500,00")},
        {"grouped thousands", [&] { conversion.SetGroupsThousands(true); },
         QStringLiteral("1") + Thin + QStringLiteral("234") + Thin + QStringLiteral("500,00")},
        {"another category with its own decimals", [&] { conversion.Choose(1, 1, 0, 4); },
         QStringLiteral("74") + Thin + QStringLiteral("070,000")},
        {"a category with no decimals of its own keeps the last", [&] { conversion.Choose(0, 1, 0); },
         QStringLiteral("1") + Thin + QStringLiteral("234") + Thin + QStringLiteral("500,000")},
        {"no category", [&] { conversion.Choose(-1, -1, -1); }, QString()},
    };
    for (const auto& [story, change, shown] : steps) {
      changes.clear();
      change();
      QVERIFY2(changes.size() == 1, story);
      QVERIFY2(conversion.ShownOutput() == shown,
               qPrintable(QStringLiteral("%1: %2").arg(story, conversion.ShownOutput())));
    }
    // Without a category there are no units to name, and the input waits for one.
    QCOMPARE(conversion.Group(), nullptr);
    QCOMPARE(conversion.UnitName(0), QString());
    QCOMPARE(conversion.Result().InLabel, QStringLiteral(" "));
    QCOMPARE(conversion.Input(), QStringLiteral("1234,5"));
  }

  // The copy takes the plain number; only the field shows the groups.
  void theResultKeepsThePlainNumber() {
    TCatalogueDocument document;
    document.SetGroups({Length()});
    TCurrentConversion conversion(document);
    conversion.SetGroupsThousands(true);
    conversion.Choose(0, 1, 0);
    conversion.SetInput(QStringLiteral("12"));
    QCOMPARE(conversion.Result().Output, QStringLiteral("12000"));
    QCOMPARE(conversion.ShownOutput(), QStringLiteral("12") + Thin + QStringLiteral("000"));
  }

  // The catalogue may lose the category chosen (another file opened, a category deleted) before the window
  // chooses anew: the conversion then has no category rather than reading past the catalogue's end.
  void aCatalogueThatShrankUnderTheChoiceLeavesNoResult() {
    TCatalogueDocument document;
    document.SetGroups({Length(), Time()});
    TCurrentConversion conversion(document);
    conversion.Choose(1, 1, 0);
    conversion.SetInput(QStringLiteral("2"));
    QCOMPARE(conversion.Result().Output, QStringLiteral("120"));
    document.SetGroups({Length()});
    conversion.Run();
    QCOMPARE(conversion.Group(), nullptr);
    QCOMPARE(conversion.Result().Output, QString());
    QCOMPARE(conversion.UnitName(1), QString());
    QCOMPARE(conversion.ErrorLine(), QString());
  }

  // A name the engine gives in capitals is said as the definition writes it.
  void theErrorLineNamesADefinitionAsWritten() {
    TGroupRec length = Length();
    length.Units.append({QStringLiteral("loket"), QStringLiteral("0.5*pul")});
    TCatalogueDocument document;
    document.SetGroups({length});
    TCurrentConversion conversion(document);
    conversion.Choose(0, 2, 0);
    conversion.SetInput(QStringLiteral("1"));
    QCOMPARE(conversion.Result().Output, QString());
    QVERIFY2(conversion.ErrorLine().contains(QStringLiteral("pul")), qPrintable(conversion.ErrorLine()));
    QVERIFY2(!conversion.ErrorLine().contains(QStringLiteral("PUL")), qPrintable(conversion.ErrorLine()));
  }

  void theDecimalsOfEachItem_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<std::optional<int>>("decimals");
    QTest::newRow("no item") << -1 << std::optional<int>();
    QTest::newRow("the general format") << 0 << std::optional<int>();
    QTest::newRow("no decimals") << 1 << std::optional(0);
    QTest::newRow("twelve decimals") << 13 << std::optional(12);
    QTest::newRow("past the last item") << PrecisionItems << std::optional<int>();
  }
  void theDecimalsOfEachItem() {
    QFETCH(int, item);
    QTEST(DecimalsOfItem(item), "decimals");
  }
};

QTEST_GUILESS_MAIN(CurrentConversionTest)
#include "CurrentConversionTest.moc"
