// The save prompt before New, Open, Exit and the closing of the main window.
#include "analysis/windows/frmAnalysis.h"
#include "app/windows/frmCorvane.h"
#include "input/windows/frmTitle.h"
#include "report/windows/frmReport.h"
#include "support/harness.h"
#include "workfiles/files.h"

#include <QtTest>

using namespace corvane;

namespace {

// The four commands that share the same save prompt.
enum class Command { New, Open, Exit, Close };
// Each value fixes both the state of the project and the reply to the prompt.
// YesButSaveAsCancelled replies Yes for a project that has no file name yet, so saving has to ask
// for one and gets none.
enum class Answer { NothingToSave, Yes, YesButSaveAsCancelled, No, Cancel };

const char* name(Command c) {
    switch (c) {
    case Command::New:
        return "New";
    case Command::Open:
        return "Open";
    case Command::Exit:
        return "Exit";
    case Command::Close:
        return "closing the main window";
    }
    return "";
}

const char* name(Answer a) {
    switch (a) {
    case Answer::NothingToSave:
        return "nothing to save";
    case Answer::Yes:
        return "Yes";
    case Answer::YesButSaveAsCancelled:
        return "Yes, Save As cancelled";
    case Answer::No:
        return "No";
    case Answer::Cancel:
        return "Cancel";
    }
    return "";
}

const std::string JointLine = "1,Fixed,\"None\"\r\n";

} // namespace

// Crosses the four commands with the five answers, which makes 20 rows. Every row builds its own
// harness, so no window, file or queued reply carries over to the next.
class SavePromptTest : public QObject {
    Q_OBJECT
private slots:
    void theMatrix_data() {
        // The enums travel as int, because a test column needs a type known to Qt's meta-type
        // system; theMatrix casts them back.
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("answer");
        for (Command command : {Command::New, Command::Open, Command::Exit, Command::Close})
            for (Answer answer : {Answer::NothingToSave, Answer::Yes, Answer::YesButSaveAsCancelled,
                                  Answer::No, Answer::Cancel})
                QTest::addRow("%s, %s", name(command), name(answer)) << int(command) << int(answer);
    }

