#pragma once
// The window that draws a diagram along several members laid end to end. The bending-moment
// and shear-force windows are this window with their own names, titles and value column.
#include "app/windows/form.h"
#include "results/diagram.h"

class QListWidget;
class QProgressBar;
class QPushButton;

namespace corvane::platform {
class Chart;
}

namespace corvane::results {

struct ContinuousDesign {
    const char* name;
    const char* caption;
    const char* chart;
    const char* title;
    const char* progressBar;
    const char* reportCaption;
    Quantity quantity;
};

class ContinuousDiagram : public app::Form {
    Q_OBJECT
public:
    ContinuousDiagram(app::Session& session, app::Forms& forms, const ContinuousDesign& design);

    ~ContinuousDiagram() override;

    void Form_Load() override;
    void Form_Resize() override;
    void cmdPlot_Click();
    void List1_Click();
    void cmdReport_Click();

    // One item per member, several may be selected; every change of the selection re-plots.
    QListWidget* List1;
    platform::Chart* Graph1;
    QPushButton* cmdPlot;
    QPushButton* cmdReport;
    QProgressBar* PB;

private:
    const ContinuousDesign& design_;
};

} // namespace corvane::results
