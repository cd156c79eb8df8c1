// Every drop-down list of the program opens below its box, whichever item is chosen, so that
// the click that opens it cannot land on a neighbouring item.
#include "analysis/windows/frmAnalysis.h"
#include "design/windows/frmBeamDimensions.h"
#include "input/windows/frmPoint.h"
#include "input/windows/frmUDL.h"
#include "input/windows/inputtest.h"
#include "platform/printer_recording.h"
#include "report/windows/frmDocPreview.h"
#include "results/windows/frmMoment1.h"
#include "results/windows/frmShear1.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QRadioButton>

#include <functional>

using namespace corvane;

namespace {

// One drop-down to try: the name identifies it in the output, and the function brings up its
// window in the given harness and returns the box. It is called after the analysis has been run.
struct DropDown {
    const char* name;
    std::function<QComboBox*(test::Harness&)> open;
};

const DropDown DropDowns[] = {
    {"point loads, member", [](test::Harness& h) { return h.forms->frmPoint().cboMember; }},
    {"distributed loads, member", [](test::Harness& h) { return h.forms->frmUDL().cboMember; }},
    {"beam dimensions, member",
     [](test::Harness& h) {
         h.main().mnuDimensions->trigger();
         return h.forms->frmBeamDimensions().cboMember;
     }},
    {"beam dimensions, section",
     [](test::Harness& h) {
         h.main().mnuDimensions->trigger();
         auto& w = h.forms->frmBeamDimensions();
         // The option is clicked before the section box is returned, as the caller requires a box
         // that is enabled and has at least two items.
         QTest::mouseClick(w.optVary, Qt::LeftButton);
         return w.cboSection;
     }},
    {"single-span moment, member",
     [](test::Harness& h) {
         h.main().mnuMoment2->trigger();
         return h.forms->frmMoment1().cboMember;
     }},
    {"single-span shear, member",
     [](test::Harness& h) {
         h.main().mnuShear2->trigger();
         return h.forms->frmShear1().cboMember;
     }},
    {"print preview, zoom", [](test::Harness& h) { return h.forms->frmDocPreview().cboScale; }},
};

} // namespace

class DropDownsTest : public QObject {
    Q_OBJECT
private slots:
    void everyListOpensBelowItsBox() {
        for (const DropDown& d : DropDowns) {
            // The first item and the last: the desktop's styles put the chosen one over the box.
            for (bool last : {false, true}) {
                qInfo() << d.name << (last ? "last item chosen" : "first item chosen");
                // Each pairing of a list with a first or last choice gets its own harness, so the
                // seven entries make fourteen independent runs and no window or choice carries
                // over.
                test::Harness h;
                platform::RecordingPrinters printers{h.dir.path()};
                // The recording printers are put in place before any window is opened, so that the
                // print preview finds them when it is created.
                h.services.printers = &printers;
                for (const char* name : {"Joint.txt", "Member.txt", "Point.txt", "UDL.txt"})
                    h.write(name, test::Harness::fixture(std::string("app/example1/") + name));
                test::activate(h);
                // The example's files have to be in place before this, since the analysis works
                // from them, and it is finished before the drop-down's window is opened.
                h.main().mnuAnalyse->trigger();
                h.forms->frmAnalysis().cmdAnalyse_Click();
                QComboBox* box = d.open(h);
                QVERIFY(box->isEnabled());
                // With fewer than two items the first and last choices would be the same one, and
                // the second pass would prove nothing.
                QVERIFY(box->count() >= 2);
                box->setCurrentIndex(last ? box->count() - 1 : 0);
                QWidget* window = box->window();
                // Shown explicitly because a top-level window does not appear merely by being
                // referred to, and the click needs a box that is on screen.
                window->show();
                QVERIFY(QTest::qWaitForWindowExposed(window));

                QTest::mouseClick(box, Qt::LeftButton);
                // The list lives in a popup window of its own, so its geometry is in screen
                // coordinates and the box's corner has to be mapped to them before the two are
                // compared.
                QWidget* list = box->view()->window();
                QVERIFY(QTest::qWaitForWindowExposed(list));
                const QPoint boxBottomLeft = box->mapToGlobal(box->rect().bottomLeft());
                // The bottom of a QRect is its last pixel row, not the one after it. A box 24
                // pixels high at y = 100 gives 123, so a list starting at 123 or lower down
                // passes.
                QVERIFY2(list->geometry().top() >= boxBottomLeft.y(),
                         qPrintable(QString("list from %1, box down to %2")
                                        .arg(list->geometry().top())
                                        .arg(boxBottomLeft.y())));
                QCOMPARE(list->geometry().left(), boxBottomLeft.x());
                // Closes the popup while its box still exists, before the harness goes at the end
                // of this pass.
                box->hidePopup();
            }
        }
    }
};

QTEST_MAIN(DropDownsTest)
#include "dropdowns_test.moc"
