// The real message boxes and file dialogs show their titles whole: every box, and every question
// a file dialog asks, is at least as wide as its title needs beside the title bar's buttons.
#include "platform/qtservices.h"
#include "platform/twips.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace corvane;

namespace {

struct Seen {
    QString kind; // "box" or "dialog"
    QString title;
    QString text;
    int width = 0;
};

// Answers whatever modal window comes up, in turn, and records how it looked: a box is answered
// with No (or its only button), a file dialog by the step given for it.
class Answerer {
public:
    explicit Answerer(std::vector<std::function<void(QFileDialog&)>> dialogSteps)
        : dialogSteps_(std::move(dialogSteps)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(10);
    }
    std::vector<Seen> seen;

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.push_back({"box", box->windowTitle(), box->text(), box->width()});
            QAbstractButton* no = box->button(QMessageBox::No);
            (no ? no : box->buttons().first())->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            seen.push_back({"dialog", dialog->windowTitle(), {}, dialog->width()});
            const std::size_t step = dialogs_++;
            if (step < dialogSteps_.size())
                dialogSteps_[step](*dialog);
            else
                dialog->reject();
        }
    }
    QTimer timer_;
    std::vector<std::function<void(QFileDialog&)>> dialogSteps_;
    std::size_t dialogs_ = 0;
};

// Room beside a title for the window's icon and its three buttons, each about as wide as the
// title's text is high.
bool titleFits(const Seen& s) {
    const QFontMetrics metrics(platform::titleBarFont());
    return s.width >= metrics.horizontalAdvance(s.title) + 4 * metrics.height();
}

QString shown(const Seen& s) {
    return QString("%1 \"%2\" (%3): %4 pixels wide").arg(s.kind, s.title, s.text).arg(s.width);
}

} // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setFont(platform::applicationFont()); }

    void aBoxIsWideEnoughForItsTitle() {
        struct Case {
            const char* title;
            const char* text;
            int style;
        };
        const Case cases[] = {
            {"Corvane", "Corvane is already running.", platform::vbExclamation},
            {"Save Corvane Report File", "x", platform::vbOKOnly},
            {"Save Corvane Report File", "x", platform::vbYesNo | platform::vbQuestion},
            {"Joint Error", "No", platform::vbCritical},
            {"A title much longer than any text the box holds, and then some", "?",
             platform::vbYesNoCancel | platform::vbExclamation},
        };
        for (const Case& c : cases) {
            Answerer answerer({});
            platform::QtMessageBoxes boxes;
            boxes.show(nullptr, c.text, c.style, c.title);
            QCOMPARE(answerer.seen.size(), std::size_t(1));
            QCOMPARE(answerer.seen[0].title, QString(c.title));
            QVERIFY2(titleFits(answerer.seen[0]), qPrintable(shown(answerer.seen[0])));
        }
    }

    // The questions of the report's save dialog: a new file is to be created, an old one
    // replaced. Each comes in a box titled as the dialog, wide enough for that title.
    void theSaveDialogsQuestionsAreWideEnoughForItsTitle() {
        QTemporaryDir dir;
        const QString old = dir.filePath("Old Report.RTF");
        QFile file(old);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        struct Case {
            const char* name;
            QString chosen;
            QString question;
        };
        const Case cases[] = {
            {"new file", dir.filePath("New Report.RTF"),
             dir.filePath("New Report.RTF") + "\nThis file does not exist.\nCreate the file?"},
            {"old file", old, "Old Report.RTF already exists.\nDo you want to replace it?"},
        };
        for (const Case& c : cases) {
            qInfo() << c.name;
            Answerer answerer({[&](QFileDialog& d) {
                // Typed, as a user would: a picked file is selected only once the folder is read.
                auto* name = d.findChild<QLineEdit*>("fileNameEdit");
                QVERIFY(name);
                name->setText(QFileInfo(c.chosen).fileName());
                static_cast<QDialog&>(d).accept();
            }});
            platform::QtFileDialogs dialogs;
            platform::FileDialogRequest request;
            request.save = true;
            request.title = "Save Corvane Report File";
            request.filter = "Rich Text Format (*.RTF)|*.RTF";
            request.flags = 10246;
            request.folder = dir.path();
            // No to the question keeps the dialog open; it is then cancelled.
            QCOMPARE(dialogs.run(nullptr, request), std::optional<QString>());
            QCOMPARE(answerer.seen.size(), std::size_t(3));
            QCOMPARE(answerer.seen[1].kind, QString("box"));
            QCOMPARE(answerer.seen[1].text, c.question);
            for (const Seen& s : answerer.seen) {
                QCOMPARE(s.title, request.title);
                QVERIFY2(titleFits(s), qPrintable(shown(s)));
            }
        }
    }
};

QTEST_MAIN(MessageBoxesTest)
#include "messageboxes_test.moc"
