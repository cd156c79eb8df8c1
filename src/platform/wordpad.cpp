/*
 * Carries the clipboard's picture through a one-picture RTF file to the desktop's opener, stopping
 * at the first step that fails with one message for it.
 */
#include "platform/wordpad.h"

#include "platform/document.h"
#include "platform/reportbox.h"
#include "platform/rtf.h"

#include <QDir>

namespace corvane::platform {

void SendToWordPad(Services& services, const RtfPage& page, QWidget* parent) {
    auto fail = [&](const QString& text) {
        services.messages.show(parent, text, vbExclamation, "Corvane");
    };
    QImage picture = clipboardPicture();
    if (picture.isNull()) {
        fail("The clipboard holds no picture to send to the word processor.");
        return;
    }
    // An empty path means the write failed, so it is tested before the shell sees it.
    const QString path = temporaryDocument(rtfPictures({picture}, page));
    if (path.isEmpty()) {
        fail("The picture could not be written to a temporary file for the word processor.");
        return;
    }
    // Not deleted here on either outcome: on failure the message sends the user to it.
    if (!services.shell.open(path))
        fail(QStringLiteral("No word processor could open the picture. It is kept as %1 for you "
                            "to open by hand.")
                 .arg(QDir::toNativeSeparators(path)));
}

} // namespace corvane::platform
