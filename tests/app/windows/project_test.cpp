/*
 * Drives the main window's New, Open, Save and Save As commands through the test harness and
 * compares what they leave: the project file's bytes, the working files, caption, project name,
 * modified flag and messages. File dialogs and message boxes are answered from queues, so an
 * answer is pushed before the menu action that uses it; a file dialog with an empty queue counts
 * as cancelled. The harness records the requests and messages, and the tests read them back
 * afterwards. Refusals and failures are checked by a snapshot taken just before the command and
 * compared just after it.
 */
#include "analysis/windows/frmAnalysis.h"
#include "app/windows/frmCorvane.h"
#include "input/windows/frmTitle.h"
#include "report/windows/frmReport.h"
#include "support/harness.h"
#include "workfiles/files.h"

#include <QtTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

using namespace corvane;

namespace {

// The six working files that a project file is saved from and opened into. The titles are not
// among them: they live in the boxes of the title window, so tests check them there.
const char* const ProjectFiles[] = {"Joint.txt", "Member.txt", "Point.txt",
                                    "UDL.txt",   "CV.txt",     "BeamDim.txt"};

// The working files behind the golden project file.
void putCommasProject(test::Harness& h) {
    // Copies the fixture bytes as they are, including the leading blanks and the missing last line
    // end that Open later normalises.
    for (const char* name : ProjectFiles)
        h.write(name, test::Harness::fixture(std::string("app/commas/") + name));
    // Asking for the form loads it, and the titles go straight into its boxes. Afterwards the
    // project counts as modified, so a test that goes on to Open or New sets ProjectModified to 0
    // first, or the question about saving would come up.
    input::frmTitle& t = h.forms->frmTitle();
    t.txtProject->setText("Office block, Level 2");
    t.txtDesigner->setText("A. Engineer, CEng");
    t.txtBeamName->setText("B1, grid A-C");
}

// Gives the bytes unconverted, so CRLF line ends and one-byte letters can be compared with the
// fixtures. It is also called for targets that do not exist or are folders; there the tests need
// just the same result before and after.
std::string readFile(const QString& path) {
    return workfiles::readAll(std::filesystem::path(path.toStdString()));
}

// Permission checks go by the effective user, which can differ from the user who started the
// program.
bool isRoot() {
    return ::geteuid() == 0;
}

} // namespace

// Qt Test runs the private slots one after another as separate tests. The class has no fields:
// each slot makes its own harness and temporary folders, so a slot can also be run alone.
class ProjectTest : public QObject {
    Q_OBJECT
private slots:
    // One harness goes through the whole cycle, and the order matters: Save As writes the file
    // that Open reads later, and New in between empties the program, so whatever is found after
    // Open must have come from the file.
    void saveAsNewOpenRoundTripWithCommas() {
        test::Harness h;
        QTemporaryDir projects;
        const QString path = projects.filePath("commas.CV");
        putCommasProject(h);
        // The flag has to be 1 here, or finding it 0 after the save would prove nothing.
        QCOMPARE(h.session->ProjectModified, 1);

        // The answer is queued first because trigger() runs the command to its end, dialog
        // included, before it returns.
        h.dialogs.answers.push_back(path);
        h.main().mnuSaveAs->trigger();
        QCOMPARE(h.dialogs.requests.size(), size_t(1));
        const auto& save = h.dialogs.requests[0];
        QVERIFY(save.save);
        QCOMPARE(save.title, QString("Save Corvane File"));
        QCOMPARE(save.filter, QString("Corvane File (*.CV) |*.CV"));
        QCOMPARE(save.flags, 10246);
        QCOMPARE(readFile(path), test::Harness::fixture("app/commas.CV"));
        QCOMPARE(h.main().windowTitle(), QString("Corvane - commas.CV"));
        QCOMPARE(h.main().projectFileName, path);
        QCOMPARE(h.session->ProjectModified, 0);
        QVERIFY(h.messages.shown.empty());

        h.main().mnuNew->trigger();
        QVERIFY(h.messages.shown.empty()); // nothing to save
        QCOMPARE(h.main().windowTitle(), QString("Corvane - Untitled"));
        // loadedOrNull looks without loading. Calling frmTitle() here would load the form again
        // and hide whether New had closed it.
        QVERIFY(!h.forms->loadedOrNull<input::frmTitle>());
        for (const char* name : ProjectFiles)
            QCOMPARE(h.read(name), std::string());
        QCOMPARE(h.main().projectFileName, path); // New keeps the name for the next dialog

        // New has just emptied the results, so some are planted again and the menu entry is
        // enabled by hand. Without this the checks after Open would pass even if Open cleared
        // nothing.
        h.write("BM.txt", "Span\r\n 1\r\n");
        h.write("BMMax.txt", "Span #\r\n");
        h.write("DResult.txt", "results\r\n");
        h.main().mnuContinuous->setEnabled(true);
        h.dialogs.answers.push_back(path);
        h.main().mnuOpen->trigger();
        QCOMPARE(h.dialogs.requests.size(), size_t(2));
        const auto& open = h.dialogs.requests[1];
        QVERIFY(!open.save);
        QCOMPARE(open.title, QString("Open Corvane File"));
        QCOMPARE(open.filter, QString("Corvane File (*.CV) |*.CV"));
        QCOMPARE(open.flags, 2052);
        QCOMPARE(open.fileName, path); // the last name used with the dialog

        QCOMPARE(h.main().windowTitle(), QString("Corvane - commas.CV"));
        // A project that was just opened counts as modified, although nobody typed anything. A
        // following New or Open would therefore ask about saving.
        QCOMPARE(h.session->ProjectModified, 1);
        auto* title = h.forms->loadedOrNull<input::frmTitle>();
        QVERIFY(title);
        // Open loads the title form to fill its boxes but leaves it hidden, while the analysis
        // window is brought into view.
        QVERIFY(!title->isShown());
        QCOMPARE(title->txtProject->text(), QString("Office block, Level 2"));
        QCOMPARE(title->txtDesigner->text(), QString("A. Engineer, CEng"));
        QCOMPARE(title->txtBeamName->text(), QString("B1, grid A-C"));
        for (const char* name : {"Joint.txt", "Member.txt", "UDL.txt", "BeamDim.txt"})
            QCOMPARE(h.read(name), test::Harness::fixture(std::string("app/commas/") + name));
        // Numbers lose their leading blanks, the results' last row gains a line end.
        QCOMPARE(h.read("Point.txt"),
                 std::string("1,3,10,\"Point, mid-span\"\r\n2,0,0,\"Zero Load\"\r\n"));
        const std::string cv = test::Harness::fixture("app/commas/CV.txt") + "\r\n";
        QCOMPARE(h.read("CV.txt"), cv);
        auto* analysis = h.forms->loadedOrNull<analysis::frmAnalysis>();
        QVERIFY(analysis && analysis->isShown());
        // The text box gives its lines back with a bare newline, so the CRLF of the file is folded
        // before comparing.
        QCOMPARE(analysis->txtCVResults->toPlainText(),
                 QString::fromLatin1(cv).replace("\r\n", "\n"));
        // The results of the beam before go; the opened beam waits for its analysis.
        QCOMPARE(h.read("BM.txt"), std::string());
        QCOMPARE(h.read("BMMax.txt"), std::string());
        QCOMPARE(h.read("DResult.txt"), std::string());
        QVERIFY(!h.main().mnuContinuous->isEnabled());
        QVERIFY(!h.main().mnuSingle->isEnabled());

        // Saved again, the same bytes.
        h.session->ProjectModified = 0;
        // The name is known from the Open, so Save writes without asking: the number of dialog
        // requests stays at two.
        h.main().mnuSave->trigger();
        QCOMPARE(h.dialogs.requests.size(), size_t(2));
        QCOMPARE(readFile(path), test::Harness::fixture("app/commas.CV"));
    }

