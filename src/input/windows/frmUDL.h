/*
 * Declares the distributed load window, with its value boxes, sketch, stored loads and two
 * shortcut buttons for positions.
 */
#pragma once
#include "input/windows/combobox.h"
#include "input/windows/listwindow.h"
#include "platform/picturebox.h"

#include <QComboBox>
#include <QLabel>

namespace corvane::input {

class frmUDL : public ListWindow {
    Q_OBJECT
public:
    frmUDL(app::Session& session, app::Forms& forms);

    void Form_Load() override;
    void DrawUDL();
    void cboMember_Click();
    // Takes M as a move to the a box and returns 0 to drop the key; other keys pass unchanged.
    int cboMember_KeyPress(int keyAscii);
    int txtUdlA_KeyPress(int keyAscii);
    int txtUDLB_KeyPress(int keyAscii);
    int txtUDLw1_KeyPress(int keyAscii);
    int txtUDLw2_KeyPress(int keyAscii);
    int txtUDLD_KeyPress(int keyAscii);
    // Besides the usual selection, marks the project as modified.
    void txtUDLD_GotFocus();
    void cmdPlus_Click();
    void cmdL_Click();
    void cmdAdd_Click();
    void cmdRemove_Click() override;
    void cmdReport_Click();

    QLabel* lblMember;
    ComboBox* cboMember;
    QLabel* lblUdlA;
    platform::TextBox* txtUdlA;
    // Same as typing + in txtUdlA: the start moves on by the width.
    QPushButton* cmdPlus;
    QLabel* lblUDLB;
    platform::TextBox* txtUDLB;
    // Same as typing L in txtUDLB: the width reaches the end of the member.
    QPushButton* cmdL;
    QLabel* lblUDLw1;
    platform::TextBox* txtUDLw1;
    QLabel* lblUDLw2;
    platform::TextBox* txtUDLw2;
    QLabel* lblUDLD;
    platform::TextBox* txtUDLD;
    platform::PictureBox* picUDL;
    QPushButton* cmdAdd;
    QPushButton* cmdReport;
};

} // namespace corvane::input