    void theMatrix() {
        QFETCH(int, command);
        QFETCH(int, answer);
        run(Command(command), Answer(answer), QTest::currentDataTag());
    }

private:
    // Sets up a project with three open children, queues the reply, runs the command and then
    // compares prompts, dialogs, windows and files. A failed check returns from here at once, and
    // trace names the row in the failure text.
    void run(Command command, Answer answer, const QByteArray& trace) {
        test::Harness h;
        QTemporaryDir projects;
        const QString path = projects.filePath("Job.CV");
        // Known content makes three outcomes distinguishable later: left alone, emptied by New, or
        // removed when the program ends.
        h.write("Joint.txt", JointLine);
        h.main().mnuTitle->trigger();
        h.main().mnuAnalyse->trigger();
        h.main().mnuView->trigger();
        if (answer == Answer::Yes) {
            // A named project: the prompt's Yes saves it without a dialog.
            h.dialogs.answers.push_back(path);
            // This save has to come before the title is edited below. The edit then makes a named
            // project dirty again, and the prompt's Yes has a file to write to.
            h.main().mnuSaveAs->trigger();
        }
        // Typing in the title box is what marks the project as modified. In the other case the
        // flag is cleared by hand, whatever opening the windows did to it.
        if (answer != Answer::NothingToSave)
            h.forms->frmTitle().txtProject->setText("Changed");
        else
            h.session->ProjectModified = 0;
        // The Save As of the setup leaves its own request in the list, so only requests from this
        // index on belong to the command under test.
        const size_t dialogsBefore = h.dialogs.requests.size();
        // The reply must be queued before the command runs, since the prompt is answered while
        // trigger() or close() is still executing.
        switch (answer) {
        case Answer::Yes:
        case Answer::YesButSaveAsCancelled:
            h.messages.answers.push_back(platform::vbYes);
            break;
        case Answer::No:
            h.messages.answers.push_back(platform::vbNo);
            break;
        case Answer::Cancel:
            h.messages.answers.push_back(platform::vbCancel);
            break;
        case Answer::NothingToSave:
            break;
        }

        // Only Close sets this; for the other commands it stays false.
        bool closed = false;
        switch (command) {
        case Command::New:
            h.main().mnuNew->trigger();
            break;
        case Command::Open:
            h.main().mnuOpen->trigger();
            break;
        case Command::Exit:
            h.main().mnuExit->trigger();
            break;
        case Command::Close:
            closed = h.main().close();
            break;
        }

        // Cancelling Save As after Yes stops the command just as Cancel does, because the changes
        // are still unsaved.
        const bool goesOn =
            answer == Answer::NothingToSave || answer == Answer::Yes || answer == Answer::No;
        // One prompt at most, whatever the command.
        const int prompts = answer == Answer::NothingToSave ? 0 : 1;
        // The count is checked first, so that shown[0] exists when it is read below.
        QVERIFY2(int(h.messages.shown.size()) == prompts, trace);
        if (prompts) {
            QVERIFY2(h.messages.shown[0].text == "Save changes to Corvane Analysis?", trace);
            QVERIFY2(h.messages.shown[0].style == 51, trace);
            QVERIFY2(h.messages.shown[0].title == "Corvane", trace);
        }
        // The setup saved the project before the edit, so finding the new title in the file proves
        // that the prompt's Yes wrote it again.
        if (answer == Answer::Yes)
            QVERIFY2(workfiles::readAll(path.toStdString()).find("\"Changed\"") !=
                         std::string::npos,
                     trace);
        std::vector<QString> dialogs;
        for (size_t i = dialogsBefore; i < h.dialogs.requests.size(); ++i)
            dialogs.push_back(h.dialogs.requests[i].title);
        // At most one dialog is expected. Open with Yes gives just the Open dialog, while Open
        // with a cancelled Save As gives just the Save dialog, as the command stops there.
        std::vector<QString> expectedDialogs;
        if (answer == Answer::YesButSaveAsCancelled)
            expectedDialogs.push_back("Save Corvane File");
        if (command == Command::Open && goesOn)
            expectedDialogs.push_back("Open Corvane File");
        QVERIFY2(dialogs == expectedDialogs, trace);

        const bool childrenClosed = !h.forms->loadedOrNull<input::frmTitle>() &&
                                    !h.forms->loadedOrNull<analysis::frmAnalysis>() &&
                                    !h.forms->loadedOrNull<report::frmReport>();
        // The count of endings is compared exactly, so ending twice on the way out would fail too.
        const bool ends = goesOn && (command == Command::Exit || command == Command::Close);
        QVERIFY2(h.ending.ended == (ends ? 1 : 0), trace);
        // No clears the flag as well as Yes: the changes are given up and must not raise a second
        // prompt.
        QVERIFY2(h.session->ProjectModified == (goesOn ? 0 : 1), trace);
        if (!goesOn) {
            // Nothing changes: no window closes, no file changes, the title stays typed.
            QVERIFY2(h.forms->loadedOrNull<input::frmTitle>(), trace);
            QVERIFY2(h.forms->loadedOrNull<analysis::frmAnalysis>(), trace);
            QVERIFY2(h.forms->loadedOrNull<report::frmReport>(), trace);
            QVERIFY2(h.forms->loadedOrNull<report::frmReport>()->isShown(), trace);
            // The form is read only after the checks above have shown that it is still loaded.
            QVERIFY2(h.forms->frmTitle().txtProject->text() == "Changed", trace);
            QVERIFY2(h.read("Joint.txt") == JointLine, trace);
            QVERIFY2(!closed, trace);
            QVERIFY2(h.main().isVisible(), trace);
            return;
        }
        switch (command) {
        case Command::New:
            QVERIFY2(childrenClosed, trace);
            // Both conditions matter: New keeps the file in place without content, whereas Exit
            // and Close remove it.
            QVERIFY2(h.exists("Joint.txt") && h.read("Joint.txt").empty(), trace);
            QVERIFY2(h.main().windowTitle() == "Corvane - Untitled", trace);
            break;
        case Command::Open:
            // The dialog was cancelled: the children are closed, the files untouched.
            QVERIFY2(childrenClosed, trace);
            QVERIFY2(h.read("Joint.txt") == JointLine, trace);
            break;
        case Command::Exit:
            // Exit ends the program as it is, without closing windows first.
            QVERIFY2(!h.exists("Joint.txt"), trace);
            break;
        case Command::Close:
            QVERIFY2(closed, trace);
            QVERIFY2(childrenClosed, trace);
            QVERIFY2(!h.exists("Joint.txt"), trace);
            break;
        }
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc file is included at the end; without it
// the class would lack its meta-object and fail to link.
QTEST_MAIN(SavePromptTest)
#include "saveprompt_test.moc"
