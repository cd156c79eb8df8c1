#pragma once
// LibreOffice converting a document to PDF, as the tests that look at a word processor's pages
// run it: with a profile of its own (parallel runs share none), addressed as a URL so that a
// folder with blanks or accents works, and in a process group of its own, ended whole when it
// fails or takes too long, so that no soffice is left running.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace corvane::test::office {

// The LibreOffice program, or empty when it is not installed.
inline QString program() {
    return QStandardPaths::findExecutable("soffice");
}

// The "-env:UserInstallation=" argument for a profile in `folder`.
inline QString profileArgument(const QString& folder) {
    return "-env:UserInstallation=" +
           QUrl::fromLocalFile(QDir(folder).filePath("profile")).toString(QUrl::FullyEncoded);
}

struct Conversion {
    QString pdf;   // the PDF written, empty when none was
    QString error; // why not, for the test's message
};

// Converts `document` to PDF in `folder`, with the profile in `folder` too.
inline Conversion toPdf(const QString& document, const QString& folder, int timeoutMs = 180000) {
    QProcess office;
    office.setChildProcessModifier([] { ::setpgid(0, 0); });
    office.start(program(), {profileArgument(folder), "--headless", "--convert-to", "pdf",
                             "--outdir", folder, document});
    if (!office.waitForStarted(30000))
        return {{}, "LibreOffice did not start: " + office.errorString()};
    const pid_t group = static_cast<pid_t>(office.processId());
    const bool finished = office.waitForFinished(timeoutMs);
    // Whatever it left behind (a splash process, a crashed conversion's children) goes too.
    if (group > 0)
        ::kill(-group, finished && office.exitCode() == 0 ? SIGTERM : SIGKILL);
    if (!finished) {
        office.waitForFinished(5000);
        return {{}, QString("LibreOffice did not finish in %1 s").arg(timeoutMs / 1000)};
    }
    const QString pdf = QDir(folder).filePath(QFileInfo(document).completeBaseName() + ".pdf");
    if (office.exitStatus() != QProcess::NormalExit || office.exitCode() != 0 ||
        !QFileInfo::exists(pdf))
        return {{},
                "LibreOffice wrote no PDF: " +
                    QString::fromLocal8Bit(office.readAllStandardError())};
    return {pdf, {}};
}

// Where a page shows ink (grey darker than 200); null for a blank page.
inline QRect inkOf(const QImage& page) {
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace corvane::test::office
