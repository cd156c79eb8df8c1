#pragma once
#include "app/windows/form.h"
#include "platform/picturebox.h"

#include <QPushButton>

namespace corvane::input {

struct Drawing;

class frmDiagram : public app::Form {
    Q_OBJECT
public:
    frmDiagram(app::Session& session, app::Forms& forms);

    void Form_Resize() override;
    QSize contentSize() const override;
    void DrawJoint(const QString& type, double x, double y);
    void cmdReport_Click();

    platform::PictureBox* picContBeam;
    QPushButton* cmdReport;
};

// Replays an engine drawing on a picture box.
void paint(platform::PictureBox& box, const Drawing& drawing);

// Add To Report of the drawing windows: the picture's drawing through the clipboard into the
// report box at its caret; the picture is cleared afterwards.
void pictureToReport(app::Forms& forms, platform::PictureBox& box);

} // namespace corvane::input
