#include "input/windows/frmDiagram.h"

#include "app/windows/forms.h"
#include "input/drawings.h"
#include "platform/twips.h"
#include "report/windows/frmReport.h"
#include "workfiles/names.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace corvane::input {
namespace names = workfiles::names;

void paint(platform::PictureBox& box, const Drawing& drawing) {
    auto color = [&box](int code) {
        return code == Foreground ? box.ForeColor : platform::QBColor(code);
    };
    for (const Line& l : drawing.lines)
        box.Line(l.x1, l.y1, l.x2, l.y2, color(l.color));
    for (const Circle& c : drawing.circles)
        box.Circle(c.x, c.y, c.r, color(c.color));
    box.CurrentX = drawing.textX;
    box.CurrentY = drawing.textY;
    for (const std::string& line : drawing.text) {
        box.Print(QString::fromLatin1(line));
        box.CurrentX = drawing.textX;
    }
}

void pictureToReport(app::Forms& forms, platform::PictureBox& box) {
    forms.frmReport().AddToReport([&box] { box.putOnClipboard(); });
    box.Cls();
}

frmDiagram::frmDiagram(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmDiagram", "Joints and Members Diagram") {
    setFont(platform::designFont("MS Sans Serif", 8));
    picContBeam = new platform::PictureBox(this, "picContBeam");
    picContBeam->setFont(platform::designFont("Times New Roman", 8.25, true));
    cmdReport = new QPushButton("Add To Repor&t", this);
    cmdReport->setObjectName("cmdReport");
    platform::place(cmdReport, 0, 0, 1215, 375);
    connect(cmdReport, &QPushButton::clicked, this, [this] { cmdReport_Click(); });
}

void frmDiagram::Form_Load() {
    // A new child window takes the main window's usual share of its client area.
    if (auto* f = frame()) {
        if (QMdiArea* area = f->mdiArea()) {
            const QSize client = area->viewport()->size();
            f->resize(std::max(400, client.width() * 3 / 4),
                      std::max(300, client.height() * 3 / 4));
        }
    }
}

void frmDiagram::Form_Resize() {
    const StructureLayout l = structureLayout(ScaleWidth(), ScaleHeight());
    platform::place(picContBeam, 0, 0, l.W, l.H);
    cmdReport->move(0, platform::px(l.H + 100));
    picContBeam->Cls();
    const Drawing d =
        drawStructure(readRecords(session.file(names::Joint), 3),
                      readRecords(session.file(names::Member), 5), ScaleWidth(), ScaleHeight());
    paint(*picContBeam, d);
}

void frmDiagram::DrawJoint(const QString& type, double x, double y) {
    Drawing d;
    drawJoint(d, type.toLatin1().toStdString(), x, y);
    paint(*picContBeam, d);
}

void frmDiagram::cmdReport_Click() {
    pictureToReport(forms, *picContBeam);
    forms.unload(*this);
}

} // namespace corvane::input