    // Titles are single-byte text on disk: ISO 8859-1, one byte a character, both ways.
    void latinTitlesKeepTheirLetters() {
        test::Harness h;
        QTemporaryDir projects;
        const QString path = projects.filePath("Caf\u00e9.CV");
        input::frmTitle& t = h.forms->frmTitle();
        // The box starts out with the text "Untitled", which would otherwise stand in front of the
        // typed letters.
        t.txtProject->clear();
        // Typed as the desktop sends letters that have no key of their own.
        for (QChar c : QString::fromUtf8("Caf\u00e9 \u00bd \u2116")) {
            // The letters go in as key presses because setText would bypass the handling of typed
            // keys, which is what is tested here. The key code is unknown on purpose: the
            // character is carried by the event's text alone.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(t.txtProject, &press);
        }
        // Eight presses leave seven characters. The numero sign U+2116 has no code in ISO 8859-1
        // and is dropped as it is typed, while the blank before it stays.
        QCOMPARE(t.txtProject->text(), QString::fromUtf8("Caf\u00e9 \u00bd "));
        h.dialogs.answers.push_back(path);
        h.main().mnuSaveAs->trigger();
        QVERIFY(h.messages.shown.empty());
        QCOMPARE(h.main().windowTitle(), QString::fromUtf8("Corvane - Caf\u00e9.CV"));
        // U+00E9 becomes the single byte E9 and U+00BD the single byte BD. In UTF-8 each would
        // take two bytes, and the search would fail.
        QVERIFY(readFile(path).find("TITLE\r\n\"Caf\xe9 \xbd \"\r\n") != std::string::npos);

        h.main().mnuNew->trigger();
        h.dialogs.answers.push_back(path);
        h.main().mnuOpen->trigger();
        QVERIFY(h.messages.shown.empty());
        // The read direction: New closed the form in between, so the letters can only come from
        // the bytes in the file.
        QCOMPARE(h.forms->frmTitle().txtProject->text(), QString::fromUtf8("Caf\u00e9 \u00bd "));
    }

