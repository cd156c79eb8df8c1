// The user's texts in what goes on paper: the title texts and a joint's description, typed into
// the windows or opened from a project file, read whole in the first lines and the joint table
// of both exports' documents and in the direct print's header and record lines.
#include "app/windows/frmCorvane.h"
#include "input/windows/frmJoints.h"
#include "input/windows/frmTitle.h"
#include "input/windows/inputtest.h"
#include "platform/printer_recording.h"
#include "report/pdf.h"
#include "report/windows/frmPrintOptions.h"
#include "support/harness.h"

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

using namespace corvane;
namespace pdf = corvane::test::pdf;

namespace {

struct Texts {
    const char* name;
    QString project;
    QString designer;
    QString beam;
    QString description;
};

const Texts Cases[] = {
    {"accents", "Br\u00fccke S\u00fcd", "Jos\u00e9 M\u00fcller", "Tr\u00e4ger Nr. 3",
     "Widerlager S\u00fcd"},
    {"quotes", "L'\u00c9cluse \u00abNord\u00bb", "O'Neil", "Beam 'B1'", "Pier \u00abA\u00bb"},
    {"commas", "Bay 3, Level 2", "Smith, J.", "B1, B2", "Left, end"},
};

// The text of an RTF document as a reader takes it: one line per paragraph and per table row,
// each cell followed by "|", \uN and \'hh as the characters they stand for; the font table
// and the pictures left out.
QStringList rtfLines(const QByteArray& rtf) {
    QString text;
    int depth = 0;
    int skipping = 0; // the depth of the group left out, 0 for none
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (depth == skipping)
                skipping = 0;
            --depth;
        } else if (c == '\\') {
            const char next = i + 1 < rtf.size() ? rtf[i + 1] : 0;
            if (next == '\\' || next == '{' || next == '}') {
                if (!skipping)
                    text += QChar(next);
                ++i;
            } else if (next == '\'') {
                if (!skipping)
                    text += QString::fromLatin1(QByteArray::fromHex(rtf.mid(i + 2, 2)));
                i += 3;
            } else if (next == '*') {
                skipping = skipping ? skipping : depth;
                ++i;
            } else {
                qsizetype j = i + 1;
                while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
                    ++j;
                const QByteArray word = rtf.mid(i + 1, j - i - 1);
                qsizetype k = j;
                if (k < rtf.size() && rtf[k] == '-')
                    ++k;
                while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k])))
                    ++k;
                const int number = rtf.mid(j, k - j).toInt();
                if (k < rtf.size() && rtf[k] == ' ')
                    ++k;
                i = k - 1;
                if (word == "fonttbl" || word == "pict")
                    skipping = skipping ? skipping : depth;
                if (skipping)
                    continue;
                if (word == "par" || word == "row")
                    text += '\n';
                else if (word == "cell")
                    text += '|';
                else if (word == "u") {
                    text += QChar(char16_t(number < 0 ? number + 65536 : number));
                    ++i; // the one character shown by readers without Unicode
                }
            }
        } else if (c != '\r' && c != '\n' && !skipping) {
            text += QChar::fromLatin1(c);
        }
    }
    QStringList lines;
    for (const QString& line : text.split('\n'))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

// A project of one joint with the given texts, as a project file holds them: single bytes.
QByteArray projectFile(const Texts& t) {
    const QString text =
        "WARNNING! DO NOT CHANGE CAPITALISED TEXT. JUST CHANGE NUMBERS AS TEXT SERVES AS "
        "INDICATORS FOR THIS DATA FILE\r\n"
        "TITLE\r\n\"" +
        t.project + "\"\r\n\"" + t.designer + "\"\r\n\"" + t.beam +
        "\"\r\n"
        "JOINTS - Joint No_ Joint Type And Description\r\n"
        "1,Cantilever,\"" +
        t.description +
        "\"\r\n"
        "MEMBERS - Member No_ E_ I_ L And Description\r\n"
        "LOADING - Point Load - Member No_ Distance From Left Support_ Intensity and "
        "Description\r\n"
        "LOADING - UDL Load - Member No_ Distance From Left Support_ Width of Load_ Intensity "
        "w1_ Intensity w2 and Description\r\n"
        "CORVANE RESULTS\r\n"
        "BEAM DIMENSIONS\r\n";
    return text.toLatin1();
}

