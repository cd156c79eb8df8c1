// The table view: what is in sight at a scroll position, the keys that scroll it, and the
// selection and copy of its text through the clipboard.
#include "platform/textview.h"
#include "platform/twips.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

using namespace corvane;
using platform::TextView;

namespace {

// Room the view keeps round its text, in pixels.
constexpr int Margin = 4;

// Forty rows "Row00|abcdefghij..." of 1006 characters, then a longer last row without a line
// end: "Final|", 200 times the ten digits, "END" (2009 characters).
QString longTable() {
    QString text;
    for (int k = 0; k < 40; ++k)
        text += QString("Row%1|").arg(k, 2, 10, QChar('0')) + QString("abcdefghij").repeated(100) +
                "\n";
    return text + "Final|" + QString("0123456789").repeated(200) + "END";
}

const QString smallTable = "JOINT     000000001     000000002\n"
                           "D.Fac     00.00000%     44.06767%\n"
                           "F.E.M     -9.59E+01     +1.22E+02";

struct View {
    explicit View(const QString& text) {
        view.setFont(platform::designFont("Terminal", 9, true));
        view.resize(300, 200);
        view.setPlainText(text);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    double cell() const { return QFontMetricsF(view.font()).horizontalAdvance('0'); }
    int height() const { return QFontMetrics(view.font()).lineSpacing(); }
    // A point just inside the cell of a line and column in view.
    QPoint at(int line, int column) const {
        return QPoint(Margin + static_cast<int>(column * cell()) + 1,
                      Margin + line * height() + height() / 2);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(&view, k, m); }
    TextView view;
};

} // namespace

class TextViewTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheLinesAndColumnsInSight() {
        View v(longTable());
        QVERIFY(QFontInfo(v.view.font()).fixedPitch());
        QCOMPARE(v.view.lineCount(), 41);
        QCOMPARE(v.view.toPlainText(), longTable());
        QStringList shown = v.view.visibleText();
        QVERIFY(shown.size() > 3 && shown.size() < 41);
        QVERIFY2(shown[0].startsWith("Row00|abcdefghijabc"), qPrintable(shown[0]));
        QVERIFY(shown[1].startsWith("Row01|"));

        // Column 506 is the "a" of the fiftieth run of letters in every row.
        v.view.verticalScrollBar()->setValue(25);
        v.view.horizontalScrollBar()->setValue(
            static_cast<int>(std::ceil(Margin + 506 * v.cell())));
        QCOMPARE(v.view.firstVisibleLine(), 25);
        QCOMPARE(v.view.firstVisibleColumn(), 506);
        shown = v.view.visibleText();
        QVERIFY2(shown[0].startsWith("abcdefghijabcdefghij"), qPrintable(shown[0]));
        QVERIFY(shown[0].size() < 100);

        // At the far right the longest row ends in sight; the shorter rows have ended before.
        v.view.verticalScrollBar()->setValue(v.view.verticalScrollBar()->maximum());
        v.view.horizontalScrollBar()->setValue(v.view.horizontalScrollBar()->maximum());
        shown = v.view.visibleText();
        QVERIFY2(shown.last().endsWith("456789END"), qPrintable(shown.last()));
        QCOMPARE(shown.first(), QString());
    }

    void keysScrollTheTable_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("firstShown");
        QTest::newRow("Down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down} << "Row02|";
        QTest::newRow("Down then Up") << QList<int>{Qt::Key_Down, Qt::Key_Up} << "Row00|";
        QTest::newRow("End then Home") << QList<int>{Qt::Key_End, Qt::Key_Home} << "Row00|";
    }
    void keysScrollTheTable() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, firstShown);
        View v(longTable());
        for (int k : keys)
            v.key(Qt::Key(k));
        QVERIFY2(v.view.visibleText().first().startsWith(firstShown),
                 qPrintable(v.view.visibleText().first()));
    }

    void pageKeysAndEndReachTheLastRow() {
        View v(longTable());
        const int page = v.view.verticalScrollBar()->pageStep();
        v.key(Qt::Key_PageDown);
        QCOMPARE(v.view.firstVisibleLine(), page);
        v.key(Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(v.view.firstVisibleLine(), 0);
        v.key(Qt::Key_End);
        QVERIFY(v.view.visibleText().last().startsWith("Final|0123"));
        // Right moves the columns, not the rows.
        const int row = v.view.firstVisibleLine();
        v.key(Qt::Key_Right);
        QCOMPARE(v.view.firstVisibleLine(), row);
        QVERIFY(v.view.horizontalScrollBar()->value() > 0);
    }

    void dragSelectsAcrossRowsAndCopyPutsItOnTheClipboard() {
        View v(smallTable);
        QGuiApplication::clipboard()->setText("kept");
        v.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));

        QTest::mousePress(v.view.viewport(), Qt::LeftButton, {}, v.at(1, 10));
        QTest::mouseMove(v.view.viewport(), v.at(2, 19));
        QTest::mouseRelease(v.view.viewport(), Qt::LeftButton, {}, v.at(2, 19));
        const QString picked = "00.00000%     44.06767%\nF.E.M     -9.59E+01";
        QCOMPARE(v.view.selectedText(), picked);
        v.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), picked);

        // Shift and a click move the selection's end, keeping where it began.
        QTest::mouseClick(v.view.viewport(), Qt::LeftButton, Qt::ShiftModifier, v.at(1, 19));
        QCOMPARE(v.view.selectedText(), QString("00.00000%"));
    }

    void doubleClickSelectsOneNumber() {
        View v(smallTable);
        QTest::mouseDClick(v.view.viewport(), Qt::LeftButton, {}, v.at(2, 28));
        QCOMPARE(v.view.selectedText(), QString("+1.22E+02"));
        v.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("+1.22E+02"));
    }

    void selectAllCopiesTheWholeTextAndANewTextClearsIt() {
        View v(smallTable);
        v.key(Qt::Key_A, Qt::ControlModifier);
        v.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), smallTable);
        v.view.setPlainText("Final");
        QCOMPARE(v.view.selectedText(), QString());
        QCOMPARE(v.view.visibleText(), QStringList{"Final"});
        v.view.setPlainText(QString());
        QCOMPARE(v.view.lineCount(), 1);
        QCOMPARE(v.view.visibleText(), QStringList{QString()});
    }
};

QTEST_MAIN(TextViewTest)
#include "textview_test.moc"
