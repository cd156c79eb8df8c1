// New and Open close the child windows, newest first, and leave other top-level windows.
#include "analysis/windows/frmAnalysis.h"
#include "app/windows/forms.h"
#include "app/windows/frmCorvane.h"
#include "design/windows/frmBeamDesign.h"
#include "input/windows/frmDiagram.h"
#include "input/windows/frmMembers.h"
#include "input/windows/frmTitle.h"
#include "platform/chart.h"
#include "platform/twips.h"
#include "results/windows/frmMoment1.h"
#include "results/windows/frmShear1.h"
#include "support/harness.h"

#include <QAbstractAxis>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QtTest>
#include <functional>

using namespace corvane;

namespace {

QStringList closedLog;

// Windows of our own, to see the order and to stand for a top-level window such as the
// print preview.
class Probe : public app::Form {
public:
    Probe(app::Session& s, app::Forms& f, const QString& name) : app::Form(s, f, name, name) {}
    void Form_QueryUnload(int& cancel) override { cancel = refuse ? 1 : 0; }
    void Form_Unload(int&) override {
        closedLog << objectName();
        if (onUnload)
            onUnload();
    }
    bool refuse = false;
    std::function<void()> onUnload;
};
template <int N> class ChildProbe : public Probe {
public:
    ChildProbe(app::Session& s, app::Forms& f) : Probe(s, f, QStringLiteral("child%1").arg(N)) {}
};
// A window that sizes itself in its constructor, and nowhere else.
class SizedProbe : public Probe {
public:
    SizedProbe(app::Session& s, app::Forms& f) : Probe(s, f, "sized") { resize(300, 120); }
};
class TopLevelProbe : public Probe {
public:
    TopLevelProbe(app::Session& s, app::Forms& f) : Probe(s, f, "topLevel") {}
    bool isChild() const override { return false; }
};

void logDestruction(QObject& window) {
    const QString name = window.objectName();
    QObject::connect(&window, &QObject::destroyed, [name] { closedLog << name + " deleted"; });
}

} // namespace

class ChildWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { closedLog.clear(); }

    void newAndOpenCloseEveryChildNewestFirst_data() {
        QTest::addColumn<bool>("open");
        QTest::newRow("New") << false;
        QTest::newRow("Open") << true;
    }
    void newAndOpenCloseEveryChildNewestFirst() {
        QFETCH(bool, open);
        test::Harness h;
        h.main().mnuTitle->trigger();
        logDestruction(h.forms->frmTitle());
        h.forms->refer<ChildProbe<1>>();
        auto& top = h.forms->refer<TopLevelProbe>();
        h.forms->refer<ChildProbe<2>>();
        h.main().mnuAnalyse->trigger();
        logDestruction(h.forms->frmAnalysis());
        QVERIFY(!top.isShown()); // a top-level window is not shown by being referred to
        top.Show();
        h.session->ProjectModified = 0;

        (open ? h.main().mnuOpen : h.main().mnuNew)->trigger();
        QCOMPARE(closedLog,
                 (QStringList{"frmAnalysis deleted", "child2", "child1", "frmTitle deleted"}));
        QVERIFY(h.forms->loadedOrNull<TopLevelProbe>() == &top);
        QVERIFY(top.isVisible());
        QVERIFY(h.main().mdiArea()->subWindowList().isEmpty());
        // The next reference creates the window anew, with its designed texts.
        QCOMPARE(h.forms->frmTitle().txtProject->text(), QString("Untitled"));
    }

    // The new beam has no analysis: the diagrams wait for the next Analyse.
    void newDisablesTheDiagramMenus() {
        for (bool enabled : {true, false}) {
            test::Harness h;
            h.main().mnuContinuous->setEnabled(enabled);
            h.main().mnuSingle->setEnabled(enabled);
            h.write("BM.txt", "Span\r\n 1\r\n");
            h.main().mnuNew->trigger();
            QVERIFY(!h.main().mnuContinuous->isEnabled());
            QVERIFY(!h.main().mnuSingle->isEnabled());
            QCOMPARE(h.read("BM.txt"), std::string());
        }
    }

    // At the opening size a child window reaching past the client area brings its scroll bars,
    // and scrolling brings its far edge, with the frame's buttons, into sight.
    void aWindowOutOfReachIsReachedByScrolling() {
        struct Case {
            const char* name;
            std::function<QMdiSubWindow*(test::Harness&)> open;
            bool across, down;
        };
        const Case cases[] = {
            {"Design > Design Beam... (9630 twips wide, 300 from the top)",
             [](test::Harness& h) {
                 h.main().mnuDesignBeam->trigger();
                 return h.forms->loadedOrNull<design::frmBeamDesign>()->frame();
             },
             true, true},
            {"a window that fits",
             [](test::Harness& h) {
                 h.main().mnuTitle->trigger();
                 return h.forms->frmTitle().frame();
             },
             false, false},
            {"a window moved past the bottom",
             [](test::Harness& h) {
                 h.main().mnuTitle->trigger();
                 QMdiSubWindow* frame = h.forms->frmTitle().frame();
                 frame->move(0, h.main().mdiArea()->height() - frame->height() / 2);
                 return frame;
             },
             false, true},
        };
        for (const Case& c : cases) {
            test::Harness h;
            QMdiArea* area = h.main().mdiArea();
            QCOMPARE(area->size(), QSize(platform::px(8670), platform::px(5460)));
            QMdiSubWindow* frame = c.open(h);
            test::settle();
            QScrollBar* across = area->horizontalScrollBar();
            QScrollBar* down = area->verticalScrollBar();
            QVERIFY2(across->isVisible() == c.across, c.name);
            QVERIFY2(down->isVisible() == c.down, c.name);
            // Clicks on the arrows at the far ends, as long as they scroll.
            for (QScrollBar* bar : {across, down}) {
                if (!bar->isVisible())
                    continue;
                const QPoint farEnd = bar->orientation() == Qt::Horizontal
                                          ? QPoint(bar->width() - 4, bar->height() / 2)
                                          : QPoint(bar->width() / 2, bar->height() - 4);
                for (int i = 0; i < 500 && bar->value() < bar->maximum(); ++i)
                    QTest::mouseClick(bar, Qt::LeftButton, {}, farEnd);
                QVERIFY2(bar->value() == bar->maximum() && bar->maximum() > 0, c.name);
            }
            test::settle();
            // The frame's far edges in sight, its title bar buttons at the top right included.
            const QRect client(QPoint(0, 0), area->viewport()->size());
            const QRect g = frame->geometry();
            QVERIFY2(g.right() <= client.right() && g.bottom() <= client.bottom() && g.top() >= 0,
                     qPrintable(QString("%1: %2,%3 %4x%5 in %6x%7")
                                    .arg(c.name)
                                    .arg(frame->x())
                                    .arg(frame->y())
                                    .arg(frame->width())
                                    .arg(frame->height())
                                    .arg(client.width())
                                    .arg(client.height())));
        }
    }

    // A window whose unload closes another one does not make the walk touch it twice.
    void anUnloadThatClosesAnotherWindowIsSafe() {
        test::Harness h;
        auto& first = h.forms->refer<ChildProbe<1>>();
        auto& second = h.forms->refer<ChildProbe<2>>();
        h.forms->refer<ChildProbe<3>>();
        (void)second;
        auto& third = *h.forms->loadedOrNull<ChildProbe<3>>();
        third.onUnload = [&h, &first] { h.forms->unload(first); };
        h.main().mnuNew->trigger();
        QCOMPARE(closedLog, (QStringList{"child3", "child1", "child2"}));
        QVERIFY(!h.forms->loadedOrNull<ChildProbe<1>>());
        QVERIFY(!h.forms->loadedOrNull<ChildProbe<2>>());
    }

    // A child that refuses to close keeps the main window open, with the files as they were.
    void aChildThatRefusesKeepsTheMainWindowOpen() {
        test::Harness h;
        h.write("Joint.txt", "1,Fixed,\"None\"\r\n");
        h.forms->refer<ChildProbe<1>>();
        h.forms->refer<ChildProbe<2>>().refuse = true;
        QVERIFY(!h.main().close());
        QCOMPARE(h.ending.ended, 0);
        QVERIFY(h.main().isVisible());
        QCOMPARE(h.read("Joint.txt"), std::string("1,Fixed,\"None\"\r\n"));
        QVERIFY(h.forms->loadedOrNull<ChildProbe<2>>());
        h.forms->loadedOrNull<ChildProbe<2>>()->refuse = false;
        QVERIFY(h.main().close());
        QCOMPARE(h.ending.ended, 1);
    }

    // A window that sets no place or size of its own opens inside the client area, cascading
    // from its top left corner, and back there when the next step would not fit.
    void newChildrenCascadeInsideTheClientArea() {
        test::Harness h;
        const QRect client(QPoint(0, 0), h.main().mdiArea()->viewport()->size());
        const QList<QMdiSubWindow*> frames{
            h.forms->refer<ChildProbe<1>>().frame(), h.forms->refer<ChildProbe<2>>().frame(),
            h.forms->refer<ChildProbe<3>>().frame(), h.forms->refer<ChildProbe<4>>().frame(),
            h.forms->refer<ChildProbe<5>>().frame(), h.forms->refer<ChildProbe<6>>().frame()};
        QCOMPARE(frames[0]->pos(), QPoint(0, 0));
        const int step = frames[1]->x();
        QVERIFY(step >= 10);
        int wrapped = 0;
        for (int i = 0; i < frames.size(); ++i) {
            qInfo() << i << frames[i]->geometry();
            QVERIFY(client.contains(frames[i]->geometry()));
            // Three quarters of the client area.
            QVERIFY(std::abs(frames[i]->width() - client.width() * 3 / 4) <= 1);
            QVERIFY(std::abs(frames[i]->height() - client.height() * 3 / 4) <= 1);
            QCOMPARE(frames[i]->x(), frames[i]->y());
            if (i > 0 && frames[i]->x() == 0)
                ++wrapped;
            else if (i > 0)
                QCOMPARE(frames[i]->x(), frames[i - 1]->x() + step);
        }
        QCOMPARE(wrapped, 1);
        // A window sized by its constructor keeps its size, and takes the next place.
        auto& sized = h.forms->refer<SizedProbe>();
        QCOMPARE(sized.size(), QSize(300, 120));
        QCOMPARE(sized.frame()->pos(), QPoint(2 * step, 2 * step));
    }

    // The structure diagram sets no size of its own: it opens inside the client area, wide
    // enough for the last column of its member table.
    void theStructureDiagramShowsItsWholeTable() {
        test::Harness h;
        h.write("Joint.txt", " 1,Fixed,\"None\"\r\n 2,Continuous,\"None\"\r\n 3,Continuous,"
                             "\"None\"\r\n 4,Pin Jointed,\"None\"\r\n");
        h.write("Member.txt", " 1,205000,0.0005,6.25,\"None\"\r\n 2,205000,0.0005,4,\"None\"\r\n"
                              " 3,205000,0.0005,12.5,\"None\"\r\n");
        h.main().mnuMembers->trigger();
        h.forms->frmMembers().cmdDiagram->click();
        auto& d = h.forms->frmDiagram();
        const QRect client(QPoint(0, 0), h.main().mdiArea()->viewport()->size());
        QVERIFY(client.contains(d.frame()->geometry()));
        const double pictureWidth = platform::twips(d.picContBeam->width());
        int lines = 0;
        for (const auto& p : d.picContBeam->primitives()) {
            if (p.kind != platform::Primitive::Text)
                continue;
            ++lines;
            const QStringList pieces = p.text.split('\t');
            const double end = p.x1 + d.picContBeam->tabbedStarts(p.text).back() +
                               d.picContBeam->TextWidth(pieces.last());
            QVERIFY2(end <= pictureWidth, qPrintable(p.text));
        }
        QCOMPARE(lines, 3); // the header, members 1 and 2, member 3
        // The beam lies under the table.
        const double tableBottom = 100 + 3 * d.picContBeam->TextHeight();
        for (const auto& p : d.picContBeam->primitives())
            if (p.kind == platform::Primitive::Line)
                QVERIFY(std::min(p.y1, p.y2) >= tableBottom);
    }

    // The single-member diagrams open at a size where the chart keeps its axis titles.
    void theSingleMemberDiagramsShowTheirAxisTitles() {
        test::Harness h;
        h.write("Member.txt", " 1,205,0.5,6,\"None\"\r\n");
        for (results::SingleDiagram* w :
             {static_cast<results::SingleDiagram*>(&h.forms->frmMoment1()),
              static_cast<results::SingleDiagram*>(&h.forms->frmShear1())}) {
            qInfo() << w->objectName();
            const QRect client(QPoint(0, 0), h.main().mdiArea()->viewport()->size());
            QVERIFY(client.contains(w->frame()->geometry()));
            QCOMPARE(w->frame()->pos(), QPoint(0, 0));
            const auto axes = w->Graph1->chart()->axes();
            QCOMPARE(axes.size(), 2);
            for (QAbstractAxis* axis : axes)
                QVERIFY(!axis->titleText().isEmpty());
            QVERIFY(!w->Graph1->chart()->title().isEmpty());
        }
    }

    // The title bars show the program's own icon, the main window's and every child's.
    void everyTitleBarShowsTheProgramsIcon() {
        test::Harness h;
        h.main().mnuTitle->trigger();
        h.main().mnuAnalyse->trigger();
        const QImage own = QIcon(QString(CORVANE_ASSETS) + "/Corvane.png").pixmap(32).toImage();
        QVERIFY(!own.isNull());
        QCOMPARE(h.main().windowIcon().pixmap(32).toImage(), own);
        for (QMdiSubWindow* frame : h.main().mdiArea()->subWindowList()) {
            qInfo() << frame->widget()->objectName();
            QCOMPARE(frame->windowIcon().pixmap(32).toImage(), own);
        }
    }

    // The user's close button on a child's frame discards the window.
    void closingAChildsFrameDiscardsIt() {
        test::Harness h;
        h.main().mnuTitle->trigger();
        h.forms->frmTitle().txtProject->setText("Typed");
        QMdiSubWindow* frame = h.forms->frmTitle().frame();
        QVERIFY(frame);
        frame->close();
        test::settle();
        QVERIFY(!h.forms->loadedOrNull<input::frmTitle>());
        h.main().mnuTitle->trigger();
        QCOMPARE(h.forms->frmTitle().txtProject->text(), QString("Untitled"));
        QVERIFY(h.forms->frmTitle().isShown());
    }
};

QTEST_MAIN(ChildWindowsTest)
#include "childwindows_test.moc"