    // A project saved without an analysis has an empty results table. Opening it must also empty
    // the table left by other work, in the working file and in the window, or results would be
    // shown that do not belong to the opened beam.
    void openWithoutResultsEmptiesTheTable() {
        test::Harness h;
        QTemporaryDir projects;
        const QString path = projects.filePath("plain.CV");
        h.dialogs.answers.push_back(path);
        h.main().mnuSaveAs->trigger(); // nothing entered, no analysis
        QVERIFY(QFile::exists(path));
        // The title window was referred to by the save and so became visible.
        QVERIFY(h.forms->loadedOrNull<input::frmTitle>()->isShown());
        h.write("CV.txt", "JOINT     000000001     ");
        h.main().mnuAnalyse->trigger();
        // The window keeps its own copy of the table, so it is made stale separately from CV.txt;
        // clearing the file alone would leave this text standing.
        h.forms->frmAnalysis().txtCVResults->setPlainText("old table");
        h.session->ProjectModified = 0;
        h.dialogs.answers.push_back(path);
        h.main().mnuOpen->trigger();
        QCOMPARE(h.read("CV.txt"), std::string());
        QCOMPARE(h.read("Point.txt"), std::string());
        QCOMPARE(h.forms->frmAnalysis().txtCVResults->toPlainText(), QString());
        // Designed titles: the boxes do not change, but the project counts as modified.
        QCOMPARE(h.forms->frmTitle().txtProject->text(), QString("Untitled"));
        QCOMPARE(h.session->ProjectModified, 1);
    }

    // The caption carries the last part of the path as it was written, with the folders left out
    // and an added extension included.
    void captionsShowTheFileNameOnly() {
        test::Harness h;
        QTemporaryDir projects;
        // Save As does not create folders, so the nested ones have to exist before the first case.
        QDir(projects.path()).mkpath("deep/er");
        struct Case {
            const char* name;
            QString path;
            QString caption;
        } cases[] = {
            {"nested folder", projects.filePath("deep/er/Beam1.CV"), "Corvane - Beam1.CV"},
            {"named Untitled", projects.filePath("Untitled"), "Corvane - Untitled.CV"},
        };
        // Both cases run on the same harness, so the second renames a project that already has a
        // name. The last round writes Untitled.CV, which the copy below needs.
        for (const Case& c : cases) {
            h.dialogs.answers.push_back(c.path);
            h.main().mnuSaveAs->trigger();
            QVERIFY2(h.main().windowTitle() == c.caption, c.name);
        }
        // A project file named "Untitled" (made by another hand) looks untitled once opened:
        // Save asks for a name again.
        QVERIFY(QFile::copy(projects.filePath("Untitled.CV"), projects.filePath("Untitled")));
        h.session->ProjectModified = 0;
        h.dialogs.answers.push_back(projects.filePath("Untitled"));
        h.main().mnuOpen->trigger();
        QCOMPARE(h.main().windowTitle(), QString("Corvane - Untitled"));
        // The earlier dialogs are already recorded, so the check is for one request more than now,
        // and the next one must be a save request.
        size_t asked = h.dialogs.requests.size();
        h.main().mnuSave->trigger();
        QCOMPARE(h.dialogs.requests.size(), asked + 1);
        QVERIFY(h.dialogs.requests.back().save);
    }

    // The report's Save shares the dialog but not the project's name.
    void aSavedReportDoesNotRenameTheProject() {
        test::Harness h;
        QTemporaryDir projects;
        const QString path = projects.filePath("Job.CV");
        putCommasProject(h);
        h.dialogs.answers.push_back(path);
        h.main().mnuSaveAs->trigger();
        h.dialogs.answers.push_back(projects.filePath("Job report.RTF"));
        h.forms->frmReport().SaveReport();
        // The shared dialog control now holds the report's name. The Save that follows has to go
        // by projectFileName, or it would write the project over the report.
        QCOMPARE(h.main().CommonDialog1.FileName, projects.filePath("Job report.RTF"));
        h.forms->frmTitle().txtProject->setText("Revised");
        h.main().mnuSave->trigger();
        // One request is from Save As and one from the report. The last Save adds none, since the
        // project still has its name.
        QCOMPARE(h.dialogs.requests.size(), size_t(2));
        QVERIFY(readFile(path).find("\"Revised\"") != std::string::npos);
        QCOMPARE(h.main().windowTitle(), QString("Corvane - Job.CV"));
        QCOMPARE(h.session->ProjectModified, 0);
    }

    // With no name yet, Save turns into Save As. No answer is queued, so the dialog is cancelled,
    // and that must count as not saved.
    void saveRightAfterStartAsksForANameAndCancelWritesNothing() {
        test::Harness h;
        h.forms->frmTitle().txtProject->setText("Job");
        auto before = h.snapshot();
        h.main().mnuSave->trigger();
        QCOMPARE(h.dialogs.requests.size(), size_t(1));
        QCOMPARE(h.dialogs.requests[0].title, QString("Save Corvane File"));
        // If cancelling cleared the flag, a following New or Open would drop the typed title
        // without asking.
        QCOMPARE(h.session->ProjectModified, 1);
        QCOMPARE(h.main().windowTitle(), QString("Corvane - Untitled"));
        QVERIFY(h.main().projectFileName.isEmpty());
        QVERIFY(h.snapshot() == before);
        QVERIFY(h.messages.shown.empty());
    }

