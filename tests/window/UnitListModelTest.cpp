// The rows of a category's lists under a search, stars and a change of the catalogue, watched by Qt's
// model tester: views keep their selection because the rows move in place.
#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QListView>
#include <QPersistentModelIndex>
#include <QTest>

#include "window/UnitListModel.h"

namespace {

TGroupRec Length() {
  return {QStringLiteral("Délka"),
          {{QStringLiteral("metr (m)"), QStringLiteral("1")},
           {QStringLiteral("kilometr (km)"), QStringLiteral("1000")},
           {QStringLiteral("palec (in)"), QStringLiteral("0.0254")},
           {QStringLiteral("míle (anglická, mi)"), QStringLiteral("1609.344")},
           {QStringLiteral("milimetr (mm)"), QStringLiteral("0.001")}}};
}

QList<int> Units(const TUnitListModel& model) {
  QList<int> units;
  for (int row = 0; row < model.rowCount(); ++row)
    units << model.index(row).data(TUnitListModel::UnitRole).toInt();
  return units;
}

}  // namespace

class UnitListModelTest : public QObject {
  Q_OBJECT

 private slots:
  void searchShowsMatchesAndKeptUnits_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QSet<int>>("kept");
    QTest::addColumn<QList<int>>("units");
    QTest::addColumn<bool>("matches");
    QTest::newRow("nothing typed") << QString() << QSet<int>{2} << QList<int>{0, 1, 2, 3, 4} << true;
    QTest::newRow("diacritics and case aside")
        << QStringLiteral("MILE") << QSet<int>{} << QList<int>{3} << true;
    QTest::newRow("chosen units stay")
        << QStringLiteral("mile") << QSet<int>{1, 2} << QList<int>{1, 2, 3} << true;
    QTest::newRow("no match, chosen units stay")
        << QStringLiteral("yard") << QSet<int>{1} << QList<int>{1} << false;
  }
  void searchShowsMatchesAndKeptUnits() {
    QFETCH(QString, typed);
    QFETCH(QSet<int>, kept);
    QFETCH(QList<int>, units);
    QFETCH(bool, matches);
    TUnitListModel model(Length(), {}, QIcon());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.SetFilter(typed, kept), matches);
    QCOMPARE(Units(model), units);
    QCOMPARE(model.FirstMatchRow() >= 0, matches);
    QVERIFY(model.SetFilter(QString()));
    QCOMPARE(Units(model), (QList<int>{0, 1, 2, 3, 4}));
  }

  // A view's selection follows its unit through a star and a search, and nothing is rebuilt.
  void selectionFollowsItsUnit() {
    TUnitListModel model(Length(), {}, QIcon());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QListView view;
    view.setModel(&model);
    view.selectionModel()->setCurrentIndex(model.index(2), QItemSelectionModel::ClearAndSelect);
    const QPersistentModelIndex palec(model.index(2));

    model.SetStarred({3, 4});
    QCOMPARE(Units(model), (QList<int>{3, 4, 0, 1, 2}));
    QCOMPARE(palec.row(), 4);
    QCOMPARE(view.currentIndex().row(), 4);
    QCOMPARE(view.selectionModel()->selectedRows(), QModelIndexList{model.index(4)});

    model.SetFilter(QStringLiteral("met"), {2});
    QCOMPARE(Units(model), (QList<int>{4, 0, 1, 2}));
    QCOMPARE(palec.row(), 3);
    QCOMPARE(view.selectionModel()->selectedRows(), QModelIndexList{model.index(3)});
    model.SetStarred({});
    QCOMPARE(Units(model), (QList<int>{0, 1, 2, 4}));
    QCOMPARE(model.RowOf(2), 2);
    QCOMPARE(model.RowOf(3), -1);
    model.SetFilter(QString());
    QCOMPARE(palec.row(), 2);
  }

  // The rows read the category as it was given: the catalogue may change before the lists are built anew.
  void catalogueChangeLeavesTheRowsWhole() {
    auto category = std::make_unique<TGroupRec>(Length());
    TUnitListModel model(*category, {1}, QIcon());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    category->Units.clear();
    category.reset();
    model.SetFilter(QStringLiteral("metr"));
    QCOMPARE(Units(model), (QList<int>{1, 0, 4}));
    QCOMPARE(model.index(2).data().toString(), QStringLiteral("milimetr (mm)"));
    model.SetStarred({});
    QCOMPARE(model.UnitCount(), 5);
  }
};

QTEST_MAIN(UnitListModelTest)
#include "UnitListModelTest.moc"
