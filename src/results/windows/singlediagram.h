#pragma once
// The window that draws the diagram of one member and opens the list of its values. The
// bending-moment and shear-force windows are this window with their own names, titles, value
// column and value list.
#include "app/windows/form.h"
#include "results/diagram.h"

class QComboBox;
class QPushButton;

namespace corvane::platform {
class Chart;
}

namespace corvane::results {

struct SingleDesign {
    const char* name;
    const char* caption;
    const char* chart;
    const char* title;
    Quantity quantity;
};

class SingleDiagram : public app::Form {
    Q_OBJECT
public:
    SingleDiagram(app::Session& session, app::Forms& forms, const SingleDesign& design);

    ~SingleDiagram() override;

    void Form_Load() override;
    void Form_Resize() override;
    QSize contentSize() const override;
    void cmdPlot_Click();
    void cboMember_Click();
    void cmdReport_Click();

    // One item per member; choosing one plots it at once.
    QComboBox* cboMember;
    platform::Chart* Graph1;
    QPushButton* cmdPlot;
    QPushButton* cmdReport;

protected:
    // Closes this window's value list if it is open and opens it again, filled afresh.
    virtual void reopenValueList() = 0;

private:
    const SingleDesign& design_;
};

} // namespace corvane::results
