#pragma once
#include "design/design.h"
#include "input/windows/listwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <string>

namespace corvane::design {

class frmBeamDimensions : public input::ListWindow {
    Q_OBJECT
public:
    frmBeamDimensions(app::Session& session, app::Forms& forms);

    void Form_Load() override;
    void cmdAdd_Click();
    void Adding(int k, double L);
    void cmdRemove_Click() override;
    void Command1_Click();
    void optUniform_Click();
    void optVary_Click();
    void txtfyv_Change();
    void cmdDesign_Click();

    QLabel* lblMember;
    QComboBox* cboMember;
    QRadioButton* optUniform;
    QRadioButton* optVary;
    QLabel* lblSection;
    QComboBox* cboSection;
    QLabel* lblBreadth;
    platform::TextBox* txtBreadth;
    QLabel* lblDepth;
    platform::TextBox* txtDepth;
    QLabel* lblEffDepth;
    platform::TextBox* txtEffDepth;
    QLabel* lblfcu;
    platform::TextBox* txtfcu;
    QLabel* lblfy;
    platform::TextBox* txtfy;
    QLabel* lblYM;
    platform::TextBox* txtYM;
    QLabel* lblfyv;
    platform::TextBox* txtfyv;
    QPushButton* cmdAdd;
    QPushButton* Command1;
    QPushButton* cmdDesign;
    QLabel* Label1;

private:
    // Uniform size: count records of the chosen member, as Adding for each section leaves the
    // file and the list.
    void addUniform(long long count, double L);
    // The seven boxes as a record holds them.
    std::array<std::string, 7> boxTexts() const;
    // The list refilled with its sorting on, ascending by the row text.
    void refill();
    int sections() const;
    // A sections setting the analysis refuses is refused here with its message, before a
    // list is filled or a file written: the section list and the run would take every one.
    // True when it refused.
    bool refuseTooManySections();
    // cboSection with 1 ... N + 2, once: at the opening, or at the first accepted Add after a
    // refused opening (the varying order would drop every record against an empty list).
    void fillSections();
    bool sectionsFilled_ = false;
};

} // namespace corvane::design