    // A save that fails never looks like one that worked.
    void aFailedSaveSaysWhyAndKeepsEverything() {
        // One way for a save to fail. The target is made by a function because its path lies in a
        // temporary folder that does not exist until the round starts.
        struct Case {
            const char* name;
            // Prepares the target in the folder and returns its path.
            std::function<QString(const QString& folder)> target;
            // True where permissions alone stop the write: the superuser would get past them, the
            // save would succeed and the checks would fail.
            bool needsNonRoot;
        };
        const Case cases[] = {
            {"folder gone", [](const QString& d) { return d + "/gone/Job.CV"; }, false},
            {"a folder of that name",
             [](const QString& d) {
                 // The inner folder keeps Job.CV from being empty, so the save can neither write
                 // it as a file nor clear it away with a plain remove.
                 QDir(d).mkpath("Job.CV/inside");
                 return d + "/Job.CV";
             },
             false},
            {"read-only file",
             [](const QString& d) {
                 workfiles::writeAll((d + "/Job.CV").toStdString(), "old project\r\n");
                 // Replacing a file by a rename needs write permission on the folder, not on the
                 // file. This folder stays writable, so the save must respect the read-only mark
                 // of the file itself for the case to hold.
                 QFile::setPermissions(d + "/Job.CV", QFileDevice::ReadOwner);
                 return d + "/Job.CV";
             },
             true},
            {"read-only folder",
             [](const QString& d) {
                 QDir(d).mkpath("locked");
                 workfiles::writeAll((d + "/locked/Job.CV").toStdString(), "old project\r\n");
                 // Without write permission no file can be created or replaced in the folder, yet
                 // the old project can still be read for comparing. The file is written first,
                 // since afterwards that would fail too.
                 QFile::setPermissions(d + "/locked",
                                       QFileDevice::ReadOwner | QFileDevice::ExeOwner);
                 return d + "/locked/Job.CV";
             },
             true},
        };
        for (const Case& c : cases) {
            if (c.needsNonRoot && isRoot()) {
                qInfo("%s: skipped, permissions do not bind the superuser", c.name);
                continue;
            }
            // Two ways into the same failure. Unnamed, Save asks the dialog and gets the target as
            // its answer; named, the project is first saved as Good.CV and then Save writes to
            // projectFileName without asking.
            for (bool named : {false, true}) {
                // A failed check ends the slot and reports this text, so it names both the case
                // and the way in.
                const QByteArray trace = QByteArray(c.name) + (named ? ", Save" : ", Save As");
                test::Harness h;
                QTemporaryDir projects;
                const QString good = projects.filePath("Good.CV");
                putCommasProject(h);
                if (named) {
                    h.dialogs.answers.push_back(good);
                    h.main().mnuSaveAs->trigger();
                }
                const QString target = c.target(projects.path());
                const std::string old = readFile(target);
                if (named)
                    h.main().projectFileName = target; // the folder went away since
                else
                    h.dialogs.answers.push_back(target);
                // In the named round the first save has cleared the flag. This edit sets it again,
                // so finding 1 after the failure means that the failed save did not clear it.
                h.forms->frmTitle().txtDesigner->setText("Someone else");
                const QString caption = h.main().windowTitle();
                // Read after the name was redirected to the target, so the later check is that a
                // failed Save leaves caption and name exactly as it found them.
                const QString name = h.main().projectFileName;
                h.main().mnuSave->trigger();
                QVERIFY2(h.messages.shown.size() == 1, trace);
                QVERIFY2(h.messages.shown[0].text.contains(target), trace);
                QVERIFY2(h.messages.shown[0].style == 48, trace);
                QVERIFY2(h.session->ProjectModified == 1, trace);
                QVERIFY2(h.main().windowTitle() == caption, trace);
                QVERIFY2(h.main().projectFileName == name, trace);
                QVERIFY2(readFile(target) == old, trace);
                // Nothing half-written is left beside it.
                QDir folder = QFileInfo(target).dir();
                // In the "folder gone" case there is no folder to list.
                if (folder.exists())
                    QVERIFY2(folder.entryList({"*.part"}, QDir::Files).isEmpty(), trace);
                // The folder gets its write permission back so that QTemporaryDir can delete what
                // is in it at the end of the round. A read-only file needs nothing more, because
                // deleting it depends on the folder.
                QFile::setPermissions(folder.path(), QFileDevice::ReadOwner |
                                                         QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner);
            }
        }
    }

