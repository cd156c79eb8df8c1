/*
 * Declares the point load window: entry boxes, a sketch that follows them and the list of stored
 * loads.
 */
#pragma once
#include "input/windows/combobox.h"
#include "input/windows/listwindow.h"
#include "platform/picturebox.h"

#include <QComboBox>
#include <QLabel>

namespace corvane::input {

class frmPoint : public ListWindow {
    Q_OBJECT
public:
    frmPoint(app::Session& session, app::Forms& forms);

    void Form_Load() override;
    // Redraws the sketch from the boxes and the chosen member; runs on each text change, so it has
    // to cope with half-typed values.
    void DrawPt();
    void cboMember_Click();
    int txtPtA_KeyPress(int keyAscii);
    int txtPtLoad_KeyPress(int keyAscii);
    int txtPtD_KeyPress(int keyAscii);
    void cmdAdd_Click();
    void cmdRemove_Click() override;
    void cmdReport_Click();

    QLabel* lblMember;
    // Its position plus one is the member number stored with the load.
    ComboBox* cboMember;
    QLabel* lblPtA;
    platform::TextBox* txtPtA;
    QLabel* lblPtLoad;
    platform::TextBox* txtPtLoad;
    QLabel* lblPtD;
    platform::TextBox* txtPtD;
    platform::PictureBox* picPt;
    QPushButton* cmdAdd;
    QPushButton* cmdReport;
};

} // namespace corvane::input
