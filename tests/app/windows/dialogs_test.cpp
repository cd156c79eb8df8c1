// The real file dialog starts where the request says, and with no folder of the kind known yet
// in the home folder, never in the folder the program was started from.
#include "platform/commondialog.h"
#include "platform/qtservices.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace corvane;

class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Three separate temporary folders stand for the home folder, the folder the program was
    // started from and the project folder, so the path a dialog shows tells which of them was
    // picked.
    void theDialogStartsInTheFolderAsked() {
        QTemporaryDir home, started, projects;
        const QByteArray oldHome = qgetenv("HOME");
        const QString oldCurrent = QDir::currentPath();
        qputenv("HOME", home.path().toLocal8Bit());
        QDir::setCurrent(started.path());
        // Creating the folder and then removing it gives a path that was valid once, as when a
        // project's folder is deleted between two uses of the dialog.
        QDir(projects.path()).mkpath("gone");
        const QString gone = projects.filePath("gone");
        QDir(gone).removeRecursively();

        // The first two strings after the name go into the request; the last two are what the
        // dialog must show. In the third case the folder falls back to home, yet the proposed name
        // Job.CV is kept.
        struct Case {
            const char* name;
            QString fileName;
            QString folder;
            QString shownFolder;
            QString shownName;
        } cases[] = {
            {"nothing proposed", "", "", home.path(), ""},
            {"a project proposed", projects.filePath("Job.CV"), projects.path(), projects.path(),
             "Job.CV"},
            {"its folder gone since", gone + "/Job.CV", gone, home.path(), "Job.CV"},
        };
        for (const Case& c : cases) {
            QString shownFolder, shownName;
            // The timer is set before run() because that call blocks in the dialog's own event
            // loop, and the callback fires inside that loop. Capturing the locals by reference
            // works since they outlive the blocked call.
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                shownFolder = dialog->directory().absolutePath();
                // The name box is found by the object name it has inside Qt's own dialog widget,
                // which a native platform dialog would not offer.
                if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit"))
                    shownName = edit->text();
                // Rejecting ends the modal loop and makes run() return no value, which is checked
                // first below.
                dialog->reject();
            });
            platform::QtFileDialogs dialogs;
            auto chosen =
                dialogs.run(nullptr, {true, "Save Corvane File", "Corvane File (*.CV) |*.CV", 10246,
                                      c.fileName, c.folder});
            QVERIFY2(!chosen, c.name);
            QVERIFY2(shownFolder == QDir(c.shownFolder).absolutePath(),
                     qPrintable(QString(c.name) + ": " + shownFolder));
            QVERIFY2(shownName == c.shownName, qPrintable(QString(c.name) + ": " + shownName));
        }

        // A name typed without an extension is saved with the filter's, so the dialog's own
        // question names the file that is written.
        QString asked;
        // This timer repeats because two modal windows need an answer, the file dialog and then
        // the question box. Each tick deals with whichever is active and does nothing when neither
        // is.
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                asked = box->text();
                box->button(QMessageBox::Yes)->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                dialog->findChild<QLineEdit*>("fileNameEdit")->setText("Job");
                // QFileDialog declares accept() protected, while QDialog has it public. The call
                // is virtual, so the cast still reaches the file dialog's own version.
                static_cast<QDialog*>(dialog)->accept();
            }
        });
        answer.start(10);
        platform::QtFileDialogs dialogs;
        auto chosen = dialogs.run(nullptr, {true, "Save Corvane File", "Corvane File (*.CV) |*.CV",
                                            10246, "", projects.path()});
        answer.stop();
        // The fallback to an empty string turns a cancelled dialog into an ordinary failed
        // comparison. The typed name Job must come back as Job.CV.
        QCOMPARE(chosen.value_or(QString()), projects.filePath("Job.CV"));
        QCOMPARE(asked,
                 projects.filePath("Job.CV") + "\nThis file does not exist.\nCreate the file?");

        // The control asks for the home folder until a name of the kind was chosen.
        struct Recorder : platform::FileDialogs {
            // Stands in for a real dialog: it keeps a copy of the request and answers as if the
            // user had cancelled, so nothing blocks and no name counts as chosen.
            std::optional<QString> run(QWidget*, const platform::FileDialogRequest& r) override {
                requests.push_back(r);
                return std::nullopt;
            }
            std::vector<platform::FileDialogRequest> requests;
        } recorder;
        platform::CommonDialog control(recorder);
        control.Filter = "Corvane File (*.CV) |*.CV";
        control.ShowOpen();
        QCOMPARE(recorder.requests.back().folder, home.path());

        // The current folder and HOME belong to the whole process. They are put back only after
        // the last check that needs the temporary home, and before the temporary folders are
        // removed on return.
        QDir::setCurrent(oldCurrent);
        qputenv("HOME", oldHome);
    }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
