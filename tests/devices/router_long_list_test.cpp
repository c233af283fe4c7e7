// A long interface list answers Check All, Delete and a check click as a short one does: the
// same rows at the top, the same script for them and the same advertise list, however many rows
// follow.
#include "tests/devices/router_sections_fixture.h"

#include <QAction>

namespace {

class RouterLongList : public RouterSections {
protected:
    struct Outcome {
        QStringList rows;      // the interface list, as "[x] cells"
        QStringList script;    // the preview's lines
        QStringList advertise; // the advertise list after its tab was shown
    };

    // Fills the interface list with count unchecked rows f0/0, f0/1, ..., then presses Check
    // All, deletes the second row through its Delete item and unchecks the new second row (f0/2)
    // with a click on its check box.
    Outcome CheckDeleteAndClick(int count) {
        ShowTab(0);
        CheckedList* list = interfaces()->LV_Interfaces;
        list->ClearRows();
        QList<QStringList> rows;
        for (int r = 0; r < count; ++r)
            rows.append(
                {QStringLiteral("f0/%1").arg(r), "10.0.0.1", "255.255.255.0", "", "", "no shut"});
        list->AddRows(rows);
        Click(interfaces()->Button_CheckAll);
        const QRect second = RowRect(list, 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(list->columnViewportPosition(1) + 8, second.center().y()));
        EXPECT_EQ(list->SelectedRow(), 1);
        list->DeleteItem()->trigger();
        ClickCheckBox(list, 1);
        Outcome outcome{Rows(list), Preview(), {}};
        ShowTab(1);
        outcome.advertise = Rows(rp()->LV_RP_Interfaces);
        return outcome;
    }
};

// The lines of f0/3's block with the number of row k in its place.
QStringList BlockOf(const QStringList& block3, int k) {
    QStringList block;
    for (QString line : block3)
        block << line.replace(QStringLiteral("0/3"), QStringLiteral("0/%1").arg(k));
    return block;
}

} // namespace

TEST_F(RouterLongList, CheckAllDeleteAndClickGiveWhatAShortListGives) {
    const Outcome small = CheckDeleteAndClick(4);
    ASSERT_EQ(small.rows, (QStringList{"[x] f0/0|10.0.0.1|255.255.255.0|||no shut",
                                       "[ ] f0/2|10.0.0.1|255.255.255.0|||no shut",
                                       "[x] f0/3|10.0.0.1|255.255.255.0|||no shut"}));
    ASSERT_EQ(small.advertise, (QStringList{"[ ] f0/0|10.0.0.0|10.0.0.1|255.255.255.0",
                                            "[ ] f0/3|10.0.0.0|10.0.0.1|255.255.255.0"}));

    constexpr int kRows = 40000;
    const Outcome large = CheckDeleteAndClick(kRows);
    ASSERT_EQ(large.rows.size(), kRows - 1);
    EXPECT_EQ(large.rows.mid(0, 3), small.rows);
    for (int r = 3; r < kRows - 1; ++r)
        ASSERT_EQ(large.rows.at(r),
                  QStringLiteral("[x] f0/%1|10.0.0.1|255.255.255.0|||no shut").arg(r + 1));
    ASSERT_EQ(large.advertise.size(), kRows - 2);
    EXPECT_EQ(large.advertise.mid(0, 2), small.advertise);
    EXPECT_EQ(large.advertise.last(), "[ ] f0/39999|10.0.0.0|10.0.0.1|255.255.255.0");

    // The long script is the short one with a block like f0/3's for every further row after it.
    const int start = int(small.script.indexOf("   interface f0/3")) - 2;
    ASSERT_GE(start, 0);
    const int end = int(small.script.indexOf("   exit", start)) + 1;
    ASSERT_GT(end, start);
    const QStringList block3 = small.script.mid(start, end - start);
    QStringList expected = small.script.mid(0, end);
    for (int k = 4; k < kRows; ++k)
        expected << BlockOf(block3, k);
    expected << small.script.mid(end);
    ASSERT_EQ(large.script.size(), expected.size());
    EXPECT_TRUE(large.script == expected);
}
