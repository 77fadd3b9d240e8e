// The rows of a category's lists under a search, stars and a change of the catalogue, watched by Qt's
// model tester: views keep their selection because the rows move in place.
#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QListView>
#include <QPersistentModelIndex>
#include <QRegularExpression>
#include <QTest>

#include <optional>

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
  // A view asks for its current row's text also when it has none (Copy, Ctrl+Insert, in a list with no
  // row chosen): no text, and no warning of Qt's index checks.
  void aViewWithoutACurrentRowCopiesNothingQuietly() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    TUnitListModel model(Length(), {}, QIcon());
    QCOMPARE(model.data(QModelIndex()), QVariant());
    QListView view;
    view.setModel(&model);
    QVERIFY(!view.currentIndex().isValid());
    QTest::keyClick(&view, Qt::Key_Insert, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
  }

  void searchShowsMatchesAndKeptUnits_data() {
    QTest::addColumn<bool>("searching");
    QTest::addColumn<QList<int>>("found");
    QTest::addColumn<QSet<int>>("kept");
    QTest::addColumn<QList<int>>("units");
    QTest::addColumn<bool>("matches");
    QTest::newRow("no search") << false << QList<int>{} << QSet<int>{2} << QList<int>{0, 1, 2, 3, 4} << true;
    QTest::newRow("in the order found")
        << true << QList<int>{4, 0} << QSet<int>{} << QList<int>{4, 0} << true;
    QTest::newRow("chosen units stay, after what was found")
        << true << QList<int>{3} << QSet<int>{1, 2} << QList<int>{3, 1, 2} << true;
    QTest::newRow("nothing found, chosen units stay")
        << true << QList<int>{} << QSet<int>{1} << QList<int>{1} << false;
  }
  void searchShowsMatchesAndKeptUnits() {
    QFETCH(bool, searching);
    QFETCH(QList<int>, found);
    QFETCH(QSet<int>, kept);
    QFETCH(QList<int>, units);
    QFETCH(bool, matches);
    TUnitListModel model(Length(), {}, QIcon());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.SetFilter(searching ? std::optional(found) : std::nullopt, kept), matches);
    QCOMPARE(Units(model), units);
    QCOMPARE(model.FirstMatchRow() >= 0, matches);
    QVERIFY(model.SetFilter(std::nullopt));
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

    model.SetFilter(QList<int>{0, 1, 4}, {2});
    QCOMPARE(Units(model), (QList<int>{4, 0, 1, 2}));
    QCOMPARE(palec.row(), 3);
    QCOMPARE(view.selectionModel()->selectedRows(), QModelIndexList{model.index(3)});
    model.SetStarred({});
    QCOMPARE(Units(model), (QList<int>{0, 1, 4, 2}));
    QCOMPARE(model.RowOf(2), 3);
    QCOMPARE(model.RowOf(3), -1);
    model.SetFilter(std::nullopt);
    QCOMPARE(palec.row(), 2);
  }

  // The rows read the category as it was given: the catalogue may change before the lists are built anew.
  void catalogueChangeLeavesTheRowsWhole() {
    auto category = std::make_unique<TGroupRec>(Length());
    TUnitListModel model(*category, {1}, QIcon());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    category->Units.clear();
    category.reset();
    model.SetFilter(QList<int>{0, 1, 4});
    QCOMPARE(Units(model), (QList<int>{1, 0, 4}));
    QCOMPARE(model.index(2).data().toString(), QStringLiteral("milimetr (mm)"));
    model.SetStarred({});
    QCOMPARE(model.UnitCount(), 5);
  }
};

QTEST_MAIN(UnitListModelTest)
#include "UnitListModelTest.moc"
