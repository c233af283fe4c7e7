// Checked lists with many rows: Check All and Uncheck All report every row they turn, in row
// order and with the right row number, and a batch of rows arrives as one insertion.
#include "devices/checked_list.h"
#include "platform/checked_list_view.h"

#include <QAction>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

struct BulkCase {
    const char* name;
    int rows;
    int checkedEvery; // rows r with r % checkedEvery == 0 start checked; 0: none
    bool checkAll;    // Check All, else Uncheck All
};

// A failure names the case, not its bytes.
void PrintTo(const BulkCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckedListBulk : public ::testing::TestWithParam<BulkCase> {};

TEST_P(CheckedListBulk, EveryTurnedRowIsReportedOnceInOrder) {
    const BulkCase c = GetParam();
    CheckedList list(QStringLiteral("LV_Test"), {"Command"});
    list.resize(300, 200);
    list.show();
    const auto startedChecked = [&c](int r) { return c.checkedEvery && r % c.checkedEvery == 0; };
    for (int r = 0; r < c.rows; ++r)
        list.AddRow({QStringLiteral("row %1").arg(r)}, startedChecked(r));
    QSignalSpy checks(&list, &CheckedListView::RowCheckChanged);
    QSignalSpy changes(&list, &CheckedList::Changed);
    // What a change handler sees while the buttons run: the row just turned, the rows after it
    // as they were.
    QList<int> turnedSoFar;
    QObject::connect(&list, &CheckedListView::RowCheckChanged, &list, [&](int row) {
        EXPECT_EQ(list.IsChecked(row), c.checkAll) << row;
        if (row + 1 < list.RowCount()) {
            EXPECT_EQ(list.IsChecked(row + 1), startedChecked(row + 1))
                << "row " << row + 1 << " turned too early";
        }
        turnedSoFar << row;
    });

    QList<int> expected;
    for (int r = 0; r < c.rows; ++r) {
        if (startedChecked(r) != c.checkAll)
            expected << r;
    }
    if (c.checkAll)
        list.CheckAll();
    else
        list.UncheckAll();

    QList<int> reported;
    for (const QList<QVariant>& args : checks)
        reported << args.at(0).toInt();
    EXPECT_EQ(reported, expected);
    EXPECT_EQ(turnedSoFar, expected);
    EXPECT_EQ(changes.count(), expected.size()) << "one change notification per turned row";
    for (int r = 0; r < c.rows; ++r)
        ASSERT_EQ(list.IsChecked(r), c.checkAll) << r;
}

INSTANTIATE_TEST_SUITE_P(Rows, CheckedListBulk,
                         ::testing::Values(BulkCase{"EmptyList", 0, 0, true},
                                           BulkCase{"AllUnchecked", 3000, 0, true},
                                           BulkCase{"EveryThirdChecked", 3000, 3, true},
                                           BulkCase{"AllCheckedAlready", 500, 1, true},
                                           BulkCase{"UncheckEveryThird", 3000, 3, false},
                                           BulkCase{"UncheckAllChecked", 3000, 1, false},
                                           BulkCase{"UncheckNoneChecked", 500, 0, false}),
                         [](const ::testing::TestParamInfo<BulkCase>& info) {
                             return std::string(info.param.name);
                         });

// After rows were deleted and added, a click on a check box still names its own row.
TEST(CheckedListRows, ClickAfterDeletionsReportsTheRowClicked) {
    CheckedList list(QStringLiteral("LV_Test"), {"Command"});
    list.resize(300, 400);
    list.show();
    for (int r = 0; r < 10; ++r)
        list.AddRow({QStringLiteral("row %1").arg(r)});
    list.DeleteRow(0);
    list.DeleteRow(4);
    list.AddRow({QStringLiteral("row 10")});
    QSignalSpy checks(&list, &CheckedListView::RowCheckChanged);
    for (int row : {0, 3, 4, 8}) {
        const QRect r = list.visualRect(list.RowIndex(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          QPoint(r.left() + 10, r.center().y()));
        ASSERT_FALSE(checks.isEmpty());
        EXPECT_EQ(checks.takeLast().at(0).toInt(), row);
        EXPECT_TRUE(list.IsChecked(row)) << row;
    }
    EXPECT_EQ(list.RowCells(4), QStringList{"row 6"});
    EXPECT_EQ(list.RowCells(8), QStringList{"row 10"});
}

// A batch of rows lands after the rows already there, in order, as one insertion.
TEST(CheckedListRows, BatchOfRowsIsOneInsertion) {
    CheckedList list(QStringLiteral("LV_Test"), {"Int", "IP"});
    list.AddRow({"e0", "10.0.0.1"}, true);
    QSignalSpy changes(&list, &CheckedList::Changed);
    QSignalSpy checks(&list, &CheckedListView::RowCheckChanged);
    QList<QStringList> rows;
    for (int r = 0; r < 1000; ++r)
        rows.append({QStringLiteral("f0/%1").arg(r), QStringLiteral("10.0.1.%1").arg(r % 256)});
    list.AddRows(rows);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(checks.count(), 0) << "new rows turn no check box";
    ASSERT_EQ(list.RowCount(), 1001);
    EXPECT_EQ(list.RowCells(0), (QStringList{"e0", "10.0.0.1"}));
    EXPECT_EQ(list.RowCells(1), (QStringList{"f0/0", "10.0.1.0"}));
    EXPECT_EQ(list.RowCells(1000), (QStringList{"f0/999", "10.0.1.231"}));
    EXPECT_TRUE(list.IsChecked(0));
    EXPECT_EQ(list.CheckedRows().size(), 1);
    list.AddRows({{"s0", "1.1.1.1"}}, true);
    EXPECT_TRUE(list.IsChecked(1001));
    list.AddRows({});
    EXPECT_EQ(changes.count(), 2) << "an empty batch adds nothing";
}

} // namespace

// The header measures its captions in the list's own font, not in bold as the toolkit's does;
// it stands as high as the toolkit's header would, and each section has room for its caption.
TEST(CheckedListRows, HeaderIsAsHighAsTheToolkitsAndFitsItsCaptions) {
    const QStringList captions = {"int", "IP", "SM", "Speed", "Description", ""};
    CheckedListView list(captions, true);
    QTreeWidget stock;
    stock.setHeaderLabels(captions);
    list.resize(400, 200);
    stock.resize(400, 200);
    list.show();
    stock.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stock));
    EXPECT_EQ(list.header()->height(), stock.header()->height());
    const QFontMetrics metrics(list.header()->font());
    for (int c = 0; c < int(captions.size()); ++c)
        EXPECT_GE(list.header()->sectionSizeHint(c), metrics.horizontalAdvance(captions.at(c)))
            << captions.at(c).toStdString();
}

