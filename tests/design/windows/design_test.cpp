// The beam-dimension editor, the design run through it, the settings and the two tables, driven
// as a user drives them.
#include "analysis/windows/frmAnalysis.h"
#include "design/windows/frmBeamDesign.h"
#include "design/windows/frmBeamDimensions.h"
#include "design/windows/frmMisc.h"
#include "design/windows/frmShearResistance.h"
#include "design/windows/frmSteelArea.h"
#include "design/windows/resultslist.h"
#include "input/windows/frmMembers.h"
#include "input/windows/inputtest.h"
#include "platform/listview.h"
#include "platform/twips.h"
#include "results/windows/frmOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>

#include <functional>

using namespace corvane;
using design::frmBeamDesign;
using design::frmBeamDimensions;

namespace {

// The fourth field is the member's length in metres. Add puts it into a new record as L, which is
// why the records of member 1 end in ",6".
const std::string OneMember = " 1,205,0.5,6,\"None\"\r\n";
// The second length is written .5 on purpose: the records made from it must read 0.5, as
// editorSteps expects.
const std::string TwoMembers = " 1,205,0.5,6,\"None\"\r\n 2,205,0.5,.5,\"None\"\r\n";
// Three joints are the ends of two spans in a row. ThreeMembers is used with this same list too,
// but only in tests that never press Design.
const std::string ContinuousJoints =
    "1,Continuous,\"None\"\r\n2,Continuous,\"None\"\r\n3,Continuous,\"None\"\r\n";
const char* Example =
    " 1, 0, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, .552, .554, 1R 6- 102, 13, "
    "23,Shear OK Def. OK";
// Compared letter for letter: some tests want it at the end of a line, and
// aProjectWithoutEAndWithStrongLinks wants it in no line at all.
const char* Manual = "Please Provide Manual Calculation";

// A station file of one member: the first station as given, eleven more like the example's.
std::string stations(int members, const std::string& first) {
    std::string bm;
    for (int m = 1; m <= members; ++m) {
        bm += "Span " + std::to_string(m) + " \r\n" + first + "\r\n";
        // Twelve lines a member belong to the sections setting a new harness starts with, under
        // which the section box lists 12 entries. With another count Design refuses the stations,
        // as stationsOutOfStepAreRefused shows.
        for (int s = 2; s <= 12; ++s)
            bm += "5.00E-01,1.50E+02,-1.00E+02\r\n";
    }
    return bm;
}

// The order matters: the member box and the record list are filled when the window opens, so
// Member.txt and Joint.txt are written before the menu is triggered, and a BeamDim.txt must be
// written before calling this. BM.txt can be replaced later, since each Design takes the stations
// as they are then.
frmBeamDimensions& open(test::Harness& h, const std::string& members = OneMember) {
    h.write("Member.txt", members);
    h.write("Joint.txt", ContinuousJoints);
    test::activate(h);
    h.main().mnuDimensions->trigger();
    return h.forms->frmBeamDimensions();
}

// The defaults are the worked example's section. A test gives only the leading values it changes,
// and they are taken by position: {"250"} changes b alone, while {"300", "500", "abc"} reaches d.
// A field put in between would shift the values of every such list.
struct Boxes {
    QString b = "300", h = "500", d = "450", fcu = "30", fy = "460", E = "200000", fyv = "250";
};

// The member, the section and the mode stay as they are, so a test sets those itself, and a later
// Add can use the typed values again without another call.
void typeBoxes(frmBeamDimensions& w, const Boxes& x) {
    test::typeInto(w.txtBreadth, x.b);
    test::typeInto(w.txtDepth, x.h);
    test::typeInto(w.txtEffDepth, x.d);
    test::typeInto(w.txtfcu, x.fcu);
    test::typeInto(w.txtfy, x.fy);
    test::typeInto(w.txtYM, x.E);
    test::typeInto(w.txtfyv, x.fyv);
}

// Members count from 1 and the box's entries from 0. The mode is not set here: the helper relies
// on the window opening with optUniform checked, so after a switch to varying sizes it would not
// add a whole member.
void addUniform(frmBeamDimensions& w, int member, const Boxes& x = {}) {
    w.cboMember->setCurrentIndex(member - 1);
    typeBoxes(w, x);
    QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
}

// What comes back does not tell whether Design ran or refused. Tests that expect a refusal
// therefore look at the messages, at DResult.txt and at loadedOrNull as well.
frmBeamDesign& runDesign(test::Harness& h, frmBeamDimensions& w) {
    QTest::mouseClick(w.cmdDesign, Qt::LeftButton);
    return h.forms->frmBeamDesign();
}

// The results list's rows as the user sees them, columns joined by "|".
QStringList rows(const design::ResultsList* list) {
    // Empty cells are kept in the joined text, so splitting a row at "|" gives the column numbers
    // again. A failed shear leaves column 10 empty, and the note must still be found in column 13.
    QStringList result;
    for (int r = 0; r < list->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < list->model()->columnCount(); ++c)
            cells << list->model()->index(r, c).data().toString();
        result << cells.join('|');
    }
    return result;
}

QString heading(const design::ResultsList* list, int column) {
    return list->model()->headerData(column, Qt::Horizontal).toString();
}

// SkipEmptyParts drops the piece after the last CR LF, so the size is the number of results: 12 a
// member at the starting setting. It would also hide an empty line, which is why some tests
// compare the raw file as well.
QStringList resultLines(const test::Harness& h) {
    return QString::fromLatin1(h.read("DResult.txt")).split("\r\n", Qt::SkipEmptyParts);
}

// The input files of the two-span example: pinned ends, 20 kN/m on two 6 m spans.
void writeExample(test::Harness& h) {
    // Only the input files are copied. The example has no stations yet, so analyse() has to run
    // before Design has anything to work on.
    for (const char* f : {"Joint.txt", "Member.txt", "Point.txt", "UDL.txt"})
        h.write(f, test::Harness::fixture(std::string("app/example1/") + f));
}

// The menu only opens the analysis window; the button in it does the work. It must be called again
// after the beam or the sections setting changes, or Design finds stations that do not match.
void analyse(test::Harness& h) {
    h.main().mnuAnalyse->trigger();
    QTest::mouseClick(h.forms->frmAnalysis().cmdAnalyse, Qt::LeftButton);
}

// Uniform records of the worked example's section for sections 1 ... 12 of member m.
std::string uniformRecords(int m, const std::string& E, const std::string& fyv) {
    // E and fyv go in as text, so a record can hold what the boxes would not leave standing, such
    // as fyv 2500, or an empty E. L is 6 for whichever member is asked for.
    std::string records;
    for (int s = 1; s <= 12; ++s)
        records += " " + std::to_string(m) + ", " + std::to_string(s) + ",300,500,450,30,460," + E +
                   "," + fyv + ",6\r\n";
    return records;
}