// Types the text key by key, as a keyboard with these letters sends them (QTest's own key
// clicks take ASCII only).
void typeKeys(platform::TextBox* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

struct Run {
    test::Harness h;
    platform::RecordingPrinters printers{h.dir.path()};

    Run() { h.services.printers = &printers; }

    void type(const Texts& t) {
        test::activate(h);
        input::frmTitle& title = h.forms->frmTitle();
        typeKeys(title.txtProject, t.project);
        typeKeys(title.txtDesigner, t.designer);
        typeKeys(title.txtBeamName, t.beam);
        QCOMPARE(title.txtProject->text(), t.project);
        input::frmJoints& joints = h.forms->frmJoints();
        typeKeys(joints.txtDescription, t.description);
        QTest::mouseClick(joints.cmdAddJoint, Qt::LeftButton);
    }

    void open(const Texts& t) {
        const QString path = h.dir.filePath("texts.CV");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(projectFile(t));
        file.close();
        h.dialogs.answers.push_back(path);
        h.main().mnuOpen->trigger();
        QVERIFY(h.messages.shown.empty());
    }

    report::frmPrintOptions& options() {
        report::frmPrintOptions& w = h.forms->frmPrintOptions();
        for (QCheckBox* box : w.findChildren<QCheckBox*>())
            box->setChecked(box == w.chkJoint);
        return w;
    }

    // The lines of the document the button built.
    QStringList exported(QPushButton* button) {
        const qsizetype before = h.shell.opened.size();
        button->click();
        if (h.shell.opened.size() != before + 1)
            return {};
        QFile file(h.shell.opened.last());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QStringList lines = rtfLines(file.readAll());
        file.close();
        QFile::remove(h.shell.opened.last());
        return lines;
    }

    platform::PrintJobLog& print() {
        QTest::mouseClick(options().cmdPrint, Qt::LeftButton);
        return *printers.jobs.back();
    }
};

} // namespace

class TextsTest : public QObject {
    Q_OBJECT
private slots:
    void keptWhole_data() {
        QTest::addColumn<int>("texts");
        QTest::addColumn<bool>("typed");
        for (int i = 0; i < int(std::size(Cases)); ++i) {
            QTest::newRow(qPrintable(QString(Cases[i].name) + ", typed")) << i << true;
            QTest::newRow(qPrintable(QString(Cases[i].name) + ", opened")) << i << false;
        }
    }
    void keptWhole() {
        QFETCH(int, texts);
        QFETCH(bool, typed);
        const Texts& t = Cases[texts];
        Run r;
        if (typed)
            r.type(t);
        else
            r.open(t);
        const QString title = "CORVANE (" + t.project + ") by " + t.designer;

        // Word: a heading row above the joints; Word Pro: the joints alone.
        const QStringList word = r.exported(r.options().cmdWord);
        QCOMPARE(word.mid(0, 2), QStringList({title, t.beam}));
        QVERIFY2(word.contains("1|Cantilever|" + t.description + "|"), qPrintable(word.join('\n')));
        const QStringList pro = r.exported(r.options().cmdLotus);
        QCOMPARE(pro.mid(0, 2), QStringList({title, t.beam}));
        QVERIFY2(pro.contains("1|Cantilever|" + t.description + "|"), qPrintable(pro.join('\n')));

        platform::PrintJobLog& job = r.print();
        QVERIFY(job.ended);
        const auto lines = job.onSheet(1);
        QCOMPARE(lines.size(), std::size_t(3));
        QVERIFY2(lines[0].text.startsWith(t.project + "     Designer:" + t.designer + "     "),
                 qPrintable(lines[0].text));
        QCOMPARE(lines[2].text, "1     Cantilever     " + t.description);
        // On the printed sheet as well.
        const QString sheet = pdf::text(job.pdf, 1);
        QVERIFY2(sheet.contains(t.project) && sheet.contains(t.description), qPrintable(sheet));
    }

    // A long date with letters outside Latin-1, as a Greek system writes it.
    void longDateOfAnyLanguage() {
        const QLocale greek(QLocale::Greek, QLocale::Greece);
        QLocale::setDefault(greek);
        Run r;
        // The print takes the date at its own instant: the day before it or after it.
        const QDate before = QDate::currentDate();
        platform::PrintJobLog& job = r.print();
        const QDate after = QDate::currentDate();
        QLocale::setDefault(QLocale::system());
        const QString header = job.onSheet(1)[0].text;
        QString date;
        for (const QDate& d : {before, after})
            if (header.contains("     " + greek.toString(d, QLocale::LongFormat) + "     "))
                date = greek.toString(d, QLocale::LongFormat);
        QVERIFY2(!date.isEmpty(), qPrintable(header));
        QVERIFY(std::any_of(date.begin(), date.end(), [](QChar c) { return c.unicode() > 0xFF; }));
        QVERIFY2(QRegularExpression("^Untitled     Designer:Annonymous     " +
                                    QRegularExpression::escape(date) + "     \\d+:\\d+:\\d+$")
                     .match(header)
                     .hasMatch(),
                 qPrintable(header));
        QVERIFY2(pdf::text(job.pdf, 1).contains(date), qPrintable(pdf::text(job.pdf, 1)));
    }
};

QTEST_MAIN(TextsTest)
#include "texts_test.moc"