    // A save that stops half way must not damage the project already on disk. The same save is
    // then repeated with room enough, to show that the failure left the program able to go on.
    void aDiskThatFillsUpLeavesTheOldFileWhole() {
        test::Harness h;
        QTemporaryDir projects;
        const QString path = projects.filePath("Job.CV");
        putCommasProject(h);
        h.dialogs.answers.push_back(path);
        h.main().mnuSaveAs->trigger();
        const std::string old = readFile(path);
        h.forms->frmTitle().txtProject->setText("A longer title than before");

        // A file size limit stands in for a full disk: writing past it fails.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, the
        // write returns an error instead, much as it does on a full disk.
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Lowers the soft limit and keeps the hard one, so the process may raise it again without
        // special rights. The project file must be longer than 200 bytes for the save to run into
        // it.
        small.rlim_cur = 200;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        h.main().mnuSave->trigger();
        // Limit and signal handler belong to the whole process, so they are put back before the
        // checks: a failed check leaves the slot at once, and later tests would then run under the
        // limit.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);

        QCOMPARE(h.messages.shown.size(), size_t(1));
        QVERIFY(h.messages.shown[0].text.contains(path));
        QCOMPARE(h.session->ProjectModified, 1);
        // The old bytes can survive only if the new text goes to another file first and takes the
        // name once it is complete. The next check is that this .part file is gone as well.
        QCOMPARE(readFile(path), old);
        QVERIFY(QDir(projects.path()).entryList({"*.part"}, QDir::Files).isEmpty());
        // With room again, the save goes through.
        h.main().mnuSave->trigger();
        // Still one message, the one from the failed save: the second save reported nothing.
        QCOMPARE(h.messages.shown.size(), size_t(1));
        QCOMPARE(h.session->ProjectModified, 0);
        QVERIFY(readFile(path).find("A longer title than before") != std::string::npos);
    }

    // A file that is no project, or one cut short, is read whole before anything changes.
    void aBadFileOpensNothing() {
        // The cut cases keep what stands before a heading, so the file ends inside the section
        // before it: cut at "LOADING - Point", it ends in the members. The headings must match the
        // fixture, because an unsuccessful find would make substr return the whole file, which
        // opens normally.
        const std::string golden = test::Harness::fixture("app/commas.CV");
        struct Case {
            const char* name;
            std::string content;
            QString says;
        } cases[] = {
            {"empty file", "", "is not a Corvane project file"},
            {"some other text", "Joint,Type\r\n1,Fixed\r\n", "is not a Corvane project file"},
            {"cut in the members", golden.substr(0, golden.find("LOADING - Point")),
             "ends early, in its members section"},
            {"cut before the dimensions", golden.substr(0, golden.find("BEAM DIMENSIONS")),
             "ends early, in its results section"},
        };
        for (const Case& c : cases) {
            test::Harness h;
            QTemporaryDir projects;
            const QString path = projects.filePath("Bad.CV");
            workfiles::writeAll(path.toStdString(), c.content);
            putCommasProject(h);
            h.session->ProjectModified = 0;
            // Taken after the working files are written and before Open, so it holds the set that
            // a refused file must leave alone.
            auto before = h.snapshot();
            h.dialogs.answers.push_back(path);
            h.main().mnuOpen->trigger();
            QVERIFY2(h.messages.shown.size() == 1, c.name);
            QVERIFY2(h.messages.shown[0].text.contains(path), c.name);
            QVERIFY2(h.messages.shown[0].text.contains(c.says), c.name);
            QVERIFY2(h.snapshot() == before, c.name);
            QVERIFY2(h.main().windowTitle() == "Corvane - Untitled", c.name);
            QVERIFY2(h.main().projectFileName.isEmpty(), c.name);
            // putCommasProject had loaded this form. It is gone although nothing was opened,
            // because Open closes the child windows before it shows the dialog.
            QVERIFY2(!h.forms->loadedOrNull<input::frmTitle>(), c.name);
            QVERIFY2(!h.forms->loadedOrNull<analysis::frmAnalysis>(), c.name);
            QVERIFY2(h.session->ProjectModified == 0, c.name);
        }
    }

    // Both rounds end without a message: a cancelled dialog, and a typed name for which there is
    // no file.
    void aMissingFileOrACancelledDialogChangesNothingMore() {
        for (bool cancelled : {true, false}) {
            test::Harness h;
            QTemporaryDir projects;
            putCommasProject(h);
            h.session->ProjectModified = 0;
            auto before = h.snapshot();
            if (!cancelled)
                h.dialogs.answers.push_back(projects.filePath("Typed.CV"));
            h.main().mnuOpen->trigger();
            QCOMPARE(h.dialogs.requests.size(), size_t(1));
            QVERIFY(h.messages.shown.empty());
            QVERIFY(h.snapshot() == before);
            QCOMPARE(h.main().windowTitle(), QString("Corvane - Untitled"));
            // The child windows were closed before the dialog and stay closed.
            QVERIFY(!h.forms->loadedOrNull<input::frmTitle>());
        }
    }