// A BeamDim.txt's records without their blanks, sorted.
QStringList sortedRecords(const std::string& text) {
    // Both steps take away what copying and reordering may change: copied records lose their
    // blanks, and their places can move. The order is that of text, "1,10" before "1,2", so the
    // result serves to compare two files and not to check their order.
    QStringList records = QString::fromLatin1(text).remove(' ').split("\r\n", Qt::SkipEmptyParts);
    records.sort();
    return records;
}

// Three members of 6, 0.5 and 12 m.
const std::string ThreeMembers =
    " 1,205,0.5,6,\"None\"\r\n 2,205,0.5,.5,\"None\"\r\n 3,205,0.5,12,\"None\"\r\n";

// The list's rows as member:section, in the order shown.
QString shownSections(platform::ListView* list) {
    // The first column reads "Member  1": mid(6) cuts off the word, and trimming leaves the number
    // whatever blanks come before it. A row for member 1, section 12 gives "1:12".
    QStringList shown;
    for (int r = 0; r < list->rowCount(); ++r)
        shown << QString::number(list->rowText(r).mid(6).trimmed().toInt()) + ":" +
                     list->rowText(r, 1);
    return shown.join(' ');
}

// N is taken as text because the message repeats what was typed, and 99999999999 would not fit a
// 32-bit int.
QString tooManySections(const char* N) {
    return QString("The beam cannot be divided into so many sections (Divide Beam To ") + N +
           " Sections). Please correct it in the Plotting Options before analysing.";
}

} // namespace

