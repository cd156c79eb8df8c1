/*
 * Checks the beam drawing window through the primitives its picture box recorded, with a few
 * pixels of the image to show that they were painted. A test writes the joint and member files,
 * opens the window and sets its inner size, because the scale follows from the width and the total
 * member length. Coordinates are in twips except where an image is read. Changed files show after
 * a resize, not when the window is merely shown again. The last two tests carry the picture on to
 * the report.
 */
#include "input/windows/frmDiagram.h"
#include "input/windows/frmMembers.h"
#include "input/windows/frmPoint.h"
#include "input/windows/frmUDL.h"
#include "inputtest.h"

#include "platform/twips.h"

#include <QClipboard>

using namespace corvane;
using input::frmDiagram;
using platform::Primitive;

namespace {

// Sets the window's inner size in twips (15 to the pixel).
void innerSize(frmDiagram& d, int widthTwips, int heightTwips) {
    const QSize inner(widthTwips / 15, heightTwips / 15);
    // Adding the difference between frame and content keeps the border, so 6000 by 4500 twips
    // gives 400 by 300 pixels inside.
    d.frame()->resize(d.frame()->size() - d.size() + inner);
    QCOMPARE(d.size(), inner);
}

// End points are compared in the order drawn, so the same line drawn backwards isn't found.
bool hasLine(const platform::PictureBox* box, double x1, double y1, double x2, double y2) {
    for (const auto& p : box->primitives())
        if (p.kind == Primitive::Line && std::abs(p.x1 - x1) < 1e-6 && std::abs(p.y1 - y1) < 1e-6 &&
            std::abs(p.x2 - x2) < 1e-6 && std::abs(p.y2 - y2) < 1e-6)
            return true;
    return false;
}

// Both ends must lie within 50 twips of x, which leaves out the beam: it ends at 5800 but starts
// at 100.
int primitivesNear(const platform::PictureBox* box, double x) {
    int n = 0;
    for (const auto& p : box->primitives())
        if (p.kind != Primitive::Text && std::abs(p.x1 - x) <= 50 && std::abs(p.x2 - x) <= 50)
            ++n;
    return n;
}

bool dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 100;
}

frmDiagram& open(test::Harness& h, const std::string& joints, const std::string& members) {
    h.write("Joint.txt", joints);
    h.write("Member.txt", members);
    test::activate(h);
    QTest::mouseClick(h.forms->frmMembers().cmdDiagram, Qt::LeftButton);
    return h.forms->frmDiagram();
}

} // namespace

class DiagramTest : public QObject {
    Q_OBJECT
private slots:
    void drawsTheBeamToScaleWithTheJointSymbols() {
        test::Harness h;
        auto& d =
            open(h, " 1,Fixed,\"None\"\r\n 2,Cantilever,\"None\"\r\n", " 1,205,0.5,5,\"None\"\r\n");
        innerSize(d, 6000, 4500);
        // W 6000, H 4000, the beam 400 above the bottom, s = 5800 / 5.
        QCOMPARE(d.picContBeam->size(), QSize(400, platform::px(4000)));
        QCOMPARE(d.cmdReport->pos(), QPoint(0, platform::px(4100)));
        QCOMPARE(d.cmdReport->size(), QSize(1215 / 15, 25));
        const auto* box = d.picContBeam;
        // The beam runs from x = 100 to W - 200 = 5800 at y = 4000 - 400 = 3600. The wall is two
        // lines from there, 300 up and 300 down, with 13 short strokes, the first centred on (100,
        // 3300).
        QVERIFY(hasLine(box, 100, 3600, 5800, 3600));
        QVERIFY(hasLine(box, 100, 3600, 100, 3300));
        QVERIFY(hasLine(box, 100, 3600, 100, 3900));
        QVERIFY(hasLine(box, 50, 3280, 150, 3320));
        QCOMPARE(test::countLines(box), 1 + 2 + 13);
        QCOMPARE(primitivesNear(box, 5800), 0); // a free end: no symbol
        const QImage image = box->image();
        // Pixel (200, 240) is twips (3000, 3600), a point on the beam; (200, 200) lies 600 twips
        // above it and must be blank.
        QVERIFY(dark(image, 200, 240));
        QVERIFY(dark(image, 6, 225) || dark(image, 7, 225)); // the wall at x = 100 twips
        QVERIFY(!dark(image, 200, 200));
        QCOMPARE(h.session->ProjectModified, 0);
        test::shoot(d.frame(), "diagram-one-member");
    }

