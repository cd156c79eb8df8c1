// The structure checks the analysis runs before it starts.
#include "app/checks.h"
#include "app/windows/frmCorvane.h"

namespace corvane::app {

namespace {
const QString CheckTitle = QStringLiteral("Joint Error");
}

// Shows the messages one box after another and leaves flag untouched when there are none, so the
// caller must clear it before the call.
void frmCorvane::CheckJoint(bool& flag) {
    for (const auto& message : checkJoints(session.workDir))
        Mbox(QString::fromLatin1(message), platform::vbExclamation, CheckTitle, flag);
}

void frmCorvane::CheckMember(bool& flag) {
    for (const auto& message : checkMembers(session.workDir))
        Mbox(QString::fromLatin1(message), platform::vbExclamation, CheckTitle, flag);
}

void frmCorvane::Mbox(const QString& text, int style, const QString& title, bool& flag) {
    session.services.messages.show(this, text, style, title);
    // Raised whatever button was pressed; nothing here lowers it.
    flag = true;
}

} // namespace corvane::app
