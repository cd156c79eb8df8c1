// The title window: its design, the select-all on focus, the modified flag, OK and closing.
#include "app/windows/frmCorvane.h"
#include "input/windows/frmTitle.h"
#include "platform/twips.h"
#include "support/harness.h"
#include "workfiles/files.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

using namespace corvane;

namespace {

input::frmTitle& openTitle(test::Harness& h) {
    h.main().activateWindow();
    QApplication::setActiveWindow(&h.main());
    h.main().mnuTitle->trigger();
    return h.forms->frmTitle();
}

platform::TextBox* boxOf(input::frmTitle& t, const char* name) {
    return t.findChild<platform::TextBox*>(name);
}

} // namespace

class TitleTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowAsDesigned() {
        test::Harness h;
        input::frmTitle& t = openTitle(h);
        QCOMPARE(t.windowTitle(), QString("Title"));
        struct Label {
            const char* name;
            const char* caption;
        } labels[] = {{"lblProject", "Project Title"},
                      {"lblDesigner", "Designer"},
                      {"lblBeamName", "Beam Name"}};
        for (const Label& l : labels) {
            auto* label = t.findChild<QLabel*>(l.name);
            QVERIFY2(label, l.name);
            QCOMPARE(label->text(), QString(l.caption));
            QCOMPARE(label->font().family(), platform::mapFace("Times New Roman"));
        }
        QCOMPARE(boxOf(t, "txtProject")->text(), QString("Untitled"));
        QCOMPARE(boxOf(t, "txtDesigner")->text(), QString("Annonymous"));
        QCOMPARE(boxOf(t, "txtBeamName")->text(), QString("Beam Name"));
        auto* ok = t.findChild<QPushButton*>("cmdOK");
        QVERIFY(ok);
        QCOMPARE(ok->text(), QString("&Ok"));
        // Rows from the top, each label left of its box, the button right of the boxes.
        QVERIFY(t.lblProject->geometry().right() < t.txtProject->geometry().left());
        QVERIFY(t.txtProject->geometry().bottom() < t.txtDesigner->geometry().top());
        QVERIFY(t.txtDesigner->geometry().bottom() < t.txtBeamName->geometry().top());
        QVERIFY(t.txtProject->geometry().right() < ok->geometry().left());
        QVERIFY(t.rect().contains(ok->geometry()));
        QVERIFY(t.rect().contains(t.txtBeamName->geometry()));
        // Client 4110 x 1245 twips, fixed; a tool frame without minimise and maximise.
        QCOMPARE(t.size(), QSize(platform::px(4110), platform::px(1245)));
        QCOMPARE(t.minimumSize(), t.maximumSize());
        QMdiSubWindow* frame = t.frame();
        QVERIFY(frame);
        QCOMPARE(frame->minimumSize(), frame->maximumSize());
        QVERIFY(!(frame->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(frame->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(h.session->ProjectModified, 0);
    }

    // Focus alone changes nothing; tabbing or clicking in selects all, so typing replaces.
    void focusSelectsAllAndTypingMarksTheProject() {
        test::Harness h;
        input::frmTitle& t = openTitle(h);
        QVERIFY(QTest::qWaitForWindowActive(&h.main()));
        t.cmdOK->setFocus();
        QTest::keyClick(t.cmdOK, Qt::Key_Tab);
        QVERIFY(t.txtProject->hasFocus());
        QCOMPARE(t.txtProject->selectedText(), QString("Untitled"));
        QTest::keyClick(t.txtProject, Qt::Key_Tab);
        QCOMPARE(t.txtDesigner->selectedText(), QString("Annonymous"));
        // Tab order: the three boxes, then the button.
        QTest::keyClick(t.txtDesigner, Qt::Key_Tab);
        QVERIFY(t.txtBeamName->hasFocus());
        QTest::keyClick(t.txtBeamName, Qt::Key_Tab);
        QVERIFY(t.cmdOK->hasFocus());
        QTest::mouseClick(t.txtBeamName, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(t.txtBeamName->hasFocus());
        QCOMPARE(t.txtBeamName->selectedText(), QString("Beam Name"));
        QCOMPARE(h.session->ProjectModified, 0);

        QTest::keyClicks(t.txtBeamName, "B2, level 3");
        QCOMPARE(t.txtBeamName->text(), QString("B2, level 3"));
        QCOMPARE(h.session->ProjectModified, 1);

        // One keystroke is enough.
        h.session->ProjectModified = 0;
        QTest::keyClick(t.txtProject, Qt::Key_X);
        QCOMPARE(h.session->ProjectModified, 1);
        // A second click in a box that has the focus places the caret as usual.
        QTest::mouseClick(t.txtBeamName, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(t.txtBeamName, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(t.txtBeamName->selectedText(), QString());
    }

    // A double quote would end a quoted title early when the project is read back.
    void theBoxesRefuseTheDoubleQuoteAndLineBreaks() {
        test::Harness h;
        input::frmTitle& t = openTitle(h);
        for (platform::TextBox* box : {t.txtProject, t.txtDesigner, t.txtBeamName}) {
            box->setFocus();
            box->clear();
            QTest::keyClicks(box, "12\" beam");
            QCOMPARE(box->text(), QString("12 beam"));
            QApplication::clipboard()->setText("the \"big\" one");
            box->paste();
            QCOMPARE(box->text(), QString("12 beam"));
            // A line break would split the title's line in the project file.
            QApplication::clipboard()->setText("two\r\nlines");
            box->paste();
            QCOMPARE(box->text(), QString("12 beam"));
            QApplication::clipboard()->setText(", pasted");
            box->paste();
            QCOMPARE(box->text(), QString("12 beam, pasted"));
        }
        QTemporaryDir projects;
        h.dialogs.answers.push_back(projects.filePath("q.CV"));
        h.main().mnuSaveAs->trigger();
        std::string saved = workfiles::readAll(projects.filePath("q.CV").toStdString());
        QVERIFY(saved.find("TITLE\r\n\"12 beam, pasted\"\r\n\"12 beam, pasted\"\r\n\"12 beam, "
                           "pasted\"\r\nJOINTS") != std::string::npos);
    }

    // The editing keys as the desktop delivers them: Delete and Backspace come with a control
    // character as their text, which must not count as a typed character.
    void theEditingKeysEdit() {
        test::Harness h;
        input::frmTitle& t = openTitle(h);
        struct Case {
            const char* name;
            Qt::Key key;
            QString text;
            int caret;
            const char* expected;
        } cases[] = {
            {"Delete at the start", Qt::Key_Delete, QString(QChar(0x7F)), 0, "ntitled"},
            {"Delete without a text", Qt::Key_Delete, QString(), 0, "ntitled"},
            {"Backspace at the end", Qt::Key_Backspace, QString(QChar(8)), 8, "Untitle"},
            {"Escape types nothing", Qt::Key_Escape, QString(QChar(0x1B)), 3, "Untitled"},
        };
        for (const Case& c : cases) {
            for (platform::TextBox* box : {t.txtProject, t.txtDesigner, t.txtBeamName}) {
                box->setFocus();
                box->setText("Untitled");
                box->setCursorPosition(c.caret);
                QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
                QApplication::sendEvent(box, &press);
                QVERIFY2(
                    box->text() == c.expected,
                    qPrintable(
                        QStringLiteral("%1, %2: %3").arg(c.name, box->objectName(), box->text())));
            }
        }
    }

    void okHidesAndKeepsTheTexts() {
        test::Harness h;
        input::frmTitle& t = openTitle(h);
        t.txtDesigner->setText("J. Smith");
        QTest::mouseClick(t.cmdOK, Qt::LeftButton);
        QVERIFY(!t.isShown());
        QVERIFY(h.forms->loadedOrNull<input::frmTitle>() == &t);
        h.main().mnuTitle->trigger();
        QVERIFY(t.isShown());
        QCOMPARE(h.forms->frmTitle().txtDesigner->text(), QString("J. Smith"));
    }

    // Closed rather than hidden, the texts go: the project is saved with the designed ones,
    // as it is when the window was never opened (the save then shows it).
    void closingDiscardsTheTexts() {
        for (bool opened : {true, false}) {
            test::Harness h;
            if (opened) {
                input::frmTitle& t = openTitle(h);
                t.txtProject->setText("Lost");
                t.frame()->close();
                test::settle();
            }
            QVERIFY(!h.forms->loadedOrNull<input::frmTitle>());
            QTemporaryDir projects;
            h.dialogs.answers.push_back(projects.filePath("d.CV"));
            h.main().mnuSaveAs->trigger();
            std::string saved = workfiles::readAll(projects.filePath("d.CV").toStdString());
            QVERIFY(saved.find("TITLE\r\n\"Untitled\"\r\n\"Annonymous\"\r\n\"Beam Name\"\r\n") !=
                    std::string::npos);
            auto* t = h.forms->loadedOrNull<input::frmTitle>();
            QVERIFY(t && t->isShown());
        }
    }
};

QTEST_MAIN(TitleTest)
#include "title_test.moc"
