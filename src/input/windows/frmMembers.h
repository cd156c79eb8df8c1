/*
 * Declares the window that enters, lists and removes members, built on the list and file handling
 * of ListWindow.
 */
#pragma once
#include "input/windows/listwindow.h"

#include <QLabel>

namespace corvane::input {

class frmMembers : public ListWindow {
    Q_OBJECT
public:
    frmMembers(app::Session& session, app::Forms& forms);

    // Fills the list from the work file and puts the focus in the first box.
    void Form_Load() override;
    int txtYM_KeyPress(int keyAscii);
    int txtMI_KeyPress(int keyAscii);
    int txtLength_KeyPress(int keyAscii);
    // Unlike the other key handlers, this one can add a record on Enter.
    int txtMemberD_KeyPress(int keyAscii);
    void cmdAddJoint_Click();
    // Also reached by a double click on a row, through ListWindow.
    void cmdRemove_Click() override;
    void cmdDiagram_Click();

    QLabel* lblYM;
    platform::TextBox* txtYM;
    QLabel* lblMI;
    platform::TextBox* txtMI;
    QLabel* lblLength;
    platform::TextBox* txtLength;
    QLabel* lblMemberD;
    platform::TextBox* txtMemberD;
    QPushButton* cmdAddJoint;
    QPushButton* cmdDiagram;

private:
    // E, I or L converts to 0.
    bool anyZero() const;
};

} // namespace corvane::input