// The view hears of Check All once, for the range of rows it turned, and of a deletion once.
TEST(CheckedListRows, CheckAllTellsTheViewOnceAboutTheRowsItTurned) {
    CheckedList list(QStringLiteral("LV_Test"), {"Command"});
    for (int r = 0; r < 1000; ++r)
        list.AddRow({QStringLiteral("row %1").arg(r)}, r < 10 || r == 999);
    QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy removed(list.model(), &QAbstractItemModel::rowsRemoved);
    list.CheckAll();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 10);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 998);
    list.CheckAll();
    EXPECT_EQ(changed.count(), 1) << "nothing turned, nothing to tell";
    list.SetChecked(500, false);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toModelIndex(), changed.at(1).at(1).toModelIndex());
    list.DeleteRow(3);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 3);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 3);
    EXPECT_EQ(list.RowCells(3), QStringList{"row 4"});
}

// Clearing the rows gives up the selection as a deselection the list reports, so the Delete
// item is disabled again.
TEST(CheckedListRows, ClearingTheRowsReportsTheSelectionGone) {
    CheckedList list(QStringLiteral("LV_Test"), {"Command"});
    list.SetDeleteItem("PopupMenu_Test", "DeleteTest", "Delete", "Select a row");
    for (int r = 0; r < 5; ++r)
        list.AddRow({QStringLiteral("row %1").arg(r)});
    list.SelectRow(2);
    ASSERT_TRUE(list.DeleteItem()->isEnabled());
    QSignalSpy selections(&list, &CheckedListView::RowSelected);
    list.ClearRows();
    ASSERT_EQ(selections.count(), 1);
    EXPECT_EQ(selections.at(0), (QList<QVariant>{2, false}));
    EXPECT_FALSE(list.DeleteItem()->isEnabled());
    EXPECT_EQ(list.SelectedRow(), -1);
    EXPECT_EQ(list.RowCount(), 0);
}
