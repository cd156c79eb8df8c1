#pragma once
// The printing options: which parts of the job go on paper, the orientation of the results
// table, and the direct print of the data and the results table on the default printer.
#include "app/windows/form.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace corvane::report {

class frmPrintOptions : public app::Form {
    Q_OBJECT
public:
    frmPrintOptions(app::Session& session, app::Forms& forms);

    void Form_Load() override;

    void cmdPrint_Click();
    // The two exports to a word processor.
    void cmdWord_Click();
    void cmdLotus_Click();

    QCheckBox* chkJoint;
    QCheckBox* chkMember;
    QCheckBox* chkLoad;
    QCheckBox* chkBMSDBY;
    QCheckBox* chkBMSV;
    QPushButton* cmdPrint;
    QGroupBox* Frame1;
    QCheckBox* chkCV;
    QRadioButton* optPot;
    QRadioButton* optLand;
    QPushButton* cmdWord;
    QCheckBox* chkCBMS;
    QCheckBox* chkBeamDim;
    QCheckBox* chkDesign;
    QPushButton* cmdLotus;
};

} // namespace corvane::report
