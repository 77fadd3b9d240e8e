// The value in every unit of a category, watched by Qt's model tester: another input, decimals or
// separator change the values in place; another category lays the rows anew.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "window/AllUnitsModel.h"

namespace {

TGroupRec Length() {
  return {QStringLiteral("Délka"),
          {{QStringLiteral("metr (m)"), QStringLiteral("1")},
           {QStringLiteral("kilometr (km)"), QStringLiteral("1000")},
           {QStringLiteral("míle (anglická, mi)"), QStringLiteral("1609.344")}}};
}

TGroupRec Time() {
  return {QStringLiteral("Čas"),
          {{QStringLiteral("s"), QStringLiteral("1")}, {QStringLiteral("min"), QStringLiteral("60")}}};
}

QStringList Values(const TAllUnitsModel& model) {
  QStringList values;
  for (int row = 0; row < model.rowCount(); ++row) values << model.index(row, 1).data().toString();
  return values;
}

}  // namespace

class AllUnitsModelTest : public QObject {
  Q_OBJECT

 private slots:
  void valuesChangeInPlaceAndCategoriesAnew() {
    TAllUnitsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    model.Ask({Length(), 1, QStringLiteral("2"), {std::nullopt, u','}, false});
    QCOMPARE(Values(model), (QStringList{"2000", "2", "1,24274238447467"}));
    QCOMPARE(resets.size(), 1);

    const struct {
      const char* Story;
      TAllUnitsModel::TQuestion Question;
      QStringList Values;
    } sameUnits[] = {
        {"input",
         {Length(), 1, QStringLiteral("3"), {std::nullopt, u','}, false},
         {"3000", "3", "1,864113576712"}},
        {"decimals", {Length(), 1, QStringLiteral("3"), {2, u','}, false}, {"3000,00", "3,00", "1,86"}},
        {"separator", {Length(), 1, QStringLiteral("3"), {2, u'.'}, false}, {"3000.00", "3.00", "1.86"}},
        {"input unit", {Length(), 0, QStringLiteral("3"), {2, u'.'}, false}, {"3.00", "0.00", "0.00"}},
    };
    for (const auto& [story, question, values] : sameUnits) {
      model.Ask(question);
      QVERIFY2(Values(model) == values, story);
    }
    QCOMPARE(resets.size(), 1);
    QCOMPARE(changes.size(), 4);

    // Another category: other rows.
    model.Ask({Time(), 1, QStringLiteral("2"), {std::nullopt, u','}, false});
    QCOMPARE(resets.size(), 2);
    QCOMPARE(Values(model), (QStringList{"120", "2"}));
    model.Ask({});
    QCOMPARE(model.rowCount(), 0);
  }

  // Fixed decimals would write a mile in picometres with 16 whole digits next to femtometres in
  // scientific notation; the column writes both in scientific notation, so their notation says their size.
  void oneNotationForLargeNumbers_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<std::optional<int>>("decimals");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("3 decimals") << "1" << std::optional(3)
                                << QStringList{"1609,344", "1,609344E015", "1,609344E018", "1609344,000"};
    QTest::newRow("negative") << "-1" << std::optional(3)
                              << QStringList{"-1609,344", "-1,609344E015", "-1,609344E018", "-1609344,000"};
    QTest::newRow("6 decimals") << "1" << std::optional(6)
                                << QStringList{"1609,344000", "1,609344E15", "1,609344E18", "1609344,000000"};
    QTest::newRow("general") << "1" << std::optional<int>()
                             << QStringList{"1609,344", "1,609344E015", "1,609344E018", "1609344"};
  }
  void oneNotationForLargeNumbers() {
    QFETCH(QString, input);
    QFETCH(std::optional<int>, decimals);
    QFETCH(QStringList, values);
    const TGroupRec small{QStringLiteral("Délka"),
                          {{QStringLiteral("metr (m)"), QStringLiteral("1")},
                           {QStringLiteral("pikometr (pm)"), QStringLiteral("1E-12")},
                           {QStringLiteral("femtometr (fm)"), QStringLiteral("1E-15")},
                           {QStringLiteral("milimetr (mm)"), QStringLiteral("0.001")},
                           {QStringLiteral("míle (anglická, mi)"), QStringLiteral("1609.344")}}};
    TAllUnitsModel model;
    model.Ask({small, 4, input, {decimals, u','}, false});
    QCOMPARE(Values(model).mid(0, 4), values);
  }
};

QTEST_MAIN(AllUnitsModelTest)
#include "AllUnitsModelTest.moc"
