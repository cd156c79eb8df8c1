// The beam-dimension editor filled from the keyboard alone, with key events on the real window:
// the Tab order follows the filling, the focus shows from the opening, and Add is reached and
// pressed with the keys.
#include "design/windows/frmBeamDimensions.h"
#include "input/windows/inputtest.h"

#include <QComboBox>
#include <QRadioButton>

using namespace corvane;
using design::frmBeamDimensions;

namespace {

const std::string TwoMembers = " 1,205,0.5,6,\"None\"\r\n 2,205,0.5,4,\"None\"\r\n";

frmBeamDimensions& open(test::Harness& h) {
    h.write("Member.txt", TwoMembers);
    test::activate(h);
    h.main().mnuDimensions->trigger();
    test::settle();
    return h.forms->frmBeamDimensions();
}

QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString("(none)");
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    test::settle();
}

// The seven values in the order of their labels: breadth, depth, d', fcu, fy, E, fyv.
const QStringList Values{"230", "450", "400", "30", "460", "200000", "250"};

// Member 1 chosen with the arrow key, each value after a Tab, then Alt+A and Return.
void fillAndAdd() {
    press(Qt::Key_Down);
    for (const QString& value : Values) {
        press(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), value);
    }
    press(Qt::Key_A, Qt::AltModifier);
    QCOMPARE(focusName(), QString("cmdAdd"));
    press(Qt::Key_Return);
}

} // namespace

class DimensionKeysTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowOpensWithTheMemberChoiceFocused() {
        test::Harness h;
        frmBeamDimensions& w = open(h);
        QCOMPARE(focusName(), QString("cboMember"));
        // Shown as a focused control is shown: as after Tab has moved the focus there and back.
        const QImage opened = w.cboMember->grab().toImage();
        press(Qt::Key_Tab);
        const QImage away = w.cboMember->grab().toImage();
        press(Qt::Key_Backtab);
        QCOMPARE(focusName(), QString("cboMember"));
        const QImage back = w.cboMember->grab().toImage();
        QVERIFY(back != away);
        QCOMPARE(opened, back);
    }

    // Tab from the member choice, once round the window.
    void tabFollowsTheFilling() {
        struct Case {
            const char* name;
            bool varying;
            QStringList order;
        };
        const QStringList values{"txtBreadth", "txtDepth", "txtEffDepth", "txtfcu",
                                 "txtfy",      "txtYM",    "txtfyv"};
        const QStringList buttons{"cmdAdd", "cmdRemove", "Command1", "cmdDesign"};
        const Case cases[] = {
            // The section choice is disabled with a uniform size: Tab passes it by.
            {"uniform size", false,
             QStringList{} << values << buttons << "optUniform"
                           << "ListView1"
                           << "cboMember"},
            {"varying size", true,
             QStringList{"cboSection"} << values << buttons << "optVary"
                                       << "ListView1"
                                       << "cboMember"},
        };
        for (const Case& c : cases) {
            qInfo() << c.name;
            test::Harness h;
            frmBeamDimensions& w = open(h);
            if (c.varying) {
                QTest::mouseClick(w.optVary, Qt::LeftButton, {},
                                  QPoint(8, w.optVary->height() / 2));
                w.cboMember->setFocus(Qt::MouseFocusReason);
            }
            QCOMPARE(focusName(), QString("cboMember"));
            QStringList order;
            for (int i = 0; i < c.order.size(); ++i) {
                press(Qt::Key_Tab);
                order << focusName();
            }
            QCOMPARE(order, c.order);
        }
    }

    // The seven values land in their own boxes and Add writes the member's twelve sections.
    void theKeyboardFillsTheWindowAndAdds() {
        test::Harness h;
        frmBeamDimensions& w = open(h);
        fillAndAdd();
        std::string expected;
        for (int s = 1; s <= 11; ++s)
            expected += "1," + std::to_string(s) + ",230,450,400,30,460,200000,250,6\r\n";
        expected += " 1, 12,230,450,400,30,460,200000,250,6\r\n";
        QCOMPARE(h.read("BeamDim.txt"), expected);
        QCOMPARE(w.ListView1->rowCount(), 12);
    }

    // Alt+A again goes on to Remove All; Return there empties the list, as its click does.
    void altAMovesOnBetweenTheTwoButtons() {
        test::Harness h;
        frmBeamDimensions& w = open(h);
        fillAndAdd();
        QCOMPARE(w.ListView1->rowCount(), 12);
        press(Qt::Key_A, Qt::AltModifier);
        QCOMPARE(focusName(), QString("Command1"));
        press(Qt::Key_A, Qt::AltModifier);
        QCOMPARE(focusName(), QString("cmdAdd"));
        press(Qt::Key_A, Qt::AltModifier);
        press(Qt::Key_Return);
        QCOMPARE(w.ListView1->rowCount(), 0);
        QCOMPARE(h.read("BeamDim.txt"), std::string());
    }
};

QTEST_MAIN(DimensionKeysTest)
#include "dimensionkeys_test.moc"
