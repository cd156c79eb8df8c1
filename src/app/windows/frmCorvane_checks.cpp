// The structure checks the analysis runs before it starts.
#include "app/windows/frmCorvane.h"

namespace corvane::app {

void frmCorvane::CheckJoint(bool&) {}
void frmCorvane::CheckMember(bool&) {}
void frmCorvane::Mbox(const QString& text, int style, const QString& title, bool& flag) {
    session.services.messages.show(this, text, style, title);
    flag = true;
}

} // namespace corvane::app