    // The Open dialog lists "*.CV" only: a name typed without an extension gets it.
    void saveAsAddsTheExtensionToANameWithout() {
        // The extension is looked for in the file name alone, so the point in the folder "v1.2"
        // does not count. "Job." gets no second point, "cv" is accepted in small letters, and
        // another extension is left as typed.
        struct Case {
            const char* name;
            QString typed;
            QString written;
        } cases[] = {
            {"no extension", "Job", "Job.CV"},
            {"ending in a point", "Job.", "Job.CV"},
            {"with the extension", "Job.CV", "Job.CV"},
            {"in small letters", "Job.cv", "Job.cv"},
            {"another extension kept", "Job.txt", "Job.txt"},
            {"dotted folder, no extension", "v1.2/Job", "v1.2/Job.CV"},
        };
        for (const Case& c : cases) {
            test::Harness h;
            QTemporaryDir projects;
            QDir(projects.path()).mkpath("v1.2");
            putCommasProject(h);
            h.dialogs.answers.push_back(projects.filePath(c.typed));
            h.main().mnuSaveAs->trigger();
            const QString written = projects.filePath(c.written);
            QVERIFY2(h.messages.shown.empty(), c.name);
            QVERIFY2(readFile(written) == test::Harness::fixture("app/commas.CV"), c.name);
            // Where an extension was added, no file may be left under the name as typed.
            if (c.typed != c.written)
                QVERIFY2(!QFileInfo::exists(projects.filePath(c.typed)), c.name);
            QVERIFY2(h.main().projectFileName == written, c.name);
            QVERIFY2(h.main().windowTitle() == "Corvane - " + QFileInfo(written).fileName(),
                     c.name);
            QVERIFY2(h.session->ProjectModified == 0, c.name);
            // The next project dialog proposes the name that was written.
            h.main().mnuOpen->trigger();
            // With no answer queued the dialog is cancelled; what matters here is the name it was
            // asked to propose.
            QVERIFY2(h.dialogs.requests.back().fileName == written, c.name);
        }
    }

    // The dialog asked about the name as typed; the name with the extension is asked about here.
    void anAddedExtensionAsksBeforeReplacing() {
        // The typed name "Job" is free while "Job.CV" exists, so a question about the typed name
        // would not have warned of the file that is really replaced.
        for (int answer : {int(platform::vbNo), int(platform::vbYes)}) {
            test::Harness h;
            QTemporaryDir projects;
            const QString path = projects.filePath("Job.CV");
            workfiles::writeAll(path.toStdString(), "old project\r\n");
            putCommasProject(h);
            h.dialogs.answers.push_back(projects.filePath("Job"));
            h.messages.answers.push_back(answer);
            h.main().mnuSaveAs->trigger();
            QCOMPARE(h.messages.shown.size(), size_t(1));
            QCOMPARE(h.messages.shown[0].text,
                     path + " already exists.\nDo you want to replace it?");
            QCOMPARE(h.messages.shown[0].style, platform::vbYesNo | platform::vbExclamation);
            QCOMPARE(h.messages.shown[0].title, QString("Save Corvane File"));
            QVERIFY(!QFileInfo::exists(projects.filePath("Job")));
            // No must work like a cancelled save: the old file is untouched, the project stays
            // unnamed and still counts as modified.
            if (answer == platform::vbNo) {
                QCOMPARE(readFile(path), std::string("old project\r\n"));
                QCOMPARE(h.main().windowTitle(), QString("Corvane - Untitled"));
                QVERIFY(h.main().projectFileName.isEmpty());
                QCOMPARE(h.session->ProjectModified, 1);
            } else {
                QCOMPARE(readFile(path), test::Harness::fixture("app/commas.CV"));
                QCOMPARE(h.main().windowTitle(), QString("Corvane - Job.CV"));
                QCOMPARE(h.session->ProjectModified, 0);
            }
        }
    }

