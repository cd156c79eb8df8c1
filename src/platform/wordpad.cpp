#include "platform/wordpad.h"

#include "platform/reportbox.h"
#include "platform/rtf.h"

#include <QDir>
#include <QTemporaryFile>

namespace corvane::platform {

void SendToWordPad(Services& services, QWidget* parent) {
    auto fail = [&](const QString& text) {
        services.messages.show(parent, text, vbExclamation, "Corvane");
    };
    QImage picture = clipboardPicture();
    if (picture.isNull()) {
        fail("The clipboard holds no picture to send to the word processor.");
        return;
    }
    // The word processor opens the file after we return, so it must outlive this call.
    // A missing temporary folder gives an empty path, which would put the file in the root.
    QString folder = QDir::tempPath();
    QTemporaryFile file(folder + "/Corvane-XXXXXX.rtf");
    file.setAutoRemove(false);
    QByteArray content = rtfPictures({picture});
    if (folder.isEmpty() || !file.open() || file.write(content) != content.size() ||
        !file.flush()) {
        QString name = file.fileName();
        file.close();
        if (!name.isEmpty())
            QFile::remove(name);
        fail("The picture could not be written to a temporary file for the word processor.");
        return;
    }
    QString path = file.fileName();
    file.close();
    if (!services.shell.open(path)) {
        QFile::remove(path);
        fail(QStringLiteral("No word processor could open the picture (%1).").arg(path));
    }
}

} // namespace corvane::platform
