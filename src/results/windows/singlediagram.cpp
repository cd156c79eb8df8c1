/*
 * Draws the curve of the one member chosen in the combo box. Form_Load fills the box and leaves it
 * without a choice; a choice or the Plot button then reopens the matching value list, reads the
 * sign convention and the station file afresh, and replaces the curve. The derived window supplies
 * the design, which must outlive it, and decides through reopenValueList which list belongs to it.
 */
#include "results/windows/singlediagram.h"

#include "platform/chart.h"
#include "platform/twips.h"
#include "results/windows/plotting.h"
#include "workfiles/names.h"

#include <QComboBox>
#include <QPushButton>

#include <algorithm>

namespace corvane::results {

using platform::place;

SingleDiagram::SingleDiagram(app::Session& session, app::Forms& forms, const SingleDesign& design)
    : app::Form(session, forms, design.name, design.caption), design_(design) {
    Graph1 =
        new platform::Chart(this, design.chart, design.title, "Distance from the left end",
                            design.quantity == Quantity::Moment ? "Bending Moment" : "Shear Force");
    cmdPlot = new QPushButton("&Plot", this);
    cmdPlot->setObjectName("cmdPlot");
    cmdReport = new QPushButton("Add To Repor&t", this);
    cmdReport->setObjectName("cmdReport");
    cboMember = new QComboBox(this);
    cboMember->setObjectName("cboMember");

    place(cmdPlot, 0, 0, 1000, 375);
    place(cmdReport, 1050, 0, 1400, 375);
    place(cboMember, 2550, 0, 1500, 375);

    connect(cmdPlot, &QPushButton::clicked, this, [this] { cmdPlot_Click(); });
    connect(cmdReport, &QPushButton::clicked, this, [this] { cmdReport_Click(); });
    connect(cboMember, &QComboBox::currentIndexChanged, this, [this] { cboMember_Click(); });
}

// The handlers need the whole window: a list emptied while the window is taken apart must
// not re-plot.
SingleDiagram::~SingleDiagram() {
    QObject::disconnect(cboMember, nullptr, this, nullptr);
}

void SingleDiagram::Form_Load() {
    placeWindow(*this, 0, 0, 4300, 2500);
    const int members = memberCount(session.file(workfiles::names::Member));
    const QSignalBlocker quiet(cboMember);
    for (int m = 1; m <= members; ++m)
        cboMember->addItem(QString::fromLatin1(singleItem(m)));
    // QComboBox makes the first item added to an empty box current, so the choice is taken back
    // here. The signals are still blocked, so neither step plots.
    cboMember->setCurrentIndex(-1);
}

// The chart keeps its title and axis titles from 380 x 200 pixels on; under it come the
// buttons' 500 twips. The designed 4300 x 2500 twips is smaller, and would drop them.
QSize SingleDiagram::contentSize() const {
    return {380, 200 + platform::px(500)};
}

void SingleDiagram::cboMember_Click() {
    cmdPlot_Click();
}

void SingleDiagram::cmdPlot_Click() {
    // Comes before the test for a chosen member, so the value list is reopened even when nothing
    // is plotted.
    reopenValueList();
    const int sign = conventionSign(forms, design_.quantity);
    // Index 0 is member 1, and the index -1 of an empty choice gives 0.
    const int member = cboMember->currentIndex() + 1;
    // With no member chosen the chart keeps the last curve.
    if (member == 0)
        return;
    const auto blocks = workfiles::readStationFile(session.file(workfiles::names::BM));
    // A member without a block gives no points, which clears the curve instead of keeping the last
    // one.
    plotPoints(*Graph1, memberPoints(blocks, member, design_.quantity, sign));
}

void SingleDiagram::cmdReport_Click() {
    addChartToReport(forms, *Graph1);
}

void SingleDiagram::Form_Resize() {
    const double w = std::max(ScaleWidth(), 0.0);
    // The lowest 500 twips are kept for the buttons; in a window lower than that the chart gets
    // height 0.
    const double h = std::max(ScaleHeight() - 500, 0.0);
    place(Graph1, 0, 0, w, h);
    // Read back after placing, so the buttons follow the height the chart really has.
    const double chartHeight = platform::twipsGeometry(Graph1).height();
    const QRectF plot = platform::twipsGeometry(cmdPlot);
    const QRectF report = platform::twipsGeometry(cmdReport);
    place(cmdPlot, 0, chartHeight + 30, plot.width(), plot.height());
    place(cmdReport, plot.width() + 50, chartHeight + 30, report.width(), report.height());
    const QRectF box = platform::twipsGeometry(cboMember);
    // With the designed button width this is 1000 + 50 + 1500 = 2550, the box's place in the
    // constructor.
    place(cboMember, plot.width() + 50 + 1500, chartHeight + 30, box.width(), box.height());
}

} // namespace corvane::results
