/*
 * Drives the joint and member checks that guard an analysis run, first through the Analyse window
 * and then directly on the main window. The data rows pair joint types and a member count with the
 * exact messages expected, in order; two helpers turn them into the text files that the checks
 * read. The member check runs even after the joint check has found a problem, so joint messages
 * come first, and a problem from either one stops the run. The files must be written before a
 * check is called.
 */
#include "analysis/windows/frmAnalysis.h"
#include "app/windows/frmCorvane.h"
#include "input/windows/frmPoint.h"
#include "input/windows/frmUDL.h"
#include "results/windows/frmOptions.h"
#include "support/harness.h"

#include <QAction>
#include <QtTest>

using namespace corvane;

namespace {
std::string joints(const QStringList& types) {
    std::string text;
    for (int i = 0; i < types.size(); ++i)
        text += std::to_string(i + 1) + "," + types[i].toStdString() + ",\"None\"\r\n";
    return text;
}

// The lines differ only in their number, because the member check is exercised here by count
// alone. A count of 0 gives an empty file.
std::string members(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += std::to_string(i) + ",200,0.001,4,\"None\"\r\n";
    return text;
}
} // namespace

class ChecksTest : public QObject {
    Q_OBJECT
private slots:
    // The rows turn on members being one fewer than joints. With 3 joints, 1 member asks for more
    // members and 3 members ask for more joints. Zero of both also asks for more joints, since 0
    // is not one more than 0.
    void analyseShowsEveryMessageAndStops_data() {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<int>("memberCount");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("both files empty")
            << QStringList{} << 0
            << QStringList{"You can't have 0 number of joint!",
                           " Please provide more Joints as Total Joints are less than Total "
                           "Members."};
        // The single joint is both first and last, so both position messages appear. No member
        // message follows, because 0 members is one fewer than 1 joint.
        QTest::newRow("one continuous joint")
            << QStringList{"Continuous"} << 0
            << QStringList{"You can't have 1 number of joint!",
                           "You shouldn't start with a Continuous Joint.",
                           "You can't end with a Continuous Joint"};
        QTest::newRow("joint and member problems together")
            << QStringList{"Cantilever", "Pin Jointed", "Fixed"} << 1
            << QStringList{"You can't have a Cantilever with a Pin Jointed structure. As the "
                           "structure would collapse instantly.",
                           "You can't have a Fix Joint, Cantilever Joint or Pin Joint in a "
                           "continuous position of the beam.",
                           "Please provide more Members as Total Joints are more than Total "
                           "Members."};
        QTest::newRow("only the member count")
            << QStringList{"Fixed", "Continuous", "Fixed"} << 3
            << QStringList{" Please provide more Joints as Total Joints are less than Total "
                           "Members."};
    }
    void analyseShowsEveryMessageAndStops() {
        QFETCH(QStringList, types);
        QFETCH(int, memberCount);
        QFETCH(QStringList, expected);
        test::Harness h;
        h.write("Joint.txt", joints(types));
        h.write("Member.txt", members(memberCount));
        h.write("Point.txt", "1,2,10,\"None\"\r\n");
        // The result files get recognisable old contents before the snapshot is taken, so that a
        // run which went on to write results would change the comparison below.
        h.write("CV.txt", "last run");
        h.write("BM.txt", "last stations\r\n");
        const auto before = h.snapshot();

        h.main().mnuAnalyse->trigger();
        auto* analysis = h.forms->loadedOrNull<analysis::frmAnalysis>();
        QVERIFY(analysis);
        // The text box and the progress bar start from values the stopped run must treat
        // differently: the text has to survive, while the bar has to go from 100 back to 0.
        analysis->txtCVResults->setPlainText("shown before");
        analysis->PBAnalysis->setValue(100);
        QTest::mouseClick(analysis->cmdAnalyse, Qt::LeftButton);

        QCOMPARE(h.messages.texts(), expected);
        for (const auto& m : h.messages.shown) {
            QCOMPARE(m.title, QString("Joint Error"));
            QCOMPARE(m.style, 48);
        }
        // The run stopped after both checks: nothing written, nothing refilled or read.
        QVERIFY(h.snapshot() == before);
        QCOMPARE(analysis->txtCVResults->toPlainText(), QString("shown before"));
        QCOMPARE(analysis->PBAnalysis->value(), 0);
        // These lookups must not use the plain accessors such as frmPoint(), which create a window
        // when it is missing and would hide whether the run had loaded it.
        QVERIFY(!h.forms->loadedOrNull<input::frmPoint>());
        QVERIFY(!h.forms->loadedOrNull<input::frmUDL>());
        QVERIFY(!h.forms->loadedOrNull<results::frmOptions>());
        // The diagram menus are enabled all the same.
        QVERIFY(h.main().mnuContinuous->isEnabled());
        QVERIFY(h.main().mnuSingle->isEnabled());
    }

    // The flags are passed by reference and start false; three joints with two members leave both
    // untouched. The second half reuses them, so it depends on that first result.
    void checksAloneSetTheirFlagOnlyOnAProblem() {
        test::Harness h;
        h.write("Joint.txt", joints({"Fixed", "Continuous", "Pin Jointed"}));
        h.write("Member.txt", members(2));
        bool joint = false, member = false;
        h.main().CheckJoint(joint);
        h.main().CheckMember(member);
        QVERIFY(!joint && !member);
        QVERIFY(h.messages.shown.empty());

        // Member.txt still holds the two members written above, so replacing only the joints
        // leaves 2 joints against 2 members and trips both checks.
        h.write("Joint.txt", joints({"Cantilever", "Cantilever"}));
        h.main().CheckJoint(joint);
        h.main().CheckMember(member);
        QVERIFY(joint);
        QVERIFY(member);
        QCOMPARE(h.messages.texts(),
                 (QStringList{"You can't have a Cantilever structure with no supports!",
                              " Please provide more Joints as Total Joints are less than Total "
                              "Members."}));
    }

    void mboxSetsTheFlagWhateverTheAnswer() {
        test::Harness h;
        // The prepared answer is Cancel, the one most likely to be taken as a no, and the flag
        // must still be set.
        h.messages.answers = {platform::vbCancel};
        bool flag = false;
        h.main().Mbox("text", 48, "Joint Error", flag);
        QVERIFY(flag);
        QCOMPARE(h.messages.shown.size(), std::size_t(1));
        QCOMPARE(h.messages.shown[0].style, 48);
    }
};

QTEST_MAIN(ChecksTest)
#include "checks_test.moc"
