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

// The member table as wide as its widest line, the beam with its joint symbols below it, and
// the button's strip: the window sets no size of its own, and opens at least this large.
QSize frmDiagram::contentSize() const {
    const auto table = memberTable(readRecords(session.file(names::Member), 5));
    double width = 0;
    for (const std::string& line : table) {
        const QString text = QString::fromLatin1(line);
        const std::vector<double> starts = picContBeam->tabbedStarts(text);
        width = std::max(width, starts.back() + picContBeam->TextWidth(text.split('\t').last()));
    }
    // The table starts 100 twips down; the fixed joint's symbol reaches 300 above the beam
    // line, which lies 400 above the picture's bottom; the button's strip is 500.
    const double height =
        100 + double(table.size()) * picContBeam->TextHeight() + 100 + 300 + 400 + 500;
    return {platform::px(width + 200), platform::px(height)};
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