    void jointsStandAtTheRunningLengthsAndPinsGetADarkRedDot() {
        test::Harness h;
        auto& d = open(h,
                       " 1,Pin Jointed,\"None\"\r\n 2,Continuous,\"None\"\r\n"
                       " 3,Pin Jointed,\"None\"\r\n",
                       " 1,205,0.5,4,\"None\"\r\n 2,205,0.5,6,\"None\"\r\n");
        innerSize(d, 6000, 4500);
        // With lengths 4 and 6 the scale is 580 twips per unit, so the joints stand at 100, 2320
        // and 5800. The first stands at the beam's left end, not at 0.
        const double s = 5800.0 / 10;
        const auto* box = d.picContBeam;
        QVERIFY(hasLine(box, 100, 3600, 50, 3750));
        QVERIFY(hasLine(box, s * 4, 3600, s * 4 + 50, 3750));
        QVERIFY(hasLine(box, 5800, 3600, 5750, 3750));
        int dots = 0;
        // A pin's dot is made of 99 circles. Those at x = 5800 are counted, while the colour is
        // checked for every circle.
        for (const auto& p : box->primitives())
            if (p.kind == Primitive::Circle) {
                QCOMPARE(p.color, QColor(128, 0, 0));
                dots += p.x1 == 5800;
            }
        QCOMPARE(dots, 99);
        const QImage image = box->image();
        // One pixel below the beam, so the colour read is the dot's and not the line's.
        QCOMPARE(QColor(image.pixel(5800 / 15, 3600 / 15 + 1)), QColor(128, 0, 0));
        test::shoot(d.frame(), "diagram-two-members");
    }

    void theMemberTableHoldsTwoMembersALineUnderItsHeader() {
        test::Harness h;
        auto& d = open(h, "",
                       " 1,205,0.5,6,\"None\"\r\n 2,205,0.5,4,\"None\"\r\n"
                       " 3,2.1E+5,.001,12.5,\"None\"\r\n");
        innerSize(d, 9000, 4500);
        QCOMPARE(
            test::printed(d.picContBeam),
            (QStringList{"Member    E\t\t    I\t\t    L\t          Member\t    E\t\t    I\t\t    L",
                         " 1 \t2.05E+02\t5.00E-01\t6.00E+00\t 2 \t2.05E+02\t5.00E-01\t4.00E+00\t",
                         " 3 \t2.10E+05\t1.00E-03\t1.25E+01\t"}));
        for (const auto& p : d.picContBeam->primitives())
            if (p.kind == Primitive::Text) {
                QCOMPARE(p.x1, 0.0);
                QVERIFY(p.y1 >= 100);
            }
        // Tab stops put each heading over its column.
        const auto head = d.picContBeam->tabbedStarts(test::printed(d.picContBeam)[0]);
        const auto row = d.picContBeam->tabbedStarts(test::printed(d.picContBeam)[1]);
        const int headOf[] = {2, 4, 6, 8, 10};
        const int rowOf[] = {2, 3, 5, 6, 7};
        for (int k = 0; k < 5; ++k)
            QCOMPARE(head[headOf[k]], row[rowOf[k]]);
        test::shoot(d.frame(), "diagram-table");
    }

    void resizingRedrawsFromTheCurrentFiles() {
        test::Harness h;
        auto& d = open(h, " 1,Fixed,\"None\"\r\n", " 1,205,0.5,5,\"None\"\r\n");
        innerSize(d, 6000, 4500);
        QCOMPARE(test::printed(d.picContBeam).size(), 2);
        h.write("Member.txt", " 1,205,0.5,5,\"None\"\r\n 2,205,0.5,5,\"None\"\r\n");
        h.write("Joint.txt", " 1,Fixed,\"None\"\r\n 2,Continuous,\"None\"\r\n");
        // Showing it again brings it forward without drawing.
        QTest::mouseClick(h.forms->frmMembers().cmdDiagram, Qt::LeftButton);
        // Still the old drawing: one beam line and the wall's 15. The continuous joint's 3 lines
        // appear after the resize.
        QCOMPARE(test::countLines(d.picContBeam), 1 + 15);
        innerSize(d, 6600, 4500);
        QCOMPARE(test::countLines(d.picContBeam), 1 + 15 + 3);
        QVERIFY(hasLine(d.picContBeam, 100, 3600, 6400, 3600));
    }

