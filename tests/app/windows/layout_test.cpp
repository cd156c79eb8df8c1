// Every window in the program's own font: each label, button and box shows its whole text in
// the place the layout gives it, and the lists keep their designed column widths.
#include "analysis/windows/frmAnalysis.h"
#include "app/windows/forms.h"
#include "app/windows/frmCorvane.h"
#include "input/windows/frmDiagram.h"
#include "input/windows/frmJoints.h"
#include "input/windows/frmMembers.h"
#include "input/windows/frmPoint.h"
#include "input/windows/frmTitle.h"
#include "input/windows/frmUDL.h"
#include "platform/listview.h"
#include "platform/twips.h"
#include "report/windows/captionbutton.h"
#include "report/windows/frmReport.h"
#include "results/windows/frmBMData.h"
#include "results/windows/frmContinuousMD.h"
#include "results/windows/frmContinuousS.h"
#include "results/windows/frmMoment1.h"
#include "results/windows/frmOptions.h"
#include "results/windows/frmSData.h"
#include "results/windows/frmShear1.h"
#include "support/harness.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

#include <functional>

using namespace corvane;

namespace {

// Each accessor of Forms returns its own window type; the common base Form& lets one loop open and
// measure them all.
struct Window {
    const char* name;
    std::function<app::Form&(app::Forms&)> open;
};

// Only windows listed here are measured. The name also goes into the picture's name and into every
// problem line, so it has to stay unique.
const Window Windows[] = {
    {"frmTitle", [](app::Forms& f) -> app::Form& { return f.frmTitle(); }},
    {"frmJoints", [](app::Forms& f) -> app::Form& { return f.frmJoints(); }},
    {"frmMembers", [](app::Forms& f) -> app::Form& { return f.frmMembers(); }},
    {"frmDiagram", [](app::Forms& f) -> app::Form& { return f.frmDiagram(); }},
    {"frmPoint", [](app::Forms& f) -> app::Form& { return f.frmPoint(); }},
    {"frmUDL", [](app::Forms& f) -> app::Form& { return f.frmUDL(); }},
    {"frmAnalysis", [](app::Forms& f) -> app::Form& { return f.frmAnalysis(); }},
    {"frmOptions", [](app::Forms& f) -> app::Form& { return f.frmOptions(); }},
    {"frmContinuousMD", [](app::Forms& f) -> app::Form& { return f.frmContinuousMD(); }},
    {"frmContinuousS", [](app::Forms& f) -> app::Form& { return f.frmContinuousS(); }},
    {"frmMoment1", [](app::Forms& f) -> app::Form& { return f.frmMoment1(); }},
    {"frmShear1", [](app::Forms& f) -> app::Form& { return f.frmShear1(); }},
    {"frmBMData", [](app::Forms& f) -> app::Form& { return f.frmBMData(); }},
    {"frmSData", [](app::Forms& f) -> app::Form& { return f.frmSData(); }},
    {"frmReport", [](app::Forms& f) -> app::Form& { return f.frmReport(); }},
};

// Gives the caption as it is drawn: a single ampersand marks the shortcut letter and takes no
// room, a double one draws one ampersand. The doubled ones are parked as \x01 while the single
// ones are removed, so "A && &B" becomes "A & B"; removing first would lose them all.
QString shown(QString text) {
    return text.replace("&&", "\x01").remove('&').replace('\x01', '&');
}

// A beam of two members between three joints, written before a window is opened so that windows
// which read these files find rows in them.
void setUp(test::Harness& h) {
    h.write("Joint.txt",
            " 1,Fixed,\"None\"\r\n 2,Continuous,\"None\"\r\n 3,Pin Jointed,\"None\"\r\n");
    h.write("Member.txt", " 1,205000,0.0005,6,\"None\"\r\n 2,205000,0.0005,4,\"None\"\r\n");
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Collects the misfits of all windows before failing at the end, so one run shows the whole
    // list.
    void everyCaptionShowsWhole() {
        QStringList problems;
        for (const Window& w : Windows) {
            test::Harness h;
            setUp(h);
            app::Form& form = w.open(*h.forms);
            test::settle();
            // frame() can be null: a window that has a frame is pictured with it, one without is
            // pictured alone.
            test::shoot(form.frame() ? static_cast<QWidget*>(form.frame()) : &form,
                        QString("layout-%1").arg(w.name));
            for (QLabel* label : form.findChildren<QLabel*>()) {
                // isVisibleTo asks whether the label shows when its form does, so the result does
                // not hang on the form being on screen. Picture labels, empty ones and those
                // without an object name are passed over.
                if (!label->isVisibleTo(&form) || label->text().isEmpty() ||
                    !label->pixmap().isNull() || label->objectName().isEmpty())
                    continue;
                const QString where =
                    QString("%1.%2 \"%3\"").arg(w.name, label->objectName(), label->text());
                const QFontMetrics fm(label->font());
                const QRect inside = label->contentsRect();
                if (label->wordWrap()) {
                    // A wrapping label fits when the height it needs at its present width is no
                    // more than the height it has; the width is taken as given, so only the height
                    // is compared.
                    if (!(label->heightForWidth(label->width()) <= label->height()))
                        problems << where;
                } else {
                    // A one-line label is measured in both directions, and one that fails both is
                    // listed twice.
                    if (!(fm.horizontalAdvance(shown(label->text())) <= inside.width()))
                        problems << where;
                    if (!(fm.height() <= inside.height()))
                        problems << where;
                }
            }
            for (QPushButton* button : form.findChildren<QPushButton*>()) {
                // The narrow shortcut buttons are designed too narrow for their caption.
                if (!button->isVisibleTo(&form) || button->text() == "Command1")
                    continue;
                const QString where =
                    QString("%1.%2 \"%3\"").arg(w.name, button->objectName(), button->text());
                const QFontMetrics fm(button->font());
                if (auto* wrapping = dynamic_cast<report::CaptionButton*>(button)) {
                    // Its caption wraps at the blanks, in the button's own font.
                    const QRect area = wrapping->rect().adjusted(2, 2, -2, -2);
                    // The rectangle returned can be larger than the area passed in: a single word
                    // too long to wrap makes it wider, too many lines make it taller. Hence both
                    // sides are compared.
                    const QRect needed = fm.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap,
                                                         shown(button->text()));
                    if (needed.width() > area.width() || needed.height() > area.height())
                        problems << where;
                    continue;
                }
                // Room for the bevel: two pixels a side.
                if (!(fm.horizontalAdvance(shown(button->text())) + 4 <= button->width()))
                    problems << where;
                // The same allowance of four pixels applies to the height: a font 13 pixels high
                // needs a button of at least 17.
                if (!(fm.height() + 4 <= button->height()))
                    problems << where;
            }
            for (QLineEdit* box : form.findChildren<QLineEdit*>()) {
                if (!box->isVisibleTo(&form))
                    continue;
                const QString where = QString("%1.%2").arg(w.name, box->objectName());
                // Only the height counts for an entry box, since text longer than the box scrolls
                // inside it.
                if (!(QFontMetrics(box->font()).height() + 2 <= box->height()))
                    problems << where;
            }
        }
        for (const QString& p : problems)
            qInfo() << "clipped:" << p;
        QCOMPARE(problems, QStringList{});
    }

