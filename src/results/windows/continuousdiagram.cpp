/*
 * Draws one moment or shear curve along the members selected in a list. Loading fills the list
 * from the member file. A selection change or the Plot button then reads the sign convention, the
 * member count and the station file afresh, so the curve follows the data as it stands at that
 * moment. The joined points reach the chart through plotPoints, and the report button hands over
 * that same chart.
 */
#include "results/windows/continuousdiagram.h"

#include "platform/chart.h"
#include "platform/twips.h"
#include "results/windows/plotting.h"
#include "workfiles/names.h"

#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace corvane::results {

using platform::place;

// The design is kept by reference and read at each plot, so it must outlive the window.
ContinuousDiagram::ContinuousDiagram(app::Session& session, app::Forms& forms,
                                     const ContinuousDesign& design)
    : app::Form(session, forms, design.name, design.caption), design_(design) {
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    List1->setFont(platform::designFont("Arial", 8));

    Graph1 =
        new platform::Chart(this, design.chart, design.title, "Distance along the beam",
                            design.quantity == Quantity::Moment ? "Bending Moment" : "Shear Force");

    cmdPlot = new QPushButton("&Plot", this);
    cmdPlot->setObjectName("cmdPlot");
    cmdReport = new QPushButton(design.reportCaption, this);
    cmdReport->setObjectName("cmdReport");
    PB = new QProgressBar(this);
    PB->setObjectName(design.progressBar);
    PB->setRange(0, 100);
    PB->setValue(0);
    PB->setTextVisible(false);

    // Only the widths and heights set here last: Form_Resize reads them back and works out new
    // positions from them.
    place(cmdPlot, 0, 0, 1000, 300);
    place(cmdReport, 1050, 0, 1400, 300);
    place(PB, 2500, 0, 1000, 250);

    connect(cmdPlot, &QPushButton::clicked, this, [this] { cmdPlot_Click(); });
    connect(cmdReport, &QPushButton::clicked, this, [this] { cmdReport_Click(); });
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });
}

// The handlers need the whole window: a list emptied while the window is taken apart must
// not re-plot.
ContinuousDiagram::~ContinuousDiagram() {
    QObject::disconnect(List1, nullptr, this, nullptr);
}

void ContinuousDiagram::Form_Load() {
    placeWindow(*this, 0, 0, 8600, 5000);
    const int members = memberCount(session.file(workfiles::names::Member));
    // Holds back the list's signals until the function returns, so filling it cannot start a plot.
    const QSignalBlocker quiet(List1);
    for (int m = 1; m <= members; ++m)
        List1->addItem(QString::fromLatin1(continuousItem(m)));
}

void ContinuousDiagram::List1_Click() {
    cmdPlot_Click();
}

void ContinuousDiagram::cmdPlot_Click() {
    PB->setValue(0);
    const int sign = conventionSign(forms, design_.quantity);
    // Only the members Member.txt holds now: one removed since the list was filled is not
    // drawn from the station file's older blocks.
    const int memberCount = results::memberCount(session.file(workfiles::names::Member));
    // Row i stands for member i + 1. With rows 0 and 2 selected but two members left in the file,
    // only member 1 is drawn. If every selected row is stale, the empty set still goes on and
    // clears the chart.
    std::vector<int> members;
    bool selected = false;
    for (int i = 0; i < List1->count(); ++i) {
        if (!List1->item(i)->isSelected())
            continue;
        selected = true;
        if (i < memberCount)
            members.push_back(i + 1);
    }
    // With nothing selected the chart keeps the last curve.
    if (!selected)
        return;
    const auto blocks = workfiles::readStationFile(session.file(workfiles::names::BM));
    plotPoints(*Graph1, continuousPoints(blocks, members, design_.quantity, sign), PB);
}

void ContinuousDiagram::cmdReport_Click() {
    addChartToReport(forms, *Graph1);
}

void ContinuousDiagram::Form_Resize() {
    // The list keeps the strip of 1000 twips right of the chart, whatever the window's size.
    const double a = std::max(ScaleWidth() - 1000, 0.0);
    // The 350 twips kept free hold the button row, which starts 30 below the list and is 300 high.
    const double b = std::max(ScaleHeight() - 350, 0.0);
    place(List1, a, 0, ScaleWidth() - a, b);
    const double listHeight = platform::twipsGeometry(List1).height();
    place(Graph1, 0, 0, a, listHeight);
    const QRectF plot = platform::twipsGeometry(cmdPlot);
    const QRectF report = platform::twipsGeometry(cmdReport);
    place(cmdPlot, 0, listHeight + 30, plot.width(), plot.height());
    place(cmdReport, plot.width() + 50, listHeight + 30, report.width(), report.height());
    // The bar runs to the window's right edge: at a ScaleWidth of 8600, a is 7600, so it starts at
    // 2500 and is 6100 wide.
    place(PB, report.width() + plot.width() + 100, listHeight + 50, std::max(a - 1500, 0.0),
          platform::twipsGeometry(PB).height());
}

} // namespace corvane::results
