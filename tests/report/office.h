#pragma once
// A document read back as a reader's word processor shows it: LibreOffice prints it to PDF,
// with a profile of its own so that runs side by side do not meet.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

#include <csignal>
#include <unistd.h>

namespace corvane::test::office {

inline QString soffice() {
    return QStandardPaths::findExecutable("soffice");
}

// The PDF of `document`, written into `folder`; empty when LibreOffice failed or took longer
// than four minutes (it is stopped then, with what it started).
inline QString toPdf(const QString& document, const QString& folder) {
    QProcess office;
    // A group of its own: soffice is a script that starts the office as a grandchild, which a
    // kill of the script alone would leave running.
    office.setChildProcessModifier([] { ::setpgid(0, 0); });
    const QString profile =
        QUrl::fromLocalFile(QDir(folder).filePath("profile")).toString(QUrl::FullyEncoded);
    office.start(soffice(), {"-env:UserInstallation=" + profile, "--headless", "--convert-to",
                             "pdf", "--outdir", folder, document});
    if (!office.waitForFinished(240000)) {
        if (office.processId() > 0)
            ::kill(-pid_t(office.processId()), SIGKILL);
        office.waitForFinished();
        return {};
    }
    const QString pdf = QDir(folder).filePath(QFileInfo(document).completeBaseName() + ".pdf");
    if (!qEnvironmentVariableIsEmpty("CORVANE_SHOTS"))
        QFile::copy(pdf, qEnvironmentVariable("CORVANE_SHOTS") + "/" + QFileInfo(pdf).fileName());
    return QFile::exists(pdf) ? pdf : QString();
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
