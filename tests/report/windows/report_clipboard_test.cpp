// The report window as the user and the Add To Report buttons use it; pictures travel through
// the clipboard.
#include "app/windows/frmCorvane.h"
#include "input/windows/frmTitle.h"
#include "platform/printer_recording.h"
#include "platform/reportbox.h"
#include "platform/twips.h"
#include "report/addtoreport.h"
#include "report/pdf.h"
#include "report/rtfpictures.h"
#include "report/windows/frmDocPreview.h"
#include "report/windows/frmReport.h"
#include "support/harness.h"
#include "support/office.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace corvane;
using report::frmDocPreview;
using report::frmReport;

namespace {

// Made once the application runs: their labels need its fonts.
QImage A, B, C, D;

using test::addToReport;

// A failed check here only returns from this helper, so the calling test runs on, although Qt Test
// still records the failure. The sizes are compared first because the loop indexes both lists by
// the length of the expected one; a mismatch is reported by its index, counted from 0.
void comparePictures(const QList<QImage>& actual, const QList<QImage>& expected) {
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(test::samePicture(actual[i], expected[i]), qPrintable(QString::number(i)));
}

// Gives the captions in menu bar order with their ampersands, and leaves hidden menus out. A swap
// of menus therefore shows as a different list, even if the hidden actions are still in the bar.
QStringList visibleMenus(app::frmCorvane& main) {
    QStringList captions;
    for (QAction* a : main.menuBar()->actions())
        if (a->isVisible())
            captions << a->text();
    return captions;
}

// Compared as a whole list, so order and ampersands count. The report's own menu reads "File"
// without an ampersand, which keeps it distinct from "&File" here.
const QStringList MainMenus{"&File",  "&Structure", "&Diagram", "&Design",
                            "&Tools", "&Report",    "&Window",  "&Help"};

// A file that cannot be opened gives the same empty array as an empty file. The callers notice it
// by what they then look for in the content, such as the number of pictures.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Takes twips and converts each of the four values by itself. The width is rounded on its own, not
// as the distance between two rounded edges, so an expectation built here matches a layout that
// rounds in the same way.
QRect pixels(double left, double top, double width, double height) {
    using platform::px;
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace

// Each test builds its own Harness, so windows, messages and dialog answers start afresh. The four
// pictures and the application's clipboard are shared by all tests; a test that relies on the
// clipboard fills it first through addToReport. A slot whose name ends in _data supplies the rows
// for the slot of the same name.
class ReportTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test. The four sizes differ, so pictures can be told
    // apart by size alone; savedReportOpensInAWordProcessor lists the sizes of A, B and C
    // literally and has to change along with them.
    void initTestCase() {
        A = test::picture(120, 80, Qt::red, "A");
        B = test::picture(90, 60, Qt::darkGreen, "B");
        C = test::picture(150, 50, Qt::blue, "C");
        D = test::picture(70, 70, Qt::magenta, "D");
    }

    void additionsStandInTheOrderOfAdding() {
        test::Harness h;
        // The report window does not exist until the first picture is added. The reference
        // returned by that first call stays good for the later additions, which go into the same
        // window.
        QVERIFY(!h.forms->loadedOrNull<frmReport>());
        frmReport& report = addToReport(h, A);
        QCOMPARE(report.windowTitle(), QString("Report"));
        QVERIFY(report.isShown());
        addToReport(h, B);
        addToReport(h, C);
        comparePictures(report.RTB->pictures(), {A, B, C});
        QVERIFY(report.RTB->Locked());
        // The clipboard keeps the last picture added.
        QVERIFY(test::samePicture(platform::clipboardPicture(), C));
    }

    // A picture takes one position in the text, and a new one goes in at the caret or replaces the
    // selection. The steps below build on each other, so each expected list is the starting point
    // of the next step.
    void caretAndSelectionDecideWhereTheNextGoes() {
        test::Harness h;
        frmReport& report = addToReport(h, A);
        addToReport(h, B);
        // After A and B the caret stands at position 2; one step left puts it at 1, between them,
        // and C goes in there.
        QTest::keyClick(report.RTB, Qt::Key_Left);
        addToReport(h, C);
        comparePictures(report.RTB->pictures(), {A, C, B});
        // Home goes to position 0 and Shift+Right selects the one position that A takes, so D
        // replaces A instead of standing beside it.
        QTest::keyClick(report.RTB, Qt::Key_Home);
        QTest::keyClick(report.RTB, Qt::Key_Right, Qt::ShiftModifier);
        addToReport(h, D);
        comparePictures(report.RTB->pictures(), {D, C, B});

        // A click between two pictures puts the caret there.
        QTextCursor between = report.RTB->textCursor();
        // Position 2 in D, C, B lies between C and B. The cursor made here is a copy that only
        // serves to find the point to click; the box's own caret moves with the click, which the
        // check after it proves before A is added.
        between.setPosition(2);
        QPoint point = report.RTB->cursorRect(between).center();
        QTest::mouseClick(report.RTB->viewport(), Qt::LeftButton, {}, point);
        QCOMPARE(report.RTB->textCursor().position(), 2);
        addToReport(h, A);
        comparePictures(report.RTB->pictures(), {D, C, A, B});
    }

    void typingChangesNothing() {
        test::Harness h;
        frmReport& report = addToReport(h, A);
        addToReport(h, B);
        QString before = report.RTB->toPlainText();
        QTest::keyClicks(report.RTB, "Span 1");
        // The caret starts behind B, so Backspace has a picture to remove. Left comes before
        // Delete for the same reason: at the end of the text Delete would have nothing to its
        // right and would prove nothing.
        for (int key : {Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Left, Qt::Key_Delete})
            QTest::keyClick(report.RTB, Qt::Key(key));
        // With everything selected, a cut that worked would empty the report, and a paste that
        // worked would replace both pictures with the one on the clipboard.
        QTest::keyClick(report.RTB, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(report.RTB, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(report.RTB, Qt::Key_V, Qt::ControlModifier);
        // The plain text shows stray characters and lost positions but cannot tell one picture
        // from another, so the pictures are compared as well.
        QCOMPARE(report.RTB->toPlainText(), before);
        comparePictures(report.RTB->pictures(), {A, B});
    }

    void cutRemovesTheSelectionAndLeavesTheClipboard() {
        test::Harness h;
        frmReport& report = addToReport(h, A);
        addToReport(h, B);
        addToReport(h, C);
        auto* cut = report.findChild<QPushButton*>("cmdCut");
        QVERIFY(cut);
        QCOMPARE(cut->text(), QString("&Cut"));
        // Nothing is selected yet, so this click must leave all three pictures in place and not
        // take the one next to the caret.
        QTest::mouseClick(cut, Qt::LeftButton);
        comparePictures(report.RTB->pictures(), {A, B, C});
        // Select the middle picture and cut it.
        QTest::keyClick(report.RTB, Qt::Key_Left);
        // The caret went from 3 to 2 with the first Left; this one extends the selection from 2
        // back to 1, which is exactly B.
        QTest::keyClick(report.RTB, Qt::Key_Left, Qt::ShiftModifier);
        QTest::mouseClick(cut, Qt::LeftButton);
        comparePictures(report.RTB->pictures(), {A, C});
        QVERIFY(report.RTB->Locked());
        // C was the last picture added. Had the cut used the clipboard as an ordinary cut does, B
        // would be found here.
        QVERIFY(test::samePicture(platform::clipboardPicture(), C));

        // Send To WordPad still hands over the last picture added, not the one cut.
        auto* wp = report.findChild<QPushButton*>("cmdWP");
        QVERIFY(wp);
        QCOMPARE(wp->text(), QString("Send To WordPad"));
        QTest::mouseClick(wp, Qt::LeftButton);
        // One click opens one file, so an entry was already in the list before it; last() is the
        // file of this click.
        QCOMPARE(h.shell.opened.size(), 2);
        QString sent = h.shell.opened.last();
        QVERIFY(sent.endsWith(".rtf"));
        auto pictures = test::rtfPicturesOf(readFile(sent));
        // The program leaves the file in place for the word processor, so the test removes it. It
        // has been read by now, and removing it ahead of the next checks leaves nothing behind if
        // they fail.
        QFile::remove(sent);
        QCOMPARE(pictures.size(), 1);
        QVERIFY(test::samePicture(pictures[0].image, C));
        QVERIFY(h.messages.shown.empty());
    }

    // Adding B left B on the clipboard. Ctrl+C on the selected A replaces it although the box is
    // locked, so finding A in the file shows that the button sends what the clipboard holds and
    // not the last picture added.
    void copiedPictureGoesToWordPad() {
        test::Harness h;
        frmReport& report = addToReport(h, A);
        addToReport(h, B);
        QTest::keyClick(report.RTB, Qt::Key_Home);
        QTest::keyClick(report.RTB, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(report.RTB, Qt::Key_C, Qt::ControlModifier);
        QTest::mouseClick(report.cmdWP, Qt::LeftButton);
        QCOMPARE(h.shell.opened.size(), 2);
        auto pictures = test::rtfPicturesOf(readFile(h.shell.opened.last()));
        QFile::remove(h.shell.opened.last());
        QCOMPARE(pictures.size(), 1);
        QVERIFY(test::samePicture(pictures[0].image, A));
    }

    // Each row breaks one step of the way to the word processor and leaves the other two working.
    // The messages are compared by their beginning, because the last one goes on with the path of
    // the file.
    void wordPadFailuresAreShown_data() {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("shellWorks");
        QTest::addColumn<QString>("message");
        QTest::newRow("no picture on the clipboard")
            << false << true << true
            << "The clipboard holds no picture to send to the word processor.";
        QTest::newRow("temporary file cannot be written")
            << true << false << true
            << "The picture could not be written to a temporary file for the word processor.";
        QTest::newRow("nothing opens the file")
            << true << true << false << "No word processor could open the picture. It is kept as ";
    }
    void wordPadFailuresAreShown() {
        QFETCH(bool, picture);
        QFETCH(bool, writable);
        QFETCH(bool, shellWorks);
        QFETCH(QString, message);
        test::Harness h;
        frmReport& report = addToReport(h, A);
        // addToReport has just put A on the clipboard, so the row without a picture has to
        // overwrite it with text.
        if (!picture)
            QGuiApplication::clipboard()->setText("Span 1");
        QTemporaryDir tmp;
        // An unset variable and an empty one both read as an empty array, so whether it was set is
        // remembered separately and decides between restoring and unsetting it below.
        const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
        QByteArray oldTmp = qgetenv("TMPDIR");
        // Qt takes its temporary folder from TMPDIR on Unix. A folder of the test's own lets it
        // see every file left there; a path that does not exist makes the write fail.
        qputenv("TMPDIR", writable ? tmp.path().toLocal8Bit() : QByteArray("/nonexistent/dir"));
        h.shell.result = shellWorks;
        int opened = h.shell.opened.size();
        QTest::mouseClick(report.cmdWP, Qt::LeftButton);
        // The variable holds for the whole process, and a failed check returns from the test at
        // once. It is therefore put back before the first check, or the later tests would run with
        // the wrong folder.
        if (hadTmp)
            qputenv("TMPDIR", oldTmp);
        else
            qunsetenv("TMPDIR");
        QCOMPARE(h.messages.shown.size(), size_t(1));
        QVERIFY2(h.messages.shown[0].text.startsWith(message),
                 qPrintable(h.messages.shown[0].text));
        QCOMPARE(h.messages.shown[0].title, QString("Corvane"));
        QCOMPARE(h.messages.shown[0].style, 48);
        // A file is handed to the shell only if there was a picture and it could be written: 0, 0
        // and 1 for the three rows. The last row counts because the shell was asked, even though
        // it refused.
        QCOMPARE(h.shell.opened.size() - opened, qsizetype(picture && writable ? 1 : 0));
        if (!shellWorks) {
            // The document it names is there for the user to open by hand, and nothing else.
            QCOMPARE(h.messages.shown[0].text,
                     "No word processor could open the picture. It is kept as " +
                         h.shell.opened.last() + " for you to open by hand.");
            QVERIFY(test::samePicture(
                test::rtfPicturesOf(readFile(h.shell.opened.last())).value(0).image, A));
            QCOMPARE(QDir(tmp.path()).entryList(QDir::Files),
                     QStringList{QFileInfo(h.shell.opened.last()).fileName()});
            QFile::remove(h.shell.opened.last());
        }
        // Holds for all rows: the first two leave no file, and the one kept in the third has just
        // been removed by the test.
        QVERIFY(QDir(tmp.path()).isEmpty());
    }

    void closeThenViewShowsTheSamePictures() {
        test::Harness h;
        frmReport& report = addToReport(h, A);
        addToReport(h, B);
        QCOMPARE(report.mnufileexit->text(), QString("&Close"));
        // Close only hides the window. The check for the same address further down shows that View
        // brings back the same form with its pictures instead of loading a new one.
        report.mnufileexit->trigger();
        QVERIFY(!report.isShown());
        QCOMPARE(visibleMenus(h.main()), MainMenus);
        h.main().mnuView->trigger();
        QCOMPARE(h.forms->loadedOrNull<frmReport>(), &report);
        QVERIFY(report.isShown());
        comparePictures(report.RTB->pictures(), {A, B});
    }

    // Unlike Close, New unloads the report form. The reference that addToReport returns is not
    // kept here because it would not outlive that; the window is looked up again through h.forms.
    void newDiscardsTheReport() {
        test::Harness h;
        addToReport(h, A);
        h.session->ProjectModified = 0;
        h.main().mnuNew->trigger();
        test::settle();
        QVERIFY(!h.forms->loadedOrNull<frmReport>());
        h.main().mnuView->trigger();
        QVERIFY(h.forms->frmReport().RTB->pictures().isEmpty());
    }

    void ownMenuStandsInForTheMainMenusWhileActive() {
        test::Harness h;
        frmReport& report = addToReport(h, A);
        QCOMPARE(visibleMenus(h.main()), QStringList{"File"});
        QStringList items;
        for (QAction* a : report.mnufile->actions())
            items << a->objectName() + "=" + a->text();
        QCOMPARE(items,
                 (QStringList{"mnufilepreview=Pre&view", "mnuSave=&Save", "mnufileexit=&Close"}));
        // The main window's own items are still the ones found by name.
        QCOMPARE(h.main().findChild<QAction*>("mnuSave"), h.main().mnuSave);

        // Showing another window of the main window gives the main menus back, and showing the
        // report again takes them away, so the swap follows the active window and not merely the
        // existence of the report.
        h.forms->frmTitle().Show();
        QCOMPARE(visibleMenus(h.main()), MainMenus);
        report.Show();
        QCOMPARE(visibleMenus(h.main()), QStringList{"File"});
        // Preview opens the modal preview; closing it leaves the report as it was.
        QTimer poll;
        // The trigger below does not return while the modal preview is open, so the preview has to
        // be closed from inside its own event loop. The timer is stopped before closing so that it
        // does not fire again on a form that is going away.
        connect(&poll, &QTimer::timeout, [&] {
            if (auto* preview = h.forms->loadedOrNull<frmDocPreview>();
                preview && preview->isVisible()) {
                poll.stop();
                preview->close();
            }
        });
        // Has to run before the trigger; started after it, nothing would close the preview and the
        // test would hang.
        poll.start(10);
        report.mnufilepreview->trigger();
        // Closing the preview unloads it, whereas the report beneath stays loaded and shown.
        QVERIFY(!h.forms->loadedOrNull<frmDocPreview>());
        QVERIFY(report.isShown());
        QCOMPARE(report.RTB->pictures().size(), 1);
        h.forms->unload(report);
        QCOMPARE(visibleMenus(h.main()), MainMenus);
    }

    // The proposal swaps the extension for RTF, and only a point in the file name itself counts:
    // "/jobs.2/Job.CV" keeps its folder. A final point is an empty extension, so "Job." does not
    // become "Job..RTF". A name that is already a report's keeps its small letters, and an empty
    // name stays empty.
    void saveDialogProposesAnRtfName_data() {
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("nothing used yet") << ""
                                          << "";
        QTest::newRow("project file") << "/jobs/Job.CV"
                                      << "/jobs/Job.RTF";
        QTest::newRow("project file, small letters") << "/jobs/job.cv"
                                                     << "/jobs/job.RTF";
        QTest::newRow("project without extension") << "/jobs/Job"
                                                   << "/jobs/Job.RTF";
        QTest::newRow("dotted folder") << "/jobs.2/Job.CV"
                                       << "/jobs.2/Job.RTF";
        QTest::newRow("project name ending in a point") << "/jobs/Job."
                                                        << "/jobs/Job.RTF";
        QTest::newRow("report saved before") << "/jobs/Report.rtf"
                                             << "/jobs/Report.rtf";
    }
    void saveDialogProposesAnRtfName() {
        QFETCH(QString, lastName);
        QFETCH(QString, proposed);
        test::Harness h;
        frmReport& report = addToReport(h, A);
        h.main().CommonDialog1.FileName = lastName;
        // Taken after the report is set up, so that only what the save command does can make a
        // difference.
        auto before = h.snapshot();
        QCOMPARE(report.mnuSave->text(), QString("&Save"));
        // No answer was queued for the dialog, which therefore counts as cancelled.
        report.mnuSave->trigger();
        QCOMPARE(h.dialogs.requests.size(), size_t(1));
        const auto& request = h.dialogs.requests[0];
        QVERIFY(request.save);
        QCOMPARE(request.title, QString("Save Corvane Report File"));
        QCOMPARE(request.filter, QString("Rich Text Format (*.RTF) |*.RTF"));
        QCOMPARE(request.flags, 10246);
        QCOMPARE(request.fileName, proposed);
        // Cancelled: nothing written, nothing shown, the project's name kept for its dialogs.
        QVERIFY(h.snapshot() == before);
        QVERIFY(h.messages.shown.empty());
        QCOMPARE(h.main().CommonDialog1.FileName, lastName);
    }

    // RTF is added only to a name without an extension. Any other extension is kept, and the
    // content is rich text all the same, as the pictures read back from Report.doc show.
    void saveWritesTheChosenFile_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("with extension") << "Report.RTF"
                                        << "Report.RTF";
        QTest::newRow("other extension kept") << "Report.doc"
                                              << "Report.doc";
        QTest::newRow("no extension") << "Report"
                                      << "Report.RTF";
    }
    void saveWritesTheChosenFile() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        test::Harness h;
        QTemporaryDir dir;
        frmReport& report = addToReport(h, A);
        addToReport(h, B);
        // The dialog is answered from this queue while SaveReport runs, so the answer has to be
        // there beforehand.
        h.dialogs.answers.push_back(dir.filePath(typed));
        report.SaveReport();
        QVERIFY(h.messages.shown.empty());
        QVERIFY(QFile::exists(dir.filePath(written)));
        auto pictures = test::rtfPicturesOf(readFile(dir.filePath(written)));
        QCOMPARE(pictures.size(), 2);
        QVERIFY(test::samePicture(pictures[0].image, A));
        QVERIFY(test::samePicture(pictures[1].image, B));
        // The dialog proposes the report's name next time.
        QCOMPARE(h.main().CommonDialog1.FileName, dir.filePath(written));
        comparePictures(report.RTB->pictures(), {A, B});
    }

    // The user picks "Report", which does not exist, but the file written would be "Report.RTF",
    // which does. A file dialog knows only the picked name and cannot warn about the other, so the
    // program has to ask.
    void addedExtensionAsksBeforeReplacing_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("No keeps the file") << int(platform::vbNo);
        QTest::newRow("Yes replaces it") << int(platform::vbYes);
    }
    void addedExtensionAsksBeforeReplacing() {
        QFETCH(int, answer);
        test::Harness h;
        QTemporaryDir dir;
        QFile old(dir.filePath("Report.RTF"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        frmReport& report = addToReport(h, A);
        h.dialogs.answers.push_back(dir.filePath("Report"));
        h.messages.answers.push_back(answer);
        report.SaveReport();
        QCOMPARE(h.messages.shown.size(), size_t(1));
        QCOMPARE(h.messages.shown[0].text,
                 dir.filePath("Report.RTF") + " already exists.\nDo you want to replace it?");
        QCOMPARE(h.messages.shown[0].style, platform::vbYesNo | platform::vbExclamation);
        QByteArray content = readFile(dir.filePath("Report.RTF"));
        // One line serves both rows: after No the content is still "old" and both sides are true;
        // after Yes it is not, and both are false.
        QCOMPARE(content == "old", answer == platform::vbNo);
        QCOMPARE(test::rtfPicturesOf(content).size(), answer == platform::vbYes ? 1 : 0);
    }

    void failedWriteNamesTheFile_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("folder missing") << "missing/Report.RTF";
        QTest::newRow("a folder of that name") << "Folder.RTF";
    }
    void failedWriteNamesTheFile() {
        QFETCH(QString, target);
        test::Harness h;
        QTemporaryDir dir;
        // Made for both rows, although only the second one aims at it. A folder of that name
        // cannot be opened as a file, and the check near the end shows that it was not replaced.
        QVERIFY(QDir(dir.path()).mkdir("Folder.RTF"));
        frmReport& report = addToReport(h, A);
        h.dialogs.answers.push_back(dir.filePath(target));
        report.SaveReport();
        QCOMPARE(h.messages.shown.size(), size_t(1));
        // Only the beginning is compared, because the text may go on after the file name.
        QVERIFY2(h.messages.shown[0].text.startsWith("The report could not be saved as " +
                                                     dir.filePath(target) + "."),
                 qPrintable(h.messages.shown[0].text));
        QCOMPARE(h.messages.shown[0].title, QString("Corvane"));
        QCOMPARE(h.messages.shown[0].style, 48);
        QVERIFY(QFileInfo(dir.filePath("Folder.RTF")).isDir());
        comparePictures(report.RTB->pictures(), {A});
    }

    void savedReportOpensInAWordProcessor() {
        test::Harness h;
        QTemporaryDir dir;
        frmReport& report = addToReport(h, A);
        addToReport(h, B);
        addToReport(h, C);
        h.dialogs.answers.push_back(dir.filePath("Report.RTF"));
        report.mnuSave->trigger();
        QVERIFY(h.messages.shown.empty());

        const test::office::Conversion office =
            test::office::toPdf(dir.filePath("Report.RTF"), dir.path());
        QVERIFY2(office.error.isEmpty(), qPrintable(office.error));
        QVERIFY(QFile::exists(dir.filePath("Report.pdf")));

        QProcess list;
        list.start("pdfimages", {"-list", dir.filePath("Report.pdf")});
        QVERIFY(list.waitForFinished(60000));
        // page num type width height ...: the pictures, each at its own size, in order.
        QStringList sizes;
        for (const QString& line : QString::fromLatin1(list.readAllStandardOutput()).split('\n')) {
            // The columns are padded with runs of spaces; simplified() reduces them to single ones
            // so that each field has a fixed index.
            QStringList f = line.simplified().split(' ');
            // The length is tested first because blank lines have too few fields to index. The
            // heading has "type" in the third column and the ruled line has dashes, so both drop
            // out, as do masks, which are listed under another type.
            if (f.size() > 4 && f[2] == "image")
                sizes << f[3] + "x" + f[4];
        }
        QCOMPARE(sizes, (QStringList{"120x80", "90x60", "150x50"}));
    }

    // A picture larger than the printed page's text area is saved with a shown size scaled
    // down to fit it, its shape kept, as the printout scales it; its data is untouched. The
    // file states the printer's paper and the printout's one-inch margins. A4 is 11906 x
    // 16838 twips, leaving 9026 x 13958; Letter 12240 x 15840, leaving 9360 x 12960. A
    // picture pixel is 15 twips.
    void savedPicturesFitThePrintedPage_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QSize>("pixels");
        // The goal is the shown size in twips, rounded to the nearest: 3760.8 gives 3761 and
        // 8424.3 gives 8424. If both sides are too long, the smaller ratio decides: for 22500 x
        // 21000, 9026 / 22500 is 0.40 and 13478 / 21000 is 0.64, so the width limits.
        QTest::addColumn<QSize>("goal");
        QTest::addColumn<QByteArray>("page");
        const QByteArray a4 =
            "\\paperw11906\\paperh16838\\margl1440\\margr1440\\margt1440\\margb1440";
        const QByteArray letter =
            "\\paperw12240\\paperh15840\\margl1440\\margr1440\\margt1440\\margb1440";
        // 18000 x 7500 twips: 9026 wide, 7500 x 9026 / 18000 = 3760.8 high.
        QTest::newRow("maximised diagram, A4")
            << int(QPageSize::A4) << QSize(1200, 500) << QSize(9026, 3761) << a4;
        // 120 x 80 pixels are 1800 x 1200 twips, which fit, so the size stays as it is: pictures
        // are scaled down but never up to fill the text width.
        QTest::newRow("narrower than the text")
            << int(QPageSize::A4) << QSize(120, 80) << QSize(1800, 1200) << a4;
        // 4500 x 16500 twips: 13958 less two lines of 240 for the paragraph mark after it,
        // 13478 high, 4500 x 13478 / 16500 = 3675.8 wide.
        QTest::newRow("taller than the text")
            << int(QPageSize::A4) << QSize(300, 1100) << QSize(3676, 13478) << a4;
        // 22500 x 21000 twips: the width limits, 21000 x 9026 / 22500 = 8424.3 high.
        QTest::newRow("too wide and too tall")
            << int(QPageSize::A4) << QSize(1500, 1400) << QSize(9026, 8424) << a4;
        // 18000 x 7500 twips: 9360 wide, 7500 x 9360 / 18000 = 3900 high.
        QTest::newRow("maximised diagram, Letter")
            << int(QPageSize::Letter) << QSize(1200, 500) << QSize(9360, 3900) << letter;
    }
    void savedPicturesFitThePrintedPage() {
        QFETCH(int, paper);
        QFETCH(QSize, pixels);
        QFETCH(QSize, goal);
        QFETCH(QByteArray, page);
        test::Harness h;
        platform::RecordingPrinters printers(h.dir.path());
        // The paper is set before the save, since the page size written to the file comes from the
        // printer.
        printers.size = QPageSize::PageSizeId(paper);
        h.services.printers = &printers;
        QTemporaryDir dir;
        const QImage image = test::picture(pixels.width(), pixels.height(), Qt::blue);
        frmReport& report = addToReport(h, image);
        h.dialogs.answers.push_back(dir.filePath("Report.RTF"));
        report.mnuSave->trigger();
        QVERIFY(h.messages.shown.empty());
        const QByteArray rtf = readFile(dir.filePath("Report.RTF"));
        QVERIFY2(rtf.contains(page), rtf.left(300).constData());
        const auto pictures = test::rtfPicturesOf(rtf);
        QCOMPARE(pictures.size(), 1);
        // The file's own picture size stays in pixels and unscaled; only the goal size beside it
        // carries the reduction.
        QCOMPARE(QSize(pictures[0].picw, pictures[0].pich), pixels);
        QCOMPARE(QSize(pictures[0].picwgoal, pictures[0].pichgoal), goal);
        QVERIFY(test::samePicture(pictures[0].image, image));
        // Nothing was printed for it.
        for (const auto& job : printers.jobs)
            QVERIFY(job->sheets.empty());
        // The report keeps its pictures at their own size.
        comparePictures(report.RTB->pictures(), {image});
    }

    // Done as the user does it: a word processor shows every picture of the saved report
    // within the margins, a maximised diagram scaled down instead of cut off at the right one.
    void savedReportStaysWithinTheMarginsInAWordProcessor() {
        if (test::office::program().isEmpty() ||
            QStandardPaths::findExecutable("pdftoppm").isEmpty())
            QSKIP("LibreOffice or poppler-utils is not installed");
        test::Harness h;
        platform::RecordingPrinters printers(h.dir.path());
        h.services.printers = &printers;
        QTemporaryDir dir;
        // A maximised continuous diagram, a single-member one, and one taller than the page.
        addToReport(h, test::picture(1200, 500, Qt::blue, "Continuous"));
        addToReport(h, test::picture(240, 150, Qt::darkRed, "Member 1"));
        frmReport& report = addToReport(h, test::picture(300, 1100, Qt::darkGreen, "Tall"));
        h.dialogs.answers.push_back(dir.filePath("Report.RTF"));
        report.mnuSave->trigger();
        QVERIFY(h.messages.shown.empty());

        const test::office::Conversion office =
            test::office::toPdf(dir.filePath("Report.RTF"), dir.path());
        QVERIFY2(office.error.isEmpty(), qPrintable(office.error));
        const QString pdf = dir.filePath("Report.pdf");
        QVERIFY(QFile::exists(pdf));
        if (!qEnvironmentVariableIsEmpty("CORVANE_SHOTS"))
            QFile::copy(pdf, qEnvironmentVariable("CORVANE_SHOTS") + "/saved-report.pdf");

        // On A4 at 96 dots an inch: the margins are 96 pixels, the sheet 794 x 1123.
        const int pages = test::pdf::pages(pdf);
        // The tall picture is shown 13478 twips high and the wide one 3761, together more than the
        // 13958 of a page, so they cannot share one.
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        int inked = 0;
        for (int p = 1; p <= pages; ++p) {
            const QImage sheet = test::pdf::picture(pdf, p, 96);
            // The sheet follows from the A4 size: 11906 / 15 is 793.7 and 16838 / 15 is 1122.5, a
            // pixel at 96 dots an inch being 15 twips. The limits below rest on it.
            QCOMPARE(sheet.size(), QSize(794, 1123));
            QRect ink;
            // Grows a rectangle around every pixel darker than grey 200. White paper and the
            // faintest edges of smoothed lines stay out, so these do not push the bounds outwards.
            for (int y = 0; y < sheet.height(); ++y)
                for (int x = 0; x < sheet.width(); ++x)
                    if (qGray(sheet.pixel(x, y)) < 200)
                        ink |= QRect(x, y, 1, 1);
            // A page without ink leaves a null rectangle, whose left edge of 0 would fail the
            // margin check although nothing stands in the margin.
            if (ink.isNull())
                continue;
            ++inked;
            const QString where = QString("page %1: ink from (%2, %3) to (%4, %5)")
                                      .arg(p)
                                      .arg(ink.left())
                                      .arg(ink.top())
                                      .arg(ink.right())
                                      .arg(ink.bottom());
            // One pixel of rounding is allowed on each side, so ink may reach from column 95 to
            // 699, and in the next check from row 95 to 1028.
            QVERIFY2(ink.left() >= 96 - 1 && ink.right() <= 794 - 96 + 1, qPrintable(where));
            QVERIFY2(ink.top() >= 96 - 1 && ink.bottom() <= 1123 - 96 + 1, qPrintable(where));
        }
        // Pages without ink skip the margin checks, so a blank document would pass them all; this
        // makes sure that pictures were really there to measure.
        QVERIFY(inked >= 2);
    }

    void theReportIsASizableToolWindow() {
        test::Harness h;
        QMdiSubWindow* frame = h.forms->frmReport().frame();
        QVERIFY(frame);
        const Qt::WindowFlags flags = frame->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes would fix the window's size, so their difference is what
        // makes it sizable.
        QVERIFY(frame->minimumSize() != frame->maximumSize());
    }

    void loadPlacesTheBoxFromTheMainWindow() {
        test::Harness h;
        for (QSize client : {QSize(578, 340), QSize(800, 500)}) {
            QMdiArea* area = h.main().mdiArea();
            // The area is what remains of the main window after its menus and borders, so the
            // window is changed by the difference to the wanted area size. From 578 x 340 to 800 x
            // 500 it grows by 222 x 160.
            h.main().resize(h.main().size() + client - area->size());
            test::settle();
            QCOMPARE(area->size(), client);
            // A form of the test's own, not the one h.forms keeps, so that Form_Load runs afresh
            // for each size. For 578 x 340 the box is 578 * 15 - 100 = 8570 twips wide and 5000
            // high.
            frmReport report(*h.session, *h.forms);
            report.Form_Load();
            QCOMPARE(report.RTB->geometry(),
                     pixels(0, 0, client.width() * 15 - 100, client.height() * 15 - 100));
            QVERIFY(report.RTB->Locked());
        }
    }

    // Sizes are in twips. With the button at its designed width, the box is 5350 x 3390 in the
    // first row and 8350 x 300 in the second. In the third, 600 - 650 and 450 - 600 are both
    // negative, so it shrinks to nothing.
    void resizeLaysTheWindowOut_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("roomy") << 6000 << 3990;
        QTest::newRow("wide and low") << 9000 << 900;
        QTest::newRow("too small for the box") << 600 << 450;
    }
    void resizeLaysTheWindowOut() {
        QFETCH(int, width);
        QFETCH(int, height);
        test::Harness h;
        frmReport& report = h.forms->frmReport();
        QSize client(platform::px(width), platform::px(height));
        // The frame adds its borders to the form, so it is resized by the difference and the form
        // itself gets the wanted size.
        report.frame()->resize(report.frame()->size() + client - report.size());
        test::settle();
        QCOMPARE(report.size(), client);
        // "Send To WordPad" keeps its designed 495 twips unless "WordPad" is wider in the
        // button's font; the strip right of the box widens with it.
        const int wp = report.cmdWP->width();
        QVERIFY(wp >= platform::px(495));
        QVERIFY(QFontMetrics(report.cmdWP->font()).horizontalAdvance("WordPad") + 4 <= wp);
        // Zero while the button keeps its 495 twips. What it gains is taken from the box, so its
        // right edge stays put: in a window 6000 wide, 5350 - extra + 150 + 495 + extra is 5995.
        const double extra = platform::twips(wp) - 495;
        double w = std::max(0.0, width - 650 - extra), hh = std::max(0, height - 600);
        QCOMPARE(report.RTB->geometry(), pixels(100, 600, w, hh));
        QCOMPARE(report.cmdCut->geometry(), pixels(w + 250, 600, 375, 615));
        // Built without pixels() because the button's width is already known in pixels; turning it
        // into twips and back could round it differently.
        QCOMPARE(report.cmdWP->geometry(),
                 QRect(platform::px(w + 150), platform::px(1500), wp, platform::px(735)));
    }

    void screenshotOfTwoPictures() {
        test::Harness h;
        frmReport& report = addToReport(h, test::picture(240, 150, Qt::darkBlue, "Bending Moment"));
        addToReport(h, test::picture(240, 150, Qt::darkRed, "Shear Force"));
        test::settle();
        QCOMPARE(report.RTB->pictures().size(), 2);
        test::shoot(&h.main(), "report-window");
        test::shoot(report.frame(), "report-frame");
    }
};

QTEST_MAIN(ReportTest)
#include "report_clipboard_test.moc"