// Each slot, and within the tables each case, makes its own harness, so files, messages, settings
// and the modified mark start afresh and the tests can run in any order.
class DesignTest : public QObject {
    Q_OBJECT
private slots:
    // Follows one member the whole way: boxes to BeamDim.txt, that file and BM.txt to DResult.txt,
    // and DResult.txt to the results list. The later tests change one thing at a time against the
    // line found here.
    void workedExampleThroughTheWindow() {
        test::Harness h;
        h.write("BM.txt", stations(1, "0.00E+00,1.50E+02,-1.00E+02"));
        auto& w = open(h);
        QCOMPARE(w.windowTitle(), QString("Beam Dimensions"));
        QCOMPARE(w.cboMember->count(), 1);
        QCOMPARE(w.cboMember->itemText(0), QString("Member 1"));
        // No member is chosen at the opening. Add is not stopped by that:
        // uniformAddWritesTheFileAsOneByOne shows it writing member 0 with L 0.
        QCOMPARE(w.cboMember->currentIndex(), -1);
        QCOMPARE(w.cboSection->count(), 12);
        QCOMPARE(w.cboSection->itemText(11), QString("12"));
        QVERIFY(!w.cboSection->isEnabled());
        QVERIFY(w.optUniform->isChecked());
        QCOMPARE(w.Label1->text(), QString("Assume All members & sects are inputed"));
        addUniform(w, 1);
        // Uniform size: twelve records of member 1, sections 1 to 12, the same L.
        const QStringList records =
            QString::fromLatin1(h.read("BeamDim.txt")).split("\r\n", Qt::SkipEmptyParts);
        // The last record still has its blanks and the first has none, which is the text that
        // adding the twelve one after another would leave.
        QCOMPARE(records.size(), 12);
        QCOMPARE(records.last(), QString(" 1, 12,300,500,450,30,460,200000,250,6"));
        QCOMPARE(records.first(), QString("1,1,300,500,450,30,460,200000,250,6"));
        QCOMPARE(w.ListView1->rowCount(), 12);
        QCOMPARE(w.ListView1->rowText(0), QString("Member  1"));
        QCOMPARE(h.session->ProjectModified, 1);

        // Add has just set the mark. It is cleared here so that the check after the run can show
        // that Design alone does not mark the project as changed.
        h.session->ProjectModified = 0;
        auto& r = runDesign(h, w);
        QCOMPARE(r.windowTitle(), QString("Beam Design"));
        const QStringList lines = resultLines(h);
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines.first(), QString(Example));
        // Raw bytes this time, since resultLines takes the line ends away: the two extra
        // characters are the CR LF after the first result.
        QVERIFY(h.read("DResult.txt").substr(0, std::string(Example).size() + 2) ==
                std::string(Example) + "\r\n");
        QCOMPARE(r.ListView1->rowCount(), 12);
        // The list drops the blank in front of each value except the first, so the row starts with
        // " 1" but goes on with "0" and "927".
        QCOMPARE(rows(r.ListView1).first(),
                 QString(" 1|0|927|270|981|402|5400|2Y 25 &   2Y 16|.552|.554|1R 6- 102|13|23|"
                         "Shear OK Def. OK"));
        QCOMPARE(heading(r.ListView1, 4), QString("As prov"));
        QCOMPARE(heading(r.ListView1, 5), QString("As'prov"));
        QCOMPARE(h.session->ProjectModified, 0);
        // The settings window was never opened: reading it made it with its designed values.
        auto* misc = h.forms->loadedOrNull<design::frmMisc>();
        // loadedOrNull makes no window, so a result here proves that Design loaded the settings
        // itself. Calling frmMisc() instead would make the check pass whatever Design did.
        QVERIFY(misc);
        QCOMPARE(misc->txtCover->text(), QString("25"));
        QVERIFY(misc->chkrestrict->isChecked());
        test::shoot(&h.main(), "design-results");
    }

    // V 650 kN gives v = 650000 / (300 x 450) = 4.81 N/mm², just over 0.87 x sqrt(30) = 4.77,
    // while the other eleven stations pass. One failed station is thus enough for the caption.
    void failedShearCaptionAndItsReset() {
        test::Harness h;
        h.write("BM.txt", stations(1, "0.00E+00,1.50E+02,-6.50E+02"));
        auto& w = open(h);
        addUniform(w, 1);
        auto* r = &runDesign(h, w);
        QCOMPARE(r->windowTitle(), QString("Please Increase bv or d of beam."));
        // The caption is checked on the window and on its frame, since the user reads the frame's
        // title and the two could come apart.
        QCOMPARE(r->frame()->windowTitle(), QString("Please Increase bv or d of beam."));
        const QStringList first = rows(r->ListView1).first().split('|');
        QCOMPARE(first[13], QString("Shear Failed! Def. OK"));
        // A failed section gets no links: required and provided Asv/sv are both 0 and the link
        // text is empty, so nothing from a section before it may be left over.
        QCOMPARE(first[8], QString("0"));
        QCOMPARE(first[9], QString("0"));
        QCOMPARE(first[10], QString());
        // The next section passed with its own links.
        QCOMPARE(rows(r->ListView1)[1].split('|')[10], QString("1R 6- 102"));
        // A run without a failure starts and stays with the designed caption.
        h.write("BM.txt", stations(1, "0.00E+00,1.50E+02,-1.00E+02"));
        // The second run must undo the first: the caption goes back, and the twelve rows replace
        // the old ones. Rows added to the old ones would make 24.
        r = &runDesign(h, w);
        QCOMPARE(r->windowTitle(), QString("Beam Design"));
        QCOMPARE(r->frame()->windowTitle(), QString("Beam Design"));
        QCOMPARE(resultLines(h).first(), QString(Example));
        QCOMPARE(r->ListView1->rowCount(), 12);
    }

    // Each case spoils one input and expects the same three things: the run ends soon, the file
    // and the list still have their twelve rows, and the first line carries the note with no
    // broken number in it.
    void badInputsGetTheirNoteQuickly() {
        struct Bad {
            const char* name;
            Boxes boxes;
            std::string bm;
            const char* cover;
            int member; // chosen member; 0: none added
            const char* note;
        };
        const std::string example = stations(1, "0.00E+00,1.50E+02,-1.00E+02");
        // The numbers behind two cases: with d 130 the greatest link spacing is 0.75 x 130 = 97.5
        // mm, under the least of 100. And 1E+306 kNm is 1E+312 N mm, past the largest double of
        // about 1.8E+308, so a moment that reads as a finite number can still overflow on the way.
        const Bad cases[] = {
            {"breadth zero", {"0"}, example, "25", 1, Manual},
            {"effective depth not a number", {"300", "500", "abc"}, example, "25", 1, Manual},
            {"fcu empty", {"300", "500", "450", ""}, example, "25", 1, Manual},
            {"fy zero", {"300", "500", "450", "30", "0"}, example, "25", 1, Manual},
            {"fyv zero",
             {"300", "500", "450", "30", "460", "200000", "0"},
             example,
             "25",
             1,
             Manual},
            {"no dimensions entered", {}, example, "25", 0, Manual},
            // 0.75 d below 100 mm: no link spacing to try.
            {"shallow section", {"300", "200", "130"}, example, "25", 1, Manual},
            // d' = 262.5 lies below the neutral axis (223 mm) of the M 400 section.
            {"cover beyond the neutral axis",
             {},
             stations(1, "0.00E+00,4.00E+02,-1.00E+02"),
             "250",
             1,
             Manual},
            {"moment beyond any number",
             {},
             stations(1, "0.00E+00,1E+306,-1.00E+02"),
             "25",
             1,
             Manual},
        };
        for (const Bad& c : cases) {
            test::Harness h;
            h.write("BM.txt", c.bm);
            auto& w = open(h);
            // Set before Design, which takes the cover from this window at each run. The text goes
            // straight into the box, so the window need not be shown or closed with OK.
            h.forms->frmMisc().txtCover->setText(c.cover);
            // Member 0 leaves BeamDim.txt without records, so Design finds no dimensions for the
            // member and still has to write a line for every station.
            if (c.member)
                addUniform(w, c.member, c.boxes);
            // The clock starts after the typing, so it times the design alone. The limit is
            // generous for a slow machine and there to catch a search that runs on when no answer
            // exists.
            QElapsedTimer clock;
            clock.start();
            auto& r = runDesign(h, w);
            QVERIFY2(clock.elapsed() < 5000, c.name);
            const QStringList lines = resultLines(h);
            QVERIFY2(lines.size() == 12, c.name);
            QVERIFY2(r.ListView1->rowCount() == 12, c.name);
            // The comma before the note makes it the whole last field, so a line that ends in
            // "Shear Failed! Please Provide Manual Calculation" would not pass.
            QVERIFY2(lines.first().endsWith(QString(",") + c.note), c.name);
            QVERIFY2(!lines.join("").contains("NaN") && !lines.join("").contains("Infinity"),
                     c.name);
            // The member number and the station's x stay.
            QVERIFY2(lines.first().startsWith(" 1, 0,"), c.name);
        }
    }

    // Two notes meet in one line here: the failed shear has to stay in front of the request for a
    // manual calculation. The steel areas and bars are kept, and only the two deflection figures
    // become 0.
    void longCantileverKeepsAFailedShear() {
        test::Harness h;
        // The files are written here and not through open(), which would put its continuous joints
        // in place of the fixed end and the cantilever.
        h.write("BM.txt", stations(1, "0.00E+00,1.50E+02,-6.50E+02"));
        h.write("Member.txt", " 1,205,0.5,12,\"None\"\r\n");
        h.write("Joint.txt", "1,Fixed,\"None\"\r\n2,Cantilever,\"None\"\r\n");
        test::activate(h);
        h.main().mnuDimensions->trigger();
        auto& w = h.forms->frmBeamDimensions();
        addUniform(w, 1);
        runDesign(h, w);
        const QStringList lines = resultLines(h);
        QCOMPARE(lines[0], QString(" 1, 0, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, 0, 0,, 0, "
                                   "0,Shear Failed! Please Provide Manual Calculation"));
        // The second station passes in shear and keeps its links, so the request for a manual
        // calculation comes from the 12 m cantilever and not from the shear.
        QVERIFY(lines[1].endsWith(", .552, .554, 1R 6- 102, 0, 0,Please Provide Manual "
                                  "Calculation"));
    }

    // The member list is made at the opening; Add for a member removed since says so and writes
    // nothing, in either mode; the members still there go on as before.
    void aMemberRemovedSinceTheWindowOpened() {
        // membersLeft is what Member.txt holds after the window has opened, and chosen is the
        // member picked in the box, counted from 1.
        struct Case {
            const char* name;
            bool varying;
            std::string membersLeft;
            int chosen;
            const char* message;
        };
        const Case cases[] = {
            {"last of two, varying", true, OneMember, 2, "Member 2 is no longer in the beam."},
            {"last of two, uniform", false, OneMember, 2, "Member 2 is no longer in the beam."},
            {"third of three, two left", false, TwoMembers, 3,
             "Member 3 is no longer in the beam."},
            {"every member gone", true, "", 1, "Member 1 is no longer in the beam."},
        };
        // One record that is there beforehand, so that "nothing written" can be told from a file
        // that was emptied or rewritten with other blanks.
        const std::string records = "1,1,300,500,450,30,460,200000,250,6\r\n";
        for (const Case& c : cases) {
            test::Harness h;
            h.write("BM.txt", stations(1, "0.00E+00,1.50E+02,-1.00E+02"));
            h.write("BeamDim.txt", records);
            // Every case opens with three members, so the box can offer members 2 and 3 after they
            // have gone from the file.
            auto& w = open(h, ThreeMembers);
            if (c.varying) {
                QTest::mouseClick(w.optVary, Qt::LeftButton);
                w.cboSection->setCurrentIndex(0);
            }
            // Written behind the open window's back. The box still lists three members, so Add has
            // to look into Member.txt again and cannot go by its own list.
            h.write("Member.txt", c.membersLeft);
            h.session->ProjectModified = 0;
            w.cboMember->setCurrentIndex(c.chosen - 1);
            typeBoxes(w, {});
            QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
            QVERIFY2(h.messages.texts() == QStringList{c.message},
                     qPrintable(QString(c.name) + ": " + h.messages.texts().join('|')));
            // Title and icon of the window's other messages.
            QCOMPARE(h.messages.shown[0].title, QString("Corvane"));
            QCOMPARE(h.messages.shown[0].style, 48);
            QVERIFY2(h.read("BeamDim.txt") == records, c.name);
            // The scratch copy is made when records are inserted. That there is none shows that
            // Add stopped before touching the files, and did not write and then put things back.
            QVERIFY2(!h.exists("BeamDim.tmp"), c.name);
            QVERIFY2(shownSections(w.ListView1) == "1:1", c.name);
            QVERIFY2(h.session->ProjectModified == 0, c.name);
            if (c.membersLeft.empty())
                continue;
            // Member 1 is still there: its records go in as ever.
            w.cboMember->setCurrentIndex(0);
            // The boxes still hold the typed values. One record was there: varying sizes add
            // section 1 alone and make 2, uniform sizes add twelve and make 13, and the message
            // count stays at the one from before.
            QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
            QVERIFY2(h.messages.shown.size() == 1, c.name);
            QVERIFY2(w.ListView1->rowCount() == (c.varying ? 2 : 13), c.name);
            QVERIFY2(h.read("BeamDim.txt").find(",6\r\n") != std::string::npos, c.name);
        }
    }

    // Stations that are not this beam's at this sections setting: Design says so and writes
    // nothing; the last results stay in the file and in sight.
    void stationsOutOfStepAreRefused() {
        // change runs after a first good design, so each case has results in the file and in the
        // list that the refused run could spoil.
        struct Case {
            const char* name;
            std::function<void(test::Harness&)> change;
        } cases[] = {
            {"sections setting changed since the analysis",
             [](test::Harness& h) {
                 // A setting of 102 asks for far more stations than the twelve a member that
                 // BM.txt has. Neither the stations nor the members change, so the setting alone
                 // must bring the refusal.
                 h.main().mnuOptions->trigger();
                 test::typeInto(h.forms->frmOptions().txtDivision, "102");
             }},
            {"member removed since the analysis",
             [](test::Harness& h) {
                 // Removed through the members window as a user would do it, leaving two blocks of
                 // stations for one member. A QCOMPARE that fails in this lambda returns from the
                 // lambda only, so the test is marked as failed but runs on.
                 h.main().mnuMembers->trigger();
                 input::frmMembers& members = h.forms->frmMembers();
                 for (int r = 0; r < members.ListView1->rowCount(); ++r)
                     if (members.ListView1->rowText(r) == "Member  2")
                         test::clickRow(members.ListView1, r);
                 QTest::mouseClick(members.cmdRemove, Qt::LeftButton);
                 QCOMPARE(h.read("Member.txt"), std::string(" 1,205,0.5,6,\"None\"\r\n"));
             }},
            {"member added since the analysis",
             [](test::Harness& h) {
                 // The opposite of the case before: three members and stations for two.
                 h.write("Member.txt", TwoMembers + " 3,205,0.5,4,\"None\"\r\n");
             }},
            {"no analysis since the stations were emptied",
             [](test::Harness& h) { h.write("BM.txt", ""); }},
        };
        for (const Case& c : cases) {
            test::Harness h;
            // Two blocks of stations for two members, so that the first run is accepted and each
            // case breaks the match in its own way.
            h.write("BM.txt", stations(2, "0.00E+00,1.50E+02,-1.00E+02"));
            auto& w = open(h, TwoMembers);
            addUniform(w, 1);
            addUniform(w, 2);
            auto& r = runDesign(h, w);
            QVERIFY2(h.messages.shown.empty(), c.name);
            const std::string results = h.read("DResult.txt");
            QCOMPARE(resultLines(h).size(), 24);
            const QStringList shown = rows(r.ListView1);
            QCOMPARE(shown.size(), 24);

            c.change(h);
            // Clicked directly, as the window r refers to is the one that must stay: asking for
            // the results window here could hide that the refused run had closed it.
            QTest::mouseClick(w.cmdDesign, Qt::LeftButton);
            QVERIFY2(h.messages.texts() ==
                         QStringList{"The analysis results do not match the beam. Please analyse "
                                     "the beam first."},
                     c.name);
            QCOMPARE(h.messages.shown[0].title, QString("Corvane"));
            QCOMPARE(h.messages.shown[0].style, 48);
            QVERIFY2(h.read("DResult.txt") == results, c.name);
            // The same window as before, not a new one with the same rows.
            QVERIFY2(h.forms->loadedOrNull<frmBeamDesign>() == &r, c.name);
            QVERIFY2(rows(r.ListView1) == shown, c.name);
            QCOMPARE(r.windowTitle(), QString("Beam Design"));
        }
    }

    // A project from elsewhere: E left empty for member 1, fyv 2500 for member 2.
    void aProjectWithoutEAndWithStrongLinks() {
        test::Harness h;
        writeExample(h);
        // The file is written directly because the window would not let fyv 2500 through: it turns
        // anything above 460 into 460 when typed. Records from a project skip that step, so Design
        // has to apply the limit itself.
        h.write("BeamDim.txt", uniformRecords(1, "", "250") + uniformRecords(2, "200000", "2500"));
        test::activate(h);
        QTemporaryDir projects;
        const QString path = projects.filePath("other.CV");
        // The answer is queued before the menu is triggered, because the dialog asks for it while
        // the trigger is still running. Each dialog needs its own, so the path is pushed once for
        // saving and once for opening.
        h.dialogs.answers.push_back(path);
        h.main().mnuSaveAs->trigger();
        // New empties the working files in between, so what Design reads afterwards has come out
        // of the saved project.
        h.main().mnuNew->trigger();
        h.dialogs.answers.push_back(path);
        h.main().mnuOpen->trigger();
        analyse(h);
        h.main().mnuDimensions->trigger();
        auto& w = h.forms->frmBeamDimensions();
        QCOMPARE(w.ListView1->rowCount(), 24);
        auto& r = runDesign(h, w);
        QCOMPARE(r.windowTitle(), QString("Beam Design"));
        const QStringList lines = resultLines(h);
        QCOMPARE(lines.size(), 24);
        // An empty E must not count as a bad input like fcu or fy, which do lead to this note. The
        // joined lines are printed on failure to show which section asked for it.
        QVERIFY2(!lines.join('\n').contains(Manual), qPrintable(lines.join('\n')));
        // Over the middle support, 90 kNm hogging and 75 kN: without E the line the section
        // gives with E = 200000 (z capped at 405, As = 555.3 at the top, 270 at the bottom;
        // fs = 193.0, MFt = 1.544, MFc = 1.134: 16 x 1.751 = 28.0).
        QCOMPARE(lines[11], QString(" 1, 6, 270, 555, 402, 628, 5400, 2Y 16 &   2Y 20, .552, "
                                    ".554, 1R 6- 102, 13, 28,Shear OK Def. OK"));
        // The same section of member 2 with fyv taken as 460: v = 0.556, pt = 0.298, vc =
        // 0.436, minimum links 0.4 x 300 / (0.87 x 460) = 0.2999; one 6 mm link gives 56.55 / s,
        // more than that below s = 188.6: 188 mm, 0.3008.
        QCOMPARE(lines[12], QString(" 2, 0, 270, 555, 402, 628, 5400, 2Y 16 &   2Y 20, .3, .301, "
                                    "1Y 6- 188, 13, 28,Shear OK Def. OK"));
        QCOMPARE(h.messages.texts(), QStringList());
    }

    // A sections setting typed after the analysis that the analysis itself would refuse.
    void tooManySectionsAreRefused() {
        // The first number still fits a 32-bit int and the second does not (the largest is
        // 2147483647), so the refusal must hold both for a value that can be counted with and for
        // one that would overflow.
        for (const char* N : {"10000000", "99999999999"}) {
            test::Harness h;
            writeExample(h);
            test::activate(h);
            analyse(h);
            h.main().mnuDimensions->trigger();
            auto* w = &h.forms->frmBeamDimensions();
            addUniform(*w, 1);
            addUniform(*w, 2);
            auto& r = runDesign(h, *w);
            // Copies of both files, since Design and Add write different ones and each must be
            // left alone.
            const std::string results = h.read("DResult.txt");
            const std::string records = h.read("BeamDim.txt");
            QCOMPARE(r.ListView1->rowCount(), 24);

            h.main().mnuOptions->trigger();
            test::typeInto(h.forms->frmOptions().txtDivision, N);
            // The options box takes the number without a word; the refusal comes from the windows
            // that use it.
            QCOMPARE(h.forms->frmOptions().txtDivision->text(), QString(N));
            QVERIFY(h.messages.shown.empty());

            // Design and Add in the window opened before: refused, nothing written, the last
            // results still in sight.
            QTest::mouseClick(w->cmdDesign, Qt::LeftButton);
            QCOMPARE(h.messages.texts(), QStringList{tooManySections(N)});
            QCOMPARE(h.messages.shown[0].title, QString("Corvane"));
            QCOMPARE(h.messages.shown[0].style, 48);
            QVERIFY(h.read("DResult.txt") == results);
            QCOMPARE(h.forms->loadedOrNull<frmBeamDesign>(), &r);
            QCOMPARE(r.ListView1->rowCount(), 24);
            QCOMPARE(r.windowTitle(), QString("Beam Design"));
            // The boxes still hold member 2's values and the mode is uniform, so without the
            // refusal this Add would try to write a record for each of the sections asked for.
            QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
            QCOMPARE(h.messages.texts().size(), 2);
            QVERIFY(h.read("BeamDim.txt") == records);
            QCOMPARE(w->ListView1->rowCount(), 24);

            // Opened again: the message before the sections are listed; the records and the
            // members are still shown.
            h.forms->unload(*w);
            h.main().mnuDimensions->trigger();
            w = &h.forms->frmBeamDimensions();
            // Opening adds the third message, after those of Design and Add. It comes once
            // although both the section list and the records are set up.
            QCOMPARE(h.messages.texts().size(), 3);
            QCOMPARE(h.messages.texts().last(), tooManySections(N));
            QCOMPARE(w->cboSection->count(), 0);
            QCOMPARE(w->cboMember->count(), 2);
            QCOMPARE(w->ListView1->rowCount(), 24);
            runDesign(h, *w);
            // Four in all: Design, Add, the opening, and Design again in the new window.
            QCOMPARE(h.messages.texts().size(), 4);
            QVERIFY(h.read("DResult.txt") == results);
            QCOMPARE(r.ListView1->rowCount(), 24);
            test::shoot(&h.main(), QString("too-many-sections-") + N);

            // Corrected, the window goes on: the section list is made at the next Add, and
            // varying sizes keep every record although none was listed at the opening.
            test::typeInto(h.forms->frmOptions().txtDivision, "10");
            w->optVary->click();
            // Only the member is chosen. The section list was empty until now, so no section is
            // selected when Add is pressed.
            w->cboMember->setCurrentIndex(0);
            QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
            QCOMPARE(w->cboSection->count(), 12);
            // Neither a record more nor one less: the order and the blanks may change, the records
            // may not.
            QCOMPARE(sortedRecords(h.read("BeamDim.txt")), sortedRecords(records));
            runDesign(h, *w);
            // Still the four from before, so with a setting of 10 neither Add nor Design has
            // anything left to complain about.
            QCOMPARE(h.messages.texts().size(), 4);
            QCOMPARE(resultLines(h).size(), 24);
        }
    }

    // The Remove and Add of a window just opened work on the first row of the sorted list.
    void firstRowCountsAsSelected() {
        // File order: member 2, then member 1's sections 1 and 2; sorted, member 1 comes first.
        const std::string A = " 2, 1,300,500,450,30,460,200000,250,.5";
        const std::string B = " 1, 1,300,500,450,30,460,200000,250,6";
        const std::string C = " 1, 2,300,500,450,30,460,200000,250,6";
        for (bool add : {false, true}) {
            test::Harness h;
            h.write("BeamDim.txt", A + "\r\n" + B + "\r\n" + C + "\r\n");
            auto& w = open(h, TwoMembers);
            // Checked in three ways because they can differ: the list's own idea of the selected
            // row, the highlight the user sees, and the current item from which the arrow keys
            // move.
            QCOMPARE(w.ListView1->selectedRow(), 0);
            QVERIFY(w.ListView1->topLevelItem(0)->isSelected());
            QCOMPARE(w.ListView1->currentItem(), w.ListView1->topLevelItem(0));
            // The tag is the record's place in the file, counted from 1. The first row is B, the
            // second record; removing by row number would take A instead.
            QCOMPARE(w.ListView1->rowTag(0), 2);
            QVERIFY(w.cmdRemove->isEnabled());
            if (!add) {
                test::shoot(&w, "beam-dimensions-opened");
                QTest::mouseClick(w.cmdRemove, Qt::LeftButton);
                // The others are copied as read.
                QCOMPARE(h.read("BeamDim.txt"),
                         std::string("2,1,300,500,450,30,460,200000,250,.5\r\n"
                                     "1,2,300,500,450,30,460,200000,250,6\r\n"));
                continue;
            }
            // Breadth 250 tells the new records from the old ones, which have 300, though members
            // and sections coincide.
            addUniform(w, 1, {"250"});
            // The first new record goes directly after the first row's record; each later one
            // after the record of the last row then selected (member 2's), as in every list
            // window.
            QStringList expected{QString::fromStdString(A)};
            const auto added = [](int k) {
                return QString(" 1, %1,250,500,450,30,460,200000,250,6").arg(k);
            };
            // Section 1 goes in after B, the first row's record. From then on the last row is
            // selected, and that is A, the record of member 2. Section 2 goes in directly after A,
            // section 3 directly after A again and so before section 2, and so on up to 12. That
            // is why these stand in falling order.
            for (int k = 12; k >= 2; --k)
                expected << added(k);
            expected << QString::fromStdString(B) << added(1) << QString::fromStdString(C);
            QStringList file =
                QString::fromLatin1(h.read("BeamDim.txt")).split("\r\n", Qt::SkipEmptyParts);
            // Three old records and twelve new ones.
            QCOMPARE(file.size(), 15);
            // Copied records lose their leading blanks; the newest one keeps them.
            for (QString& line : file)
                line.remove(' ');
            for (QString& line : expected)
                line.remove(' ');
            QCOMPARE(file, expected);
        }
    }

    // With N = 1 each Uniform Add writes three records, each as Adding it alone would: the first
    // directly after the selected row's record, every later one after the record of the list's
    // last row, which is then selected; copied records lose their blanks, the newest keeps them.
    void uniformAddWritesTheFileAsOneByOne() {
        // The records as they look once copied, without blanks. The last values are the lengths in
        // ThreeMembers: 6 for member 1, 0.5 for member 2 and 12 for member 3.
        const std::string A = "1,1,300,500,450,30,460,200000,250,6\r\n";
        const std::string B = "1,2,300,500,450,30,460,200000,250,6\r\n";
        const std::string C = "1,3,300,500,450,30,460,200000,250,6\r\n";
        const std::string D = "3,1,300,500,450,30,460,200000,250,12\r\n";
        const std::string E = "2,1,300,500,450,30,460,200000,250,0.5\r\n";
        // Before the Add: the first row, selected at the opening; a row clicked; the selection
        // taken away with a Ctrl+click; or the last row, selected by the Adds before.
        enum Selection { FirstRow, ClickedRow, NoRow, LastRow };
        // row is the selection the case assumes before the Add and is checked before going on;
        // after is the exact file, and shown is the list as section numbers by member.
        struct Case {
            const char* name;
            std::string before;
            Selection selection;
            int row;    // the row selected before the Add; -1: none
            int member; // 0: none chosen
            Boxes boxes;
            bool varyingFirst; // sections 3 and 1 of member 1 entered as varying sizes first
            std::string after;
            const char* shown;
        };
        // Traced for A, D, B and member 2: 2/1 goes in after A. The last row is then D, member 3,
        // so 2/2 goes in after D, and 2/3 after D too, pushing 2/2 down. The list sorts by member
        // and keeps the file's order within one, hence 2:1 2:3 2:2. When the new member has the
        // greatest row text, each new record is itself the last row and the order stays 1, 2, 3.
        const Case cases[] = {
            {"empty file",
             "",
             FirstRow,
             -1,
             2,
             {},
             false,
             "2,1,300,500,450,30,460,200000,250,0.5\r\n"
             "2,2,300,500,450,30,460,200000,250,0.5\r\n"
             " 2, 3,300,500,450,30,460,200000,250,0.5\r\n",
             "2:1 2:2 2:3"},
            {"blanks typed around a value stay in the newest record only",
             "",
             FirstRow,
             -1,
             1,
             {" 250 ", "500 ", "450"},
             false,
             "1,1,250,500,450,30,460,200000,250,6\r\n"
             "1,2,250,500,450,30,460,200000,250,6\r\n"
             " 1, 3, 250 ,500 ,450,30,460,200000,250,6\r\n",
             "1:1 1:2 1:3"},
            {"member already there: behind its last record",
             " 1, 1,300,500,450,30,460,200000,250,6\r\n" + B + C,
             FirstRow,
             0,
             1,
             {"250"},
             false,
             A + "1,1,250,500,450,30,460,200000,250,6\r\n" + B + C +
                 "1,2,250,500,450,30,460,200000,250,6\r\n"
                 " 1, 3,250,500,450,30,460,200000,250,6\r\n",
             "1:1 1:1 1:2 1:3 1:2 1:3"},
            {"a greater member after it: the later ones reversed behind that member's record",
             A + D + B,
             FirstRow,
             0,
             2,
             {},
             false,
             A + E + D + " 2, 3,300,500,450,30,460,200000,250,0.5\r\n" +
                 "2,2,300,500,450,30,460,200000,250,0.5\r\n" + B,
             "1:1 1:2 2:1 2:3 2:2 3:1"},
            {"the greatest member after a clicked row: all three there",
             A + E + B,
             ClickedRow,
             2,
             3,
             {},
             false,
             A + E + D + "3,2,300,500,450,30,460,200000,250,12\r\n" +
                 " 3, 3,300,500,450,30,460,200000,250,12\r\n" + B,
             "1:1 1:2 2:1 3:1 3:2 3:3"},
            {"no row selected: at the end",
             E + A,
             NoRow,
             -1,
             2,
             {},
             false,
             E + A + E + "2,2,300,500,450,30,460,200000,250,0.5\r\n" +
                 " 2, 3,300,500,450,30,460,200000,250,0.5\r\n",
             "1:1 2:1 2:1 2:2 2:3"},
            {"no member chosen: member 0 with L 0, reversed behind the last row",
             A,
             FirstRow,
             0,
             0,
             {},
             false,
             A + " 0, 3,300,500,450,30,460,200000,250,0\r\n" +
                 "0,2,300,500,450,30,460,200000,250,0\r\n" +
                 "0,1,300,500,450,30,460,200000,250,0\r\n",
             "0:3 0:2 0:1 1:1"},
            {"uniform sizes after varying ones of the same member",
             "",
             LastRow,
             1,
             1,
             {"250"},
             true,
             A + C + "1,1,250,500,450,30,460,200000,250,6\r\n" +
                 "1,2,250,500,450,30,460,200000,250,6\r\n" +
                 " 1, 3,250,500,450,30,460,200000,250,6\r\n",
             "1:1 1:3 1:1 1:2 1:3"},
        };
        for (const Case& c : cases) {
            // Lets events still waiting from the case before, deferred deletions included, run
            // before the next harness is built.
            QTest::qWait(0);
            test::Harness h;
            h.write("BeamDim.txt", c.before);
            h.write("Member.txt", ThreeMembers);
            h.write("Joint.txt", ContinuousJoints);
            test::activate(h);
            h.main().mnuOptions->trigger();
            // The setting must be typed before the dimensions window opens, as that is when its
            // section list is made. N = 1 gives 1 + 2 = 3 sections, few enough to write every
            // resulting file out by hand.
            test::typeInto(h.forms->frmOptions().txtDivision, "1");
            h.main().mnuDimensions->trigger();
            auto& w = h.forms->frmBeamDimensions();
            if (c.varyingFirst) {
                QTest::mouseClick(w.optVary, Qt::LeftButton);
                // Entered as 3 and then 1, so the expected file, which starts with section 1, also
                // depends on varying sizes being put in order.
                for (int section : {3, 1}) {
                    w.cboMember->setCurrentIndex(0);
                    w.cboSection->setCurrentIndex(section - 1);
                    typeBoxes(w, {});
                    QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
                }
                QTest::mouseClick(w.optUniform, Qt::LeftButton);
                QVERIFY2(w.optUniform->isChecked(), c.name);
            }
            if (c.selection == ClickedRow)
                test::clickRow(w.ListView1, c.row);
            // A Ctrl+click on the selected row takes the selection away. A plain click would only
            // select it again, and Add would go in after that row and not at the end.
            if (c.selection == NoRow)
                QTest::mouseClick(w.ListView1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                  test::rowPoint(w.ListView1, w.ListView1->selectedRow()));
            // The starting point is checked by itself, so a wrong selection is not mistaken for a
            // fault in the Add.
            QVERIFY2(w.ListView1->selectedRow() == c.row, c.name);
            w.cboMember->setCurrentIndex(c.member - 1);
            typeBoxes(w, c.boxes);
            // Made only now, so the filling at the opening and the Adds in varying mode are not
            // counted.
            QSignalSpy filled(w.ListView1->model(), &QAbstractItemModel::rowsInserted);
            QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
            // The list filled once for the whole Add, not once per section.
            QVERIFY2(filled.count() == 1,
                     qPrintable(QString("%1: %2 fills").arg(c.name).arg(filled.count())));
            const std::string file = h.read("BeamDim.txt");
            // The raw bytes are compared, because the blanks are part of what is tested: only the
            // last record written may have them.
            QVERIFY2(file == c.after, qPrintable(QString(c.name) + ":\n" + file.c_str()));
            QVERIFY2(h.read("BeamDim.tmp") == file, c.name);
            QVERIFY2(shownSections(w.ListView1) == c.shown,
                     qPrintable(QString(c.name) + ": " + shownSections(w.ListView1)));
            // The last row is selected so that a following Add goes in after it, yet Remove stays
            // disabled until the user clicks a row. A newly opened window with records is
            // different: its first row is selected and Remove is enabled.
            QVERIFY2(w.ListView1->selectedRow() == w.ListView1->rowCount() - 1, c.name);
            QVERIFY2(!w.cmdRemove->isEnabled(), c.name);
            QVERIFY2(h.messages.shown.empty(), c.name);
        }
    }

    void editorSteps() {
        test::Harness h;
        auto& w = open(h, TwoMembers);
        // Varying size: the file stays ordered by member, then section, whatever the order.
        w.optVary->click();
        QVERIFY(w.cboSection->isEnabled());
        // Each Add comes out of order, within the members and between them, so appending or
        // inserting at the selection would not give the expected file. Even the newest record has
        // no blanks here, as putting the file in order copies every record.
        const int order[][2] = {{2, 3}, {1, 12}, {2, 1}, {1, 1}};
        for (const auto& ms : order) {
            w.cboMember->setCurrentIndex(ms[0] - 1);
            w.cboSection->setCurrentIndex(ms[1] - 1);
            typeBoxes(w, {});
            QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
        }
        QCOMPARE(h.read("BeamDim.txt"), std::string("1,1,300,500,450,30,460,200000,250,6\r\n"
                                                    "1,12,300,500,450,30,460,200000,250,6\r\n"
                                                    "2,1,300,500,450,30,460,200000,250,0.5\r\n"
                                                    "2,3,300,500,450,30,460,200000,250,0.5\r\n"));
        QCOMPARE(test::rows(w.ListView1).first(),
                 QString("Member  1|1|300|500|450|30|460|200000|250|6"));
        // A header click does not sort by another column.
        test::clickHeader(w.ListView1, 1);
        QCOMPARE(test::rows(w.ListView1).first(),
                 QString("Member  1|1|300|500|450|30|460|200000|250|6"));
        w.optUniform->click();
        QVERIFY(!w.cboSection->isEnabled());

        // fyv above 460 becomes 460; 460 and less stay.
        for (const char* typed : {"500", "460", "250"}) {
            // The correction must be in place as soon as the box has been typed into, before any
            // Add. 460 itself is the edge and is left alone.
            test::typeInto(w.txtfyv, typed);
            QCOMPARE(w.txtfyv->text(), QString(std::string(typed) == "500" ? "460" : typed));
        }

        // Commas and double quotes are refused, typed or pasted.
        test::typeInto(w.txtBreadth, "3,0\"0");
        QCOMPARE(w.txtBreadth->text(), QString("300"));
        test::pasteInto(w.txtDepth, "4,50");
        QCOMPARE(w.txtDepth->text(), QString("500"));
        test::pasteInto(w.txtDepth, "4\"5");
        QCOMPARE(w.txtDepth->text(), QString("500"));
        // A plain number can still be pasted and replaces the old text, so the refusals above are
        // due to the characters and not to pasting.
        test::pasteInto(w.txtDepth, "450");
        QCOMPARE(w.txtDepth->text(), QString("450"));

        // Remove marks the project; so does Remove All, which leaves an empty file and no
        // scratch copy.
        h.session->ProjectModified = 0;
        // The click is needed: after an Add the last row is selected but Remove is disabled.
        test::clickRow(w.ListView1, 0);
        QVERIFY(w.cmdRemove->isEnabled());
        QTest::mouseClick(w.cmdRemove, Qt::LeftButton);
        QCOMPARE(w.ListView1->rowCount(), 3);
        QVERIFY(!w.cmdRemove->isEnabled());
        QCOMPARE(h.session->ProjectModified, 1);
        // Cleared again, so that the mark found below was set by Remove All and not by the Remove
        // before it.
        h.session->ProjectModified = 0;
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(w.ListView1->rowCount(), 0);
        QCOMPARE(h.read("BeamDim.txt"), std::string());
        QVERIFY(h.exists("BeamDim.txt"));
        QVERIFY(!h.exists("BeamDim.tmp"));
        QCOMPARE(h.session->ProjectModified, 1);
        test::shoot(&w, "beam-dimensions");
    }

    void settingsWindow() {
        test::Harness h;
        // M 400 kNm needs compression steel, and only then does the cover, through d', change the
        // areas. With the 150 kNm of the other tests a wrong cover would not show in them.
        h.write("BM.txt", stations(1, "0.00E+00,4.00E+02,-1.00E+02"));
        auto& w = open(h);
        h.main().mnuMiscellaneous->trigger();
        auto& misc = h.forms->frmMisc();
        QCOMPARE(misc.windowTitle(), QString("Miscellaneous Properties"));
        QCOMPARE(misc.txtLinks->text(), QString("10"));
        QCOMPARE(misc.txthagg->text(), QString("0"));
        // Cover 40 moves the compression bars to d' = 52.5 (d'/d = 0.117, full stress still):
        // As' = 0.0635 x 30 x 300 x 450² / (400.2 x 397.5) = 727.2, As = 2032.1 + 727.2.
        test::typeInto(misc.txtCover, "40");
        QTest::mouseClick(misc.cmdOK, Qt::LeftButton);
        // OK only hides the window. Its boxes go on holding the settings, and the next Design
        // reads the cover from there.
        QVERIFY(!misc.isShown());
        addUniform(w, 1);
        runDesign(h, w);
        QVERIFY(resultLines(h).first().startsWith(" 1, 0, 2759, 727,"));
        // "abc" counts as 0: d' = 12.5, As' = 0.0635 x 1.8225e9 / (400.2 x 437.5) = 660.8.
        h.forms->frmMisc().txtCover->setText("abc");
        // No new Add: the records are the same, so the change in the areas comes from the cover
        // alone. The decimals are dropped and not rounded: 2032.1 + 660.8 = 2692.9 is written
        // 2692.
        runDesign(h, w);
        QVERIFY(resultLines(h).first().startsWith(" 1, 0, 2692, 660,"));
        test::shoot(&h.forms->frmMisc(), "misc");
    }

    void referenceTables() {
        test::Harness h;
        test::activate(h);
        // The second pass opens windows made anew, with AreaofS.txt emptied at the end of the
        // first, so the table has to be worked out and written again at the opening.
        for (int pass = 0; pass < 2; ++pass) {
            h.main().mnuArea->trigger();
            auto& area = h.forms->frmSteelArea();
            QCOMPARE(area.windowTitle(), QString("Area of Given Number of Bars"));
            QCOMPARE(area.ListView1->rowCount(), 8);
            QCOMPARE(test::rows(area.ListView1).first(),
                     QString("8|50|100|150|201|251|301|351|402|452|502"));
            QCOMPARE(test::rows(area.ListView1).last(),
                     QString("40|1256|2513|3769|5026|6283|7539|8796|10053|11309|12566"));
            // Looked for from the end and with its CR LF, as the last line of the file must be
            // closed too.
            QVERIFY(h.read("AreaofS.txt")
                        .rfind(" 40 , 1256, 2513, 3769, 5026, 6283, 7539, 8796, 10053, 11309, "
                               "12566\r\n") != std::string::npos);
            h.main().mnuResist->trigger();
            auto& links = h.forms->frmShearResistance();
            QCOMPARE(links.windowTitle(), QString("Shear Resistance for Links"));
            QCOMPARE(links.ListView1->rowCount(), 15);
            QCOMPARE(test::rows(links.ListView1).first(),
                     QString("50|1.131|2.011|3.142|4.524|6.158|8.042"));
            QCOMPARE(test::rows(links.ListView1)[2],
                     QString("100|0.565|1.005|1.571|2.262|3.079|4.021"));
            // Column 0 is the spacing, so the sizes 6, 8, 10, 12, 14 and 16 start at column 1 and
            // 14 is the fifth.
            QCOMPARE(links.ListView1->headerItem()->text(5), QString("14"));
            QCOMPARE(test::rows(links.ListView1).last(),
                     QString("400|0.141|0.251|0.393|0.565|0.770|1.005"));
            // 42 characters: 4 for the spacing, 6 x 6 for the values with their commas, and 2 for
            // the CR LF.
            QVERIFY(h.read("Asvosv.txt").substr(0, 42) ==
                    " 50 ,1.131,2.011,3.142,4.524,6.158,8.042\r\n");
            test::shoot(&area, "steel-area");
            test::shoot(&links, "shear-resistance");
            h.forms->unload(area);
            h.forms->unload(links);
            h.write("AreaofS.txt", "");
        }
        // Opened from the menu without a design before it, the results window must come up empty.
        h.main().mnuDesignBeam->trigger();
        QCOMPARE(h.forms->frmBeamDesign().ListView1->rowCount(), 0);
    }

    // Every heading of the two tables shows whole, "Size (mm)" included, and the label over the
    // bar counts stays over them.
    void referenceTableHeadingsShowWhole() {
        test::Harness h;
        test::activate(h);
        h.main().mnuArea->trigger();
        h.main().mnuResist->trigger();
        for (platform::ListView* list :
             {h.forms->frmSteelArea().ListView1, h.forms->frmShearResistance().ListView1}) {
            QHeaderView* header = list->header();
            const QFontMetrics metrics(header->font());
            // The style keeps a margin on both sides of a heading, so a column as wide as the bare
            // text would still cut it off.
            const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin);
            for (int c = 0; c < list->columnCount(); ++c) {
                const QString heading = list->headerItem()->text(c);
                QVERIFY2(header->sectionSize(c) >= metrics.horizontalAdvance(heading) + margins,
                         qPrintable(heading));
            }
        }
        auto& area = h.forms->frmSteelArea();
        QCOMPARE(area.ListView1->headerItem()->text(0), QString("Size (mm)"));
        // The label starts where the second column does. It has to follow the first column's
        // width, or widening that column for "Size (mm)" would leave the label behind.
        QCOMPARE(area.Label1->x(), area.ListView1->header()->sectionSize(0));
        // The columns with short headings keep their designed width of 500 twips; only those that
        // need it are widened.
        QCOMPARE(area.ListView1->header()->sectionSize(1), platform::px(500));
        test::shoot(&area, "steel-area-headings");
    }

    // The same beam is designed before saving and again after New and Open, and the two results
    // must agree byte for byte.
    void saveAndOpenReproduceTheResults() {
        test::Harness h;
        for (const char* f : {"Joint.txt", "Member.txt", "Point.txt", "UDL.txt"})
            h.write(f, test::Harness::fixture(std::string("app/example1/") + f));
        test::activate(h);
        h.main().mnuAnalyse->trigger();
        QTest::mouseClick(h.forms->frmAnalysis().cmdAnalyse, Qt::LeftButton);
        h.main().mnuDimensions->trigger();
        auto* w = &h.forms->frmBeamDimensions();
        addUniform(*w, 1);
        addUniform(*w, 2);
        runDesign(h, *w);
        const std::string results = h.read("DResult.txt");
        const QStringList lines = resultLines(h);
        QCOMPARE(lines.size(), 24);
        // Pinned ends, 20 kN/m on two 6 m spans: 90 kNm hogging and 75 kN over the middle
        // support. z capped at 405: As = 555.3 at the top (2 x 20 mm), 270 at the bottom
        // (2 x 16 mm); fs = 193.0, MFt = 1.544, MFc = 1.134: 16 x 1.751 = 28.0.
        // The eleventh of the twelve stations in order of x: the maximum lies at 2.25 m.
        QCOMPARE(lines[11], QString(" 1, 6, 270, 555, 402, 628, 5400, 2Y 16 &   2Y 20, .552, "
                                    ".554, 1R 6- 102, 13, 28,Shear OK Def. OK"));

        QTemporaryDir projects;
        const QString path = projects.filePath("two.CV");
        h.dialogs.answers.push_back(path);
        h.main().mnuSaveAs->trigger();
        h.main().mnuNew->trigger();
        // Shows that the records are really gone, so the 24 rows found later can only come from
        // the project file.
        QCOMPARE(h.read("BeamDim.txt"), std::string());
        h.dialogs.answers.push_back(path);
        h.main().mnuOpen->trigger();
        h.main().mnuAnalyse->trigger();
        QTest::mouseClick(h.forms->frmAnalysis().cmdAnalyse, Qt::LeftButton);
        // Emptied so that the comparison at the end cannot succeed on results left from the first
        // run or brought back by the project.
        h.write("DResult.txt", "");
        h.main().mnuDimensions->trigger();
        // Fetched again and not taken over from before, as the old pointer need not outlive New
        // and Open.
        w = &h.forms->frmBeamDimensions();
        QCOMPARE(w->ListView1->rowCount(), 24);
        runDesign(h, *w);
        QVERIFY(h.read("DResult.txt") == results);
    }
};

// Supplies main with an application object, which the windows need. The generated moc file is
// included after it because Q_OBJECT is used in a source file, and its code needs the complete
// class above.
QTEST_MAIN(DesignTest)
#include "design_test.moc"
