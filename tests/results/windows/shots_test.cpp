/*
 * Opens the result windows in turn over a small set of work files and saves a picture of each for
 * looking at by hand. Nothing is asserted, so a pass says nothing about how the windows look. The
 * harness starts the program first, and the work files are written before any result window is
 * asked for.
 */
#include "app/windows/frmCorvane.h"
#include "results/windows/frmBMData.h"
#include "results/windows/frmContinuousMD.h"
#include "results/windows/frmContinuousS.h"
#include "results/windows/frmMoment1.h"
#include "results/windows/frmSData.h"
#include "results/windows/frmShear1.h"
#include "support/harness.h"

#include <QComboBox>
#include <QPushButton>
#include "platform/chart.h"
#include <QListWidget>
#include <QMdiSubWindow>
#include <QtTest>

using namespace corvane;

class ShotsTest : public QObject {
    Q_OBJECT
private slots:
    void shots() {
        test::Harness h;
        h.write("Member.txt", "1,200,0.001,4,\"None\"\r\n2,200,0.001,6,\"None\"\r\n");
        h.write("BM.txt", test::Harness::fixture("results/two_span_BM.txt"));
        // Settling first lets pending layout and selection events run, so the grab shows the
        // window's current state; the name "cmd" becomes /tmp/diag-cmd.png.
        auto shoot = [](QWidget* w, const char* name) {
            test::settle();
            w->grab().save(QString("/tmp/diag-%1.png").arg(name));
        };
        auto& md = h.forms->frmContinuousMD();
        md.List1->selectAll();
        shoot(md.frame(), "cmd");
        auto& s = h.forms->frmContinuousS();
        s.List1->selectAll();
        shoot(s.frame(), "cs");
        auto& m1 = h.forms->frmMoment1();
        m1.cboMember->setCurrentIndex(1);
        shoot(m1.frame(), "m1");
        qDebug() << m1.frame()->geometry() << m1.geometry() << m1.cmdPlot->geometry() << m1.cboMember->geometry() << m1.Graph1->geometry();
        shoot(h.forms->frmBMData().frame(), "bmdata");
        auto& s1 = h.forms->frmShear1();
        s1.cboMember->setCurrentIndex(0);
        shoot(s1.frame(), "s1");
        shoot(h.forms->frmSData().frame(), "sdata");
        // The window of the first picture again, enlarged to show its layout at another size.
        md.frame()->resize(900, 600);
        shoot(md.frame(), "cmd-big");
    }
};

QTEST_MAIN(ShotsTest)
#include "shots_test.moc"