    void drawsWhatItCanFromIncompleteOrOddFiles() {
        test::Harness h;
        struct Case {
            const char* name;
            std::string joints, members;
            int width, height, lines;
        } cases[] = {
            {"no members", " 1,Fixed,\"None\"\r\n", "", 6000, 4500, 0},
            {"lengths summing to zero", " 1,Fixed,\"None\"\r\n", " 1,205,0.5,0,\"None\"\r\n", 6000,
             4500, 0},
            {"members without joints", "", " 1,205,0.5,5,\"None\"\r\n", 6000, 4500, 1},
            {"a type in other letter case", " 1,fixed,\"None\"\r\n 2,FIXED,\"None\"\r\n",
             " 1,205,0.5,5,\"None\"\r\n", 6000, 4500, 1},
            {"a window lower than the button", " 1,Fixed,\"None\"\r\n", " 1,205,0.5,5,\"None\"\r\n",
             3000, 300, 16},
        };
        test::activate(h);
        // A total length of zero gives no scale and so no lines. Joint types are matched exactly,
        // so "fixed" gets no symbol and leaves the beam alone.
        for (const Case& c : cases) {
            h.write("Joint.txt", c.joints);
            h.write("Member.txt", c.members);
            auto& d = h.forms->frmDiagram();
            innerSize(d, c.width, c.height);
            QVERIFY2(test::countLines(d.picContBeam) == c.lines, c.name);
            // At 300 twips the picture height, 500 less than the window, stops at 0 instead of
            // going to -200. The beam is still recorded, at 0 - 400 = -400, and the button stands
            // at 0 + 100.
            if (c.height < 500) {
                QCOMPARE(d.picContBeam->height(), 0);
                QCOMPARE(d.cmdReport->y(), platform::px(100));
                QVERIFY(hasLine(d.picContBeam, 100, -400, 3000 - 200, -400));
            }
            // Four cases share a size, so a window left open would get no resize and keep the
            // previous case's drawing.
            h.forms->unload(d);
        }
    }

    void addToReportHandsOnePictureOfTheDrawingAndCloses() {
        test::Harness h;
        auto& d = open(h, " 1,Fixed,\"None\"\r\n 2,Pin Jointed,\"None\"\r\n",
                       " 1,205,0.5,5,\"None\"\r\n");
        innerSize(d, 6000, 4500);
        // Taken now because the button closes the window.
        const QImage drawn = d.picContBeam->image();
        test::checkAddToReport(h, d.cmdReport, drawn);
        // A failed check inside the helper returns only from the helper, so the test has to stop
        // itself.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!h.forms->loadedOrNull<frmDiagram>());
        QVERIFY(h.forms->loadedOrNull<input::frmMembers>());
        QCOMPARE(QApplication::clipboard()->image().size(), drawn.size());
    }

    void theDiagramAndBothLoadWindowsAddOnePictureEachInOrder() {
        test::Harness h;
        auto& d = open(h, " 1,Fixed,\"None\"\r\n 2,Pin Jointed,\"None\"\r\n",
                       " 1,205,0.5,5,\"None\"\r\n");
        innerSize(d, 6000, 4500);
        const QImage beam = d.picContBeam->image();
        test::checkAddToReport(h, d.cmdReport, beam);

        auto& point = h.forms->frmPoint();
        test::typeInto(point.txtPtA, "2");
        test::typeInto(point.txtPtLoad, "10");
        const QImage pointLoad = point.picPt->image();
        test::checkAddToReport(h, point.cmdReport, pointLoad);

        auto& udl = h.forms->frmUDL();
        test::typeInto(udl.txtUDLB, "5");
        test::typeInto(udl.txtUDLw1, "4");
        test::typeInto(udl.txtUDLw2, "4");
        const QImage distributed = udl.picUDL->image();
        test::checkAddToReport(h, udl.cmdReport, distributed);
        // After a failure the report window may not exist, and the next statement would follow a
        // null pointer.
        if (QTest::currentTestFailed())
            return;

        const QList<QImage> pictures = h.forms->loadedOrNull<report::frmReport>()->RTB->pictures();
        QCOMPARE(pictures.size(), 3);
        const QImage drawn[] = {beam, pointLoad, distributed};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(pictures[i].convertToFormat(drawn[i].format()), drawn[i]);
        // If these drawings looked alike, a wrong order in the report could pass unnoticed.
        QVERIFY(pointLoad != distributed && beam.size() != pointLoad.size());
    }
};

QTEST_MAIN(DiagramTest)
#include "diagram_test.moc"