    // One dialog control, two kinds of file: each proposes its own last name and starts in
    // its folder, and with none yet in the home folder, never the folder the program runs in.
    void eachDialogProposesItsOwnKindOfName() {
        test::Harness h;
        QTemporaryDir projects, reports;
        const QString home = QDir::homePath();
        putCommasProject(h);
        // A reference, so that asked.back() is the latest request throughout; a copy made here
        // would stay empty.
        auto& asked = h.dialogs.requests;

        h.session->ProjectModified = 0;
        h.main().mnuOpen->trigger(); // cancelled; nothing used yet
        QCOMPARE(asked.back().fileName, QString());
        QCOMPARE(asked.back().folder, home);
        h.forms->frmReport().SaveReport(); // cancelled
        QCOMPARE(asked.back().fileName, QString());
        QCOMPARE(asked.back().folder, home);

        const QString job = projects.filePath("Job.CV");
        h.dialogs.answers.push_back(job);
        h.main().mnuSaveAs->trigger();
        // The two cancelled dialogs before left no name behind, so this one still starts empty and
        // in the home folder. Its own answer first shows in later requests.
        QCOMPARE(asked.back().fileName, QString());
        QCOMPARE(asked.back().folder, home);

        // A refused Open leaves the open project's name for the next dialogs of both kinds.
        QTemporaryDir scratch;
        const QString bad = scratch.filePath("Bad.CV");
        workfiles::writeAll(bad.toStdString(), "not a project\r\n");
        h.session->ProjectModified = 0;
        h.dialogs.answers.push_back(bad);
        h.main().mnuOpen->trigger();
        QCOMPARE(h.messages.shown.size(), size_t(1));
        h.forms->frmReport().SaveReport();
        // Made from the open project's Job.CV by exchanging the extension. The refused Bad.CV lies
        // in another folder, and neither its name nor its folder may turn up here.
        QCOMPARE(asked.back().fileName, projects.filePath("Job.RTF"));
        QCOMPARE(asked.back().folder, projects.path());
        h.main().mnuSaveAs->trigger();
        QCOMPARE(asked.back().fileName, job);
        // The refused Open had already closed the title form, so the titles are entered again
        // before going on.
        putCommasProject(h);

        // The first report is proposed beside its project, under a report's name.
        const QString report = reports.filePath("Job report.RTF");
        h.dialogs.answers.push_back(report);
        h.forms->frmReport().SaveReport();
        QCOMPARE(asked.back().fileName, projects.filePath("Job.RTF"));
        QCOMPARE(asked.back().folder, projects.path());

        // After the report: the project's name and folder, not the report's.
        h.main().mnuSaveAs->trigger();
        QCOMPARE(asked.back().title, QString("Save Corvane File"));
        QCOMPARE(asked.back().fileName, job);
        QCOMPARE(asked.back().folder, projects.path());
        h.session->ProjectModified = 0;
        h.main().mnuOpen->trigger();
        QCOMPARE(asked.back().fileName, job);

        // And the report's own, though a project was chosen since; New does not forget it.
        h.session->ProjectModified = 0;
        h.main().mnuNew->trigger();
        const QString other = projects.filePath("Other.CV");
        h.dialogs.answers.push_back(other);
        h.main().mnuSaveAs->trigger();
        // Not answered, so the report's remembered name stays as it was when the next project
        // dialog is checked.
        h.forms->frmReport().SaveReport();
        QCOMPARE(asked.back().title, QString("Save Corvane Report File"));
        QCOMPARE(asked.back().fileName, report);
        QCOMPARE(asked.back().folder, reports.path());
        h.main().mnuSaveAs->trigger();
        QCOMPARE(asked.back().fileName, other);

        // A folder that went away since is not proposed.
        const QString gone = projects.filePath("gone/Lost.CV");
        // The folder has to exist for the save to succeed and make this the project's name; it is
        // removed afterwards.
        QDir(projects.path()).mkpath("gone");
        h.dialogs.answers.push_back(gone);
        h.main().mnuSaveAs->trigger();
        QDir(projects.filePath("gone")).removeRecursively();
        h.session->ProjectModified = 0;
        h.main().mnuOpen->trigger();
        // The name is still proposed in full, and the starting folder alone falls back to home.
        QCOMPARE(asked.back().fileName, gone);
        QCOMPARE(asked.back().folder, home);
    }

    // Damaged headings and unreadable lines, as hands left them: Open refuses the file, says
    // where, and changes nothing.
    void aDamagedFileIsRefusedNamingWhatDoesNotRead() {
        struct Case {
            const char* file;
            QString says;
        } cases[] = {
            {"lowercase_results_heading.CV",
             "has a damaged heading at line 19: \"corvane results\" stands where \"CORVANE "
             "RESULTS\" belongs."},
            {"udl_starts_with_C.CV",
             "cannot be read at line 18, in its distributed loads section: it holds 1 field where "
             "a distributed load has 6."},
            {"quote_in_description.CV",
             "cannot be read at line 7, in its joints section: field 3 has text after its closing "
             "double quote."},
            {"quote_in_title.CV",
             "cannot be read at line 3, in its title section: field 1 has text after its closing "
             "double quote."},
        };
        for (const Case& c : cases) {
            test::Harness h;
            const QString path = QString(CORVANE_FIXTURES) + "/app/damaged/" + c.file;
            // Hand-made contents that could not come from the damaged file, so a working file
            // written too early would show up in the snapshot.
            h.write("Joint.txt", "1,Fixed,\"old\"\r\n");
            h.write("CV.txt", "old table");
            h.session->ProjectModified = 0;
            auto before = h.snapshot();
            h.dialogs.answers.push_back(path);
            h.main().mnuOpen->trigger();
            QVERIFY2(h.messages.shown.size() == 1, c.file);
            // The whole message is compared: the path, then what does not read and where, then the
            // statement that nothing was opened.
            QCOMPARE(h.messages.shown[0].text,
                     "The project file " + path + "\n" + c.says + "\nNothing was opened.");
            QCOMPARE(h.messages.shown[0].style, int(platform::vbExclamation));
            QVERIFY2(h.snapshot() == before, c.file);
            QVERIFY2(h.main().windowTitle() == "Corvane - Untitled", c.file);
            QVERIFY2(!h.forms->loadedOrNull<input::frmTitle>(), c.file);
            QVERIFY2(!h.forms->loadedOrNull<analysis::frmAnalysis>(), c.file);
            QVERIFY2(h.session->ProjectModified == 0, c.file);
        }
    }

