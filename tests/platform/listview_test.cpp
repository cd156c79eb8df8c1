// The list view's order of rows: by the sort column's text, letter case ignored, equal texts in
// the order they were added, however the rows went in.
#include "platform/listview.h"

#include <QtTest>

#include <functional>

using namespace corvane;
using platform::ListView;

namespace {

// Tags 1 ... 8, the first column's texts in that order.
const QStringList Texts = {"Member  2",  "member  10", "Member  1", "MEMBER  1",
                           "Member  10", "b",          "B",         "a"};

// Tags count from 1 in the order of Texts, so Texts[tag - 1] leads from a tag back to its row's
// first text.
QList<ListView::Row> rows() {
    QList<ListView::Row> all;
    for (int i = 0; i < Texts.size(); ++i)
        all.push_back({{Texts[i], QString("x%1").arg(i + 1)}, i + 1});
    return all;
}

// Reads the tags from the top row down; they tell apart rows whose texts differ only in case.
QList<int> shownTags(const ListView& list) {
    QList<int> tags;
    for (int r = 0; r < list.rowCount(); ++r)
        tags << list.rowTag(r);
    return tags;
}

} // namespace

class ListViewTest : public QObject {
    Q_OBJECT
private slots:
    void rowsInTheOrderOfTheirText() {
        struct Way {
            const char* name;
            std::function<void(ListView&)> fill;
        };
        // Each way adds the same rows in tag order, so one expected order serves them all.
        const Way ways[] = {
            {"all at once into the sorted list", [](ListView& l) { l.addRows(rows()); }},
            {"one by one into the sorted list",
             [](ListView& l) {
                 for (const ListView::Row& r : rows())
                     l.addRow(r.texts, r.tag);
             }},
            {"sorted after the fill",
             [](ListView& l) {
                 l.setSorted(false);
                 l.addRows(rows());
                 l.setSorted(true);
             }},
            {"behind rows already there",
             [](ListView& l) {
                 QList<ListView::Row> all = rows();
                 // The split falls between tags 3 and 4, equal but for case: the later batch must
                 // place 4 behind the 3 already there.
                 l.addRows(all.mid(0, 3));
                 l.addRows(all.mid(3));
             }},
        };
        struct Order {
            platform::ListSortOrder order;
            QList<int> tags;
        };
        // Texts compare character by character, so "member  10" comes before "member  2".
        // Descending reverses the groups but not the ties: 2 stays before 5 both ways.
        const Order orders[] = {{platform::lvwAscending, {8, 6, 7, 3, 4, 2, 5, 1}},
                                {platform::lvwDescending, {1, 2, 5, 3, 4, 6, 7, 8}}};
        for (const Order& o : orders)
            for (const Way& w : ways) {
                // A fresh list for each pair, as rows left from the last fill would add to the
                // count.
                ListView list;
                list.setColumns({{"Member", 700}, {"Section", 700}});
                list.setSortKey(0);
                list.setSortOrder(o.order);
                list.setSorted(true);
                w.fill(list);
                QVERIFY2(shownTags(list) == o.tags, w.name);
                // Each row keeps its own texts and tag.
                for (int r = 0; r < list.rowCount(); ++r) {
                    const int tag = list.rowTag(r);
                    QCOMPARE(list.rowText(r), Texts[tag - 1]);
                    QCOMPARE(list.rowText(r, 1), QString("x%1").arg(tag));
                }
            }
    }

    void aResortKeepsTheSelectedRowAndAnotherColumnSorts() {
        ListView list;
        list.setColumns({{"Member", 700}, {"Section", 700}});
        list.addRows(rows());
        // Still unsorted, so row 2 holds tag 3; sorted by the first column it would hold tag 7.
        list.selectRow(2);
        QCOMPARE(list.rowTag(list.selectedRow()), 3);
        list.setSortKey(1);
        list.setSorted(true);
        // x1 ... x8 as text.
        QCOMPARE(shownTags(list), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        list.setSortOrder(platform::lvwDescending);
        QCOMPARE(shownTags(list), (QList<int>{8, 7, 6, 5, 4, 3, 2, 1}));
        // The selection follows the row, not its position: tag 3 has moved from row 2 to row 5.
        QCOMPARE(list.rowTag(list.selectedRow()), 3);
        // A text changed in place shows and sorts as any other.
        list.topLevelItem(0)->setText(1, "x0");
        // The edited row, tag 8, is still on top although "x0" belongs last in descending order;
        // the next sort moves it.
        QCOMPARE(list.rowText(0, 1), QString("x0"));
        list.setSortOrder(platform::lvwAscending);
        // With its old text "x8" this row would now be last.
        QCOMPARE(list.rowTag(0), 8);
        list.clearRows();
        QCOMPARE(list.rowCount(), 0);
        QCOMPARE(list.selectedRow(), -1);
    }
};

// Q_OBJECT stands in a .cpp here, so the moc output has to be included below.
QTEST_MAIN(ListViewTest)
#include "listview_test.moc"