    // The lists keep the widths their windows were designed with, even where a title is longer;
    // the user can widen a column.
    void listColumnsKeepTheirDesignedWidths() {
        // The widths are in twips, as designed; platform::px turns them into the pixels the header
        // reports.
        struct Case {
            const char* name;
            std::function<platform::ListView*(app::Forms&)> list;
            QList<int> twips;
        };
        const Case cases[] = {
            {"frmJoints", [](app::Forms& f) { return f.frmJoints().ListView1; }, {500, 800, 1440}},
            {"frmMembers",
             [](app::Forms& f) { return f.frmMembers().ListView1; },
             {700, 600, 600, 600, 1700}},
            {"frmPoint",
             [](app::Forms& f) { return f.frmPoint().ListView1; },
             {700, 600, 600, 1440}},
            {"frmUDL",
             [](app::Forms& f) { return f.frmUDL().ListView1; },
             {700, 500, 500, 500, 500, 1440}},
        };
        for (const Case& c : cases) {
            test::Harness h;
            setUp(h);
            platform::ListView* list = c.list(*h.forms);
            // Checked first so that a column added to a list without a width here fails instead of
            // going unmeasured.
            QCOMPARE(list->header()->count(), int(c.twips.size()));
            for (int i = 0; i < c.twips.size(); ++i) {
                qInfo() << c.name << i;
                QCOMPARE(list->header()->sectionSize(i), platform::px(c.twips[i]));
            }
            // Widened by the user, a column keeps the new width.
            list->header()->resizeSection(0, 120);
            QCOMPARE(list->header()->sectionSize(0), 120);
        }
    }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