    // A joint number written "1,5" in quotes opens; saved, it opens to the same working files,
    // and saving again writes the same bytes.
    void aQuotedFieldWithACommaSurvivesSaveAndOpen() {
        test::Harness h;
        QTemporaryDir projects;
        h.dialogs.answers.push_back(QString(CORVANE_FIXTURES) +
                                    "/app/damaged/quoted_number_with_comma.CV");
        h.main().mnuOpen->trigger();
        QVERIFY(h.messages.shown.empty());
        // The quotes around 1,5 have to stay in the working file, because without them the comma
        // would split one joint number into two fields. The plain numbers 2 and 3 need none.
        const std::string joints =
            "\"1,5\",Pin Jointed,\"Left end, on wall A\"\r\n"
            "2,Continuous,\"None\"\r\n3,Pin Jointed,\"Right end, wall B\"\r\n";
        QCOMPARE(h.read("Joint.txt"), joints);
        // The state after the first Open is what the saved file must reproduce when it is opened
        // later.
        auto opened = h.snapshot();

        const QString path = projects.filePath("Job.CV");
        h.dialogs.answers.push_back(path);
        h.main().mnuSaveAs->trigger();
        const std::string saved = readFile(path);
        // The leading CRLF ties the match to the start of a line, so the quoted number must be the
        // first field of its row.
        QVERIFY(saved.find("\r\n\"1,5\",Pin Jointed,\"Left end, on wall A\"\r\n") !=
                std::string::npos);
        h.main().mnuNew->trigger();
        h.dialogs.answers.push_back(path);
        h.main().mnuOpen->trigger();
        QVERIFY(h.messages.shown.empty());
        QVERIFY(h.snapshot() == opened);
        // Save goes to the name just opened. Equal bytes show that the quotes neither pile up nor
        // get lost from one round to the next.
        h.main().mnuSave->trigger();
        QCOMPARE(readFile(path), saved);
    }

    // Open writes all six working files or none: a full disk or a file that cannot be replaced
    // stops it with the file's name, and the old set stays whole.
    void anOpenThatCannotWriteLeavesTheWorkingFiles() {
        const QString golden = QString(CORVANE_FIXTURES) + "/app/commas.CV";
        // Both rounds stop at CV.txt, by different means, so the same message and the same
        // unchanged set are expected from each.
        for (const char* how : {"disk full", "a folder in the way"}) {
            test::Harness h;
            for (const char* name : ProjectFiles)
                h.write(name, std::string("old ") + name + "\r\n");
            h.session->ProjectModified = 0;
            const bool full = std::string(how) == "disk full";
            // New contents are first written to a .part file beside the working file. A folder of
            // that name keeps it from being created.
            if (!full)
                std::filesystem::create_directory(h.path("CV.txt.part"));
            // Taken after the folder is made, so the obstacle itself does not count as a change.
            auto before = h.snapshot();
            h.dialogs.answers.push_back(golden);

            rlimit saved{};
            getrlimit(RLIMIT_FSIZE, &saved);
            auto previous = std::signal(SIGXFSZ, SIG_IGN);
            if (full) {
                // A file size limit stands in for a full disk: the results table does not fit.
                rlimit small = saved;
                small.rlim_cur = 200;
                QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
            }
            h.main().mnuOpen->trigger();
            // Done in both rounds, since limit and handler were saved in both, and ahead of the
            // checks, which may leave the slot early.
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, previous);

            QVERIFY2(h.messages.shown.size() == 1, how);
            const QString text = h.messages.shown[0].text;
            // Start and end of the message are checked separately because the reason between them
            // differs from one round to the other.
            QVERIFY2(text.startsWith("The working file " +
                                     QString::fromStdString(h.path("CV.txt").string()) +
                                     " could not be written:\n"),
                     qPrintable(text));
            QVERIFY2(text.endsWith("\nNothing was opened."), qPrintable(text));
            QVERIFY2(h.snapshot() == before, how);
            QVERIFY2(h.main().windowTitle() == "Corvane - Untitled", how);
            QVERIFY2(h.main().projectFileName.isEmpty(), how);
            QVERIFY2(!h.forms->loadedOrNull<input::frmTitle>(), how);
            QVERIFY2(h.session->ProjectModified == 0, how);
        }
    }

    // A rename that fails half way puts back the files it had already replaced.
    void aFailedRenamePutsTheReplacedFilesBack() {
        test::Harness h;
        for (const char* name : {"Joint.txt", "Member.txt", "Point.txt", "UDL.txt", "BeamDim.txt"})
            h.write(name, std::string("old ") + name + "\r\n");
        // The file must go first, as a folder cannot be created where a file stands. Removing a
        // file that is not there is no error.
        std::filesystem::remove(h.path("CV.txt"));
        // A folder that is not empty now has the working file's name. Unlike an obstacle at
        // CV.txt.part, it lets the new text be written and stops the rename that should put it in
        // place.
        std::filesystem::create_directories(h.path("CV.txt") / "inside");
        h.session->ProjectModified = 0;
        auto before = h.snapshot();
        h.dialogs.answers.push_back(QString(CORVANE_FIXTURES) + "/app/commas.CV");
        h.main().mnuOpen->trigger();
        QCOMPARE(h.messages.shown.size(), size_t(1));
        QVERIFY(h.messages.shown[0].text.startsWith(
            "The working file " + QString::fromStdString(h.path("CV.txt").string())));
        QVERIFY(h.snapshot() == before);
        // Joint.txt is also read by itself, to show that its old text is back and not just some
        // file of that name.
        QCOMPARE(h.read("Joint.txt"), std::string("old Joint.txt\r\n"));
        QCOMPARE(h.main().windowTitle(), QString("Corvane - Untitled"));
    }
};

// Supplies main() with the application object that the windows need. The .moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(ProjectTest)
#include "project_test.moc"
