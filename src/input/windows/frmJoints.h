/*
 * A list window for joints: Back and Next choose a type, and Add stores it with the typed
 * description.
 */
#pragma once
#include "input/windows/listwindow.h"

#include <QFrame>
#include <QLabel>

namespace corvane::input {

class frmJoints : public ListWindow {
    Q_OBJECT
public:
    frmJoints(app::Session& session, app::Forms& forms);

    void Form_Load() override;
    void cmdBackJoint_Click();
    void cmdNextJoint_Click();
    void cmdAddJoint_Click();
    void cmdRemove_Click() override;
    void txtDescription_GotFocus();

    // Holds the current type as its text, which both the picture and the added record are taken
    // from.
    QLabel* lblJoint;
    QFrame* Frame1;
    // Shows the picture file of the current type.
    QLabel* WebJoint;
    QPushButton* cmdBackJoint;
    QPushButton* cmdNextJoint;
    QLabel* lblDescription;
    platform::TextBox* txtDescription;
    QPushButton* cmdAddJoint;

private:
    // To be called after each change of lblJoint's text.
    void showPicture();
};

} // namespace corvane::input
