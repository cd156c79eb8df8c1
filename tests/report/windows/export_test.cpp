// The two exports of the printing options, driven through their buttons: what they ask of the
// word processor (a recording one), and once each the real document as LibreOffice prints it.
// The diagram pictures travel through the clipboard.
#include "app/windows/frmCorvane.h"
#include "input/windows/frmTitle.h"
#include "platform/chart.h"
#include "platform/document.h"
#include "platform/textbox.h"
#include "platform/twips.h"
#include "report/pdf.h"
#include "report/windows/frmPrintOptions.h"
#include "results/windows/frmContinuousMD.h"
#include "results/windows/frmContinuousS.h"
#include "results/windows/frmMoment1.h"
#include "results/windows/frmOptions.h"
#include "results/windows/frmShear1.h"
#include "support/harness.h"
#include "support/office.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <functional>

using namespace corvane;
namespace pdf = corvane::test::pdf;

namespace {

const char* const JobFiles[] = {"Joint.txt", "Member.txt", "Point.txt",   "UDL.txt",
                                "CV.txt",    "BM.txt",     "BeamDim.txt", "DResult.txt"};

// Writes down every call, the text typed with the formatting it was typed in.
class RecordingDocument : public platform::Document {
public:
    RecordingDocument(QStringList& log, std::function<QString()> identify, bool showResult,
                      std::function<void()> showing)
        : log_(log), identify_(std::move(identify)), showResult_(showResult),
          showing_(std::move(showing)) {}

    void pageSetup(const platform::PageSetup& s) override {
        log_ << QString("page %1 %2x%3 %4/%5")
                    .arg(s.landscape ? "landscape" : "portrait")
                    .arg(s.pageWidth)
                    .arg(s.pageHeight)
                    .arg(s.leftMargin)
                    .arg(s.topMargin);
    }
    void fontName(const QString& name) override { font_ = name; }
    void fontSize(double) override {}
    void bold(bool on) override { bold_ = on; }
    void underline(bool on) override { underline_ = on; }
    void typeText(const QString& text) override {
        if (underline_)
            log_ << "title:" + text + (font_ == "Arial Black" ? "" : " (font " + font_ + ")");
        else
            log_ << (bold_ ? "bold:" : "text:") + text;
    }
    void typeSeparator() override { log_ << "sep"; }
    void typeParagraph() override { log_ << "par"; }
    void typeTab() override { log_ << "tab"; }
    bool convertToTable(int rows, int columns, const platform::TableFormat& f) override {
        log_ << QString("table %1x%2 h%3").arg(rows).arg(columns).arg(f.headingRows);
        return true;
    }
    bool createTable(int columns, int rows, const platform::TableFormat&) override {
        log_ << QString("create %1x%2").arg(rows).arg(columns);
        return rows > 0;
    }
    void undo() override { log_ << "undo"; }
    void leaveTable() override { log_ << "leave"; }
    bool paste(double widthPoints) override {
        log_ << "paste:" + identify_();
        if (widthPoints > 0)
            log_ << QString("width %1").arg(widthPoints);
        return true;
    }
    bool selectShape(const QString& name) override {
        log_ << "select:" + name;
        return true;
    }
    void incrementLeft(double points) override { log_ << QString("left %1").arg(points); }
    void endKey() override { log_ << "end"; }
    bool show(QString* error) override {
        log_ << "show";
        showing_();
        if (!showResult_)
            *error = "No word processor could open the document.";
        return showResult_;
    }

private:
    QStringList& log_;
    std::function<QString()> identify_;
    bool showResult_;
    std::function<void()> showing_;
    QString font_;
    bool bold_ = false;
    bool underline_ = false;
};

struct Job {
    test::Harness h;
    QStringList log;
    QStringList programs;
    // The size of each picture pasted and the width of the main window's client area then, in
    // pixels.
    QList<QSize> pasted;
    QList<int> areas;
    // The active child when the document went to the word processor.
    QMdiSubWindow* activeAtShow = nullptr;

    explicit Job(const char* set = "export/two_span") {
        for (const char* name : JobFiles)
            h.write(name, test::Harness::fixture(std::string(set) + "/" + name));
        input::frmTitle& title = h.forms->frmTitle();
        title.txtProject->setText("Bridge");
        title.txtDesigner->setText("Ann");
        title.txtBeamName->setText("Beam B1");
    }
    ~Job() { platform::setWordProcessorFactory({}); }

    report::frmPrintOptions& options() { return h.forms->frmPrintOptions(); }

    void record(bool starts = true, bool shows = true) {
        platform::setWordProcessorFactory(
            [this, starts, shows](const QString& id,
                                  QString* error) -> std::unique_ptr<platform::Document> {
                programs << id;
                if (!starts) {
                    *error = "Word could not be started.";
                    return nullptr;
                }
                return std::make_unique<RecordingDocument>(
                    log, [this] { return pictureOnClipboard(); }, shows,
                    [this] { activeAtShow = h.main().mdiArea()->activeSubWindow(); });
            });
    }

    void setAll(bool on) {
        for (QCheckBox* box : options().findChildren<QCheckBox*>())
            box->setChecked(on);
    }

    // Which chart the clipboard's picture was copied from, and the member it shows.
    QString pictureOnClipboard() {
        const QImage image = QApplication::clipboard()->image();
        pasted << image.size();
        areas << h.main().mdiArea()->viewport()->width();
        auto* m1 = h.forms->loadedOrNull<results::frmMoment1>();
        auto* s1 = h.forms->loadedOrNull<results::frmShear1>();
        auto* cm = h.forms->loadedOrNull<results::frmContinuousMD>();
        auto* cs = h.forms->loadedOrNull<results::frmContinuousS>();
        auto same = [&](platform::Chart* c) { return c && c->grab().toImage() == image; };
        if (m1 && same(m1->GraphMoment1))
            return QString("moment %1").arg(m1->cboMember->currentIndex() + 1);
        if (s1 && same(s1->GraphShear1))
            return QString("shear %1").arg(s1->cboMember->currentIndex() + 1);
        if (cm && same(cm->GraphCMoment))
            return "continuous moment";
        if (cs && same(cs->GraphCshear))
            return "continuous shear";
        return "unknown";
    }

    QStringList only(const QString& prefix) const {
        QStringList out;
        for (const QString& line : log)
            if (line.startsWith(prefix))
                out << line.mid(prefix.size());
        return out;
    }
};

const QStringList TitlesWithoutResults = {"CORVANE (Bridge) by Ann",
                                          "Beam B1",
                                          "Joints",
                                          "Members",
                                          "LOADING",
                                          "Point Load",
                                          "Uniformly Distributed Load",
                                          "Bending Moment & Shear Force Values",
                                          "Beam Dimensions and Properties",
                                          "Beam Design",
                                          "Bending Moments & Shear Force Diagrams By Members",
                                          "Continuous Bending Moment & Shear Force Diagrams"};

const QStringList Pictures = {"moment 1", "shear 1",           "moment 2",
                              "shear 2",  "continuous moment", "continuous shear"};

// Writes into the job's log when the main window or a continuous diagram is maximised or
// brought back to normal.
class WindowStates : public QObject {
public:
    explicit WindowStates(QStringList& log) : log_(log) { qApp->installEventFilter(this); }
    ~WindowStates() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowStateChange)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window)
            return false;
        QString name = window->objectName();
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window))
            name = frame->widget() ? frame->widget()->objectName() : QString();
        else if (!window->isWindow())
            return false;
        // Activation changes the state too: only the maximised flag counts.
        const bool was =
            static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized;
        if (was == window->isMaximized())
            return false;
        if (name != "frmCorvane" && name != "frmContinuousMD" && name != "frmContinuousS")
            return false;
        // A frame tells of its change more than once.
        const QString line = "state " + name + (window->isMaximized() ? " maximised" : " normal");
        if (last_.value(name) != line)
            log_ << line;
        last_[name] = line;
        return false;
    }

private:
    QStringList& log_;
    QHash<QString, QString> last_;
};

// Runs a program and gives its standard output; empty when it failed.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(180000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The margins an RTF document sets for its pages, in points, less the gap of its table cells
// at the left and right (a word processor draws a table's rules that far out, its text at the
// margin).
QMarginsF rtfMargins(const QString& rtf) {
    QFile file(rtf);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(file.readAll());
    auto twips = [&](const char* word) {
        const QRegularExpressionMatch m =
            QRegularExpression(QString("\\\\%1(\\d+)").arg(word)).match(text);
        return m.hasMatch() ? m.captured(1).toDouble() / 20 : 0.0;
    };
    const double gap = twips("trgaph");
    return QMarginsF(twips("margl") - gap, twips("margt"), twips("margr") - gap, twips("margb"));
}

// The smallest rectangle holding every inked pixel of a page rendered at 72 dots per inch, in
// points.
QRectF inked(const QImage& page) {
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    QRect ink;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            if (line[x] < 200)
                ink |= QRect(x, y, 1, 1);
    }
    return QRectF(ink);
}

// The document converted to PDF by LibreOffice, in `out`, with a profile of its own.
QString convert(const QString& rtf, const QTemporaryDir& out) {
    const test::office::Conversion done = test::office::toPdf(rtf, out.path());
    if (!done.error.isEmpty())
        qWarning("%s", qPrintable(done.error));
    const QString pdf = out.path() + "/" + QFileInfo(rtf).completeBaseName() + ".pdf";
    if (!qEnvironmentVariableIsEmpty("CORVANE_SHOTS"))
        QFile::copy(pdf, qEnvironmentVariable("CORVANE_SHOTS") + "/" + QFileInfo(pdf).fileName());
    QFile::remove(rtf);
    return pdf;
}

} // namespace

class ExportTest : public QObject {
    Q_OBJECT
private slots:
    void wordWithTheDefaultBoxes() {
        Job job;
        job.record();
        job.options().cmdWord->click();
        QCOMPARE(job.programs, QStringList{"word.application"});
        QCOMPARE(job.log.first(), QString("page landscape 792x612 72/89.8583"));
        QCOMPARE(job.only("title:"), TitlesWithoutResults);
        // Heading row and records; the values two heading rows and N + 2 = 12 stations per
        // member; the design table has a name for each of its fourteen fields.
        QCOMPARE(job.only("table "), QStringList({"4x3 h1", "3x5 h1", "3x4 h1", "3x6 h1", "14x3 h2",
                                                  "14x3 h2", "4x10 h1", "3x14 h1"}));
        QCOMPARE(job.only("paste:"), Pictures);
        QCOMPARE(job.only("select:"), QStringList({"Picture 3", "Picture 5"}));
        // Word takes every picture at its own size.
        QVERIFY(job.only("width ").isEmpty());
        QCOMPARE(job.only("left ").size(), 60);
        QVERIFY(job.only("left ").filter(QRegularExpression("^7.2$")).size() == 60);
        QVERIFY(job.only("bold:").contains("Member  1"));
        QVERIFY(job.only("bold:").contains("Member  2"));
        QVERIFY(job.only("bold:").indexOf("Member  1") < job.only("bold:").indexOf("Member  2"));
        QCOMPARE(job.log.last(), QString("show"));
        // The document stays with the word processor: no quitting, no message.
        QVERIFY(job.h.messages.shown.empty());
        QVERIFY(!job.h.exists("CV.tmp"));
    }

    void wordTypesTheLinesTheTablesAreMadeOf() {
        Job job;
        job.setAll(false);
        job.options().chkJoint->setChecked(true);
        job.options().chkLoad->setChecked(true);
        job.options().chkBMSV->setChecked(true);
        job.record();
        job.options().cmdWord->click();
        const QString typed = job.log.join('|');
        // The heading row in bold, then each record with its first field bold.
        QVERIFY2(typed.contains("title:Joints|par|par|bold:Joint|sep|bold:Type|sep|bold:Name|par|"
                                "bold:1|sep|text:Pin Jointed|sep|text:None|par|"
                                "bold:2|"),
                 qPrintable(typed));
        // A description's comma stays inside its cell.
        QVERIFY(typed.contains("bold:1|sep|text:2|sep|text:8|sep|text:first, with a comma|par"));
        // Each member: "Span" and its number with two empty cells, then x, M, S.
        QVERIFY(typed.contains("bold:Span 1|sep|bold: |sep|bold: |par|bold:x|sep|bold:M|sep|"
                               "bold:S|par|bold:0.00E+00|sep|text:0.00E+00|sep|"
                               "text:-1.13E+01|par"));
        QVERIFY(typed.contains("bold:Span 2"));
        QVERIFY(typed.contains("text:-3.50E+01|sep|text:2.88E+01|par|table 14x3 h2"));
    }

    void wordWithEveryBoxAndNone() {
        {
            Job job;
            job.setAll(true);
            job.record();
            job.options().cmdWord->click();
            QStringList titles = TitlesWithoutResults;
            titles.insert(7, "Corvane");
            QCOMPARE(job.only("title:"), titles);
            // The results table: 2J - 1 = 5 columns, one row per row of CV.txt, no heading.
            QCOMPARE(job.only("table ").mid(4, 1), QStringList{"7x5 h0"});
            QCOMPARE(job.h.read("CV.tmp"), test::Harness::fixture("export/two_span_CV.tmp"));
            QCOMPARE(job.only("paste:"), Pictures);
            QVERIFY(job.h.messages.shown.empty());
        }
        {
            Job job;
            job.setAll(false);
            job.record();
            job.options().cmdWord->click();
            QCOMPARE(job.only("title:"), TitlesWithoutResults.mid(0, 2));
            QVERIFY(job.only("table ").isEmpty());
            QVERIFY(job.only("paste:").isEmpty());
            QCOMPARE(job.log.last(), QString("show"));
        }
    }

    void wordProWithTheDefaultBoxes() {
        Job job;
        job.record();
        job.options().cmdLotus->click();
        QCOMPARE(job.programs, QStringList{"wordpro.application"});
        QCOMPARE(job.only("title:"), TitlesWithoutResults);
        // No heading rows: as many rows as records; the values tables are made for N + 2
        // stations and grow by their two heading rows.
        QCOMPARE(job.only("create "),
                 QStringList({"3x3", "2x5", "2x4", "2x6", "12x3", "12x3", "3x10", "2x14"}));
        QVERIFY(job.only("table ").isEmpty());
        QCOMPARE(job.only("paste:"), Pictures);
        QVERIFY(job.only("select:").isEmpty());
        QVERIFY(job.h.messages.shown.empty());
        const QString typed = job.log.join('|');
        // The first joint is the table's first row; every field ends with a tab.
        QVERIFY2(typed.contains("create 3x3|bold:1|tab|text:Pin Jointed|tab|text:None|tab|bold:2"),
                 qPrintable(typed));
        QVERIFY(typed.contains("create 12x3|bold:Span 1|tab|tab|tab|bold:x|tab|bold:M|tab|bold:S|"
                               "tab|bold:0.00E+00|tab|text:0.00E+00|tab|text:-1.13E+01|tab"));
        // Both pictures as wide as Word Pro's diagram windows were, 4300 twips; six tabs put
        // the shear picture beside the moment picture. The continuous ones at their own size.
        QVERIFY(typed.contains(
            "paste:moment 1|width 215|tab|tab|tab|tab|tab|tab|paste:shear 1|width 215|"));
        QCOMPARE(job.only("width "), QStringList(4, "215"));
    }

    void wordProTypesTheUsersTextsAsTheyStand() {
        // Word Pro's typing command takes "[...]" for keys; a title holding one is text.
        Job job;
        job.setAll(false);
        job.h.forms->frmTitle().txtProject->setText("Bay [tab] 3");
        job.h.forms->frmTitle().txtBeamName->setText("[Enter]");
        job.record();
        job.options().cmdLotus->click();
        QCOMPARE(job.only("title:"), QStringList({"CORVANE (Bay [tab] 3) by Ann", "[Enter]"}));
        QVERIFY(job.only("tab").isEmpty());
    }

    void wordProResultsTable() {
        Job job;
        job.setAll(false);
        job.options().chkCV->setChecked(true);
        job.record();
        job.options().cmdLotus->click();
        QCOMPARE(job.only("create "), QStringList{"7x5"});
        QCOMPARE(job.h.read("CV.tmp"), test::Harness::fixture("export/two_span_CV.tmp"));
    }

    void emptyFilesGiveTheirHeadingRowOnly() {
        Job job;
        job.h.write("BeamDim.txt", "");
        job.h.write("BM.txt", "");
        job.h.write("CV.txt", "");
        job.setAll(false);
        job.options().chkBeamDim->setChecked(true);
        job.options().chkBMSV->setChecked(true);
        job.options().chkCV->setChecked(true);
        job.record();
        job.options().cmdWord->click();
        QCOMPARE(job.only("title:").mid(2),
                 QStringList({"Corvane", "Bending Moment & Shear Force Values",
                              "Beam Dimensions and Properties"}));
        QCOMPARE(job.only("table "), QStringList{"1x10 h1"});
        QCOMPARE(job.h.read("CV.tmp"), std::string());
        QVERIFY(job.h.messages.shown.empty());

        job.log.clear();
        job.options().cmdLotus->click();
        // Tables of no rows are not made (the recording word processor refuses them too).
        QCOMPARE(job.only("create "), QStringList({"0x5", "0x10"}));
        QVERIFY(job.only("bold:").isEmpty());
        QCOMPARE(job.only("title:").size(), 5);
        QVERIFY(job.h.messages.shown.empty());
    }

    void stationFileOfAnotherSetting() {
        // Sections set to 20 after the analysis of N = 10: the blocks are read as they stand.
        Job job;
        job.setAll(false);
        job.options().chkBMSV->setChecked(true);
        job.h.forms->frmOptions().txtDivision->setText("20");
        job.record();
        job.options().cmdWord->click();
        QCOMPARE(job.only("table "), QStringList({"14x3 h2", "14x3 h2"}));
        job.log.clear();
        job.options().cmdLotus->click();
        QCOMPARE(job.only("create "), QStringList({"12x3", "12x3"}));
    }

    void failuresAreNamed() {
        {
            Job job;
            job.record(false);
            job.options().cmdWord->click();
            QCOMPARE(job.h.messages.texts(), QStringList{"Word could not be started."});
            QVERIFY(job.log.isEmpty());
            job.options().cmdLotus->click();
            QCOMPARE(job.h.messages.shown.size(), std::size_t(2));
        }
        {
            Job job;
            job.record(true, false);
            job.options().cmdLotus->click();
            QCOMPARE(job.h.messages.texts(),
                     QStringList{"No word processor could open the document."});
            QCOMPARE(job.h.messages.shown[0].title, QString("Corvane"));
        }
        {
            // CV.tmp cannot be written: the export stops before anything is opened.
            Job job;
            job.setAll(false);
            job.options().chkCV->setChecked(true);
            std::filesystem::create_directory(job.h.path("CV.tmp"));
            job.record();
            for (QPushButton* button : {job.options().cmdWord, job.options().cmdLotus}) {
                job.h.messages.shown.clear();
                job.log.clear();
                button->click();
                QCOMPARE(job.h.messages.texts(),
                         QStringList{"The results table could not be written to CV.tmp."});
                QVERIFY(!job.log.contains("show"));
            }
        }
        for (const bool word : {true, false}) {
            // No word processor on the desktop: the message names the document, which is
            // there to be opened by hand.
            Job job;
            job.h.shell.result = false;
            job.setAll(false);
            (word ? job.options().cmdWord : job.options().cmdLotus)->click();
            const QStringList texts = job.h.messages.texts();
            QCOMPARE(texts.size(), 1);
            const QRegularExpressionMatch named =
                QRegularExpression("^No word processor could open the document\\. It is kept as "
                                   "(/.+\\.rtf) for you to open by hand\\.$")
                    .match(texts[0]);
            QVERIFY2(named.hasMatch(), qPrintable(texts[0]));
            // The help page the program opens on start, then the document.
            QCOMPARE(job.h.shell.opened.size(), 2);
            QCOMPARE(named.captured(1), job.h.shell.opened[1]);
            QFile kept(named.captured(1));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QVERIFY(kept.readAll().contains("CORVANE (Bridge) by Ann"));
            kept.close();
            QFile::remove(named.captured(1));
        }
    }

    void resultsTableAfterAJointWasAdded() {
        // The three-span beam analysed, then a fifth joint added in the joint window: the
        // rows of CV.txt hold six cells, the five joints ask for eight.
        Job job("export/three_span");
        job.h.write("Joint.txt", test::Harness::fixture("export/joint_added/Joint.txt"));
        job.setAll(false);
        job.options().chkCV->setChecked(true);
        QStringList labels;
        for (const QString& row :
             QString::fromLatin1(test::Harness::fixture("export/three_span/CV.txt")).split("\r\n"))
            labels << row.left(5);
        QCOMPARE(labels.size(), 29);
        const QString joints = "000000001|sep|text:000000002|sep|text:000000002|sep|"
                               "text:000000003|sep|text:000000003|sep|text:000000004";

        job.record();
        job.options().cmdWord->click();
        // One row per row of CV.txt, each its label and eight cells, the last two empty.
        QCOMPARE(job.only("table "), QStringList{"29x9 h0"});
        QCOMPARE(job.only("bold:"), labels);
        QCOMPARE(job.only("sep").size(), 29 * 8);
        QString typed = job.log.join('|');
        QVERIFY2(typed.contains("bold:JOINT|sep|text:" + joints +
                                "|sep|text:|sep|text:|par|bold:D.Fac|sep|"
                                "text:100.00000%|"),
                 qPrintable(typed));

        job.log.clear();
        job.options().cmdLotus->click();
        QCOMPARE(job.only("create "), QStringList{"29x9"});
        QCOMPARE(job.only("bold:"), labels);
        QCOMPARE(job.only("tab").size(), 29 * 9);
        typed = job.log.join('|');
        QVERIFY2(typed.contains("bold:JOINT|tab|text:" + QString(joints).replace("sep", "tab") +
                                "|tab|text:|tab|text:|tab|bold:D.Fac|tab|text:100.00000%|"),
                 qPrintable(typed));
    }

    void continuousDiagramsWithTheMainWindowMaximised_data() {
        QTest::addColumn<bool>("word");
        QTest::newRow("Word") << true;
        QTest::newRow("Word Pro") << false;
    }
    void continuousDiagramsWithTheMainWindowMaximised() {
        QFETCH(bool, word);
        Job job;
        job.setAll(false);
        job.options().chkCBMS->setChecked(true);
        app::frmCorvane& main = job.h.main();
        QVERIFY(!main.isMaximized());
        const int normalWidth = main.width();
        job.record();
        const WindowStates states(job.log);
        (word ? job.options().cmdWord : job.options().cmdLotus)->click();

        // The main window maximised before anything else, each diagram maximised for its copy,
        // then the three back to normal, the main window first. The client area holds one
        // maximised child at a time: maximising the shear diagram brings back the moment one.
        QStringList order;
        for (const QString& line : job.log)
            if (line.startsWith("state ") || line.startsWith("paste:"))
                order << line;
        const QStringList expected = {
            "state frmCorvane maximised",   "state frmContinuousMD maximised",
            "paste:continuous moment",      "state frmContinuousS maximised",
            "state frmContinuousMD normal", "paste:continuous shear",
            "state frmCorvane normal",      "state frmContinuousS normal"};
        QCOMPARE(order.join('\n'), expected.join('\n'));
        QVERIFY(job.log.indexOf("title:Continuous Bending Moment & Shear Force Diagrams") <
                job.log.indexOf("state frmCorvane maximised"));
        // Each chart as wide as the maximised main window's client area leaves it beside its
        // member list (1000 twips), wider than the main window of normal size could hold.
        QCOMPARE(job.pasted.size(), 2);
        QCOMPARE(job.areas.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const int width = job.pasted[i].width();
            QVERIFY2(width > normalWidth, qPrintable(QString::number(width)));
            // A few pixels go to the frame's edges.
            QVERIFY2(width >= job.areas[i] - platform::px(1000) - 8 &&
                         width <= job.areas[i] - platform::px(1000),
                     qPrintable(QString("%1 in %2").arg(width).arg(job.areas[i])));
        }
        QVERIFY(!main.isMaximized());
        // The printing options on top again, the active child, already when the document goes
        // to the word processor (and a message may follow).
        QCOMPARE(job.activeAtShow, job.options().frame());
        QCOMPARE(main.mdiArea()->activeSubWindow(), job.options().frame());
        QCOMPARE(main.mdiArea()->subWindowList(QMdiArea::StackingOrder).last(),
                 job.options().frame());
    }

    // Opened in the maximised main window, the printing options come back wholly inside the
    // client area when the export restores the main window to its normal size.
    void printingOptionsInSightAfterTheRestore_data() {
        QTest::addColumn<bool>("word");
        QTest::addColumn<QPoint>("placed");
        QTest::addColumn<QPoint>("after");
        // The frame is 411 x 347 pixels, the client area of normal size 578 x 364, of which its
        // scroll bars take 14: room is kept for them, as the diagram windows made in the
        // maximised main window may bring them.
        QTest::newRow("Word, where File > Print put them")
            << true << QPoint(24, 24) << QPoint(24, 3);
        QTest::newRow("Word Pro, where File > Print put them")
            << false << QPoint(24, 24) << QPoint(24, 3);
        QTest::newRow("Word, moved to the lower right")
            << true << QPoint(300, 150) << QPoint(153, 3);
        QTest::newRow("Word Pro, already inside") << false << QPoint(10, 0) << QPoint(10, 0);
    }
    void printingOptionsInSightAfterTheRestore() {
        QFETCH(bool, word);
        QFETCH(QPoint, placed);
        QFETCH(QPoint, after);
        Job job;
        app::frmCorvane& main = job.h.main();
        main.showMaximized();
        test::settle();
        QVERIFY(main.isMaximized());
        QMdiSubWindow* frame = job.options().frame();
        QTest::mouseClick(frame->widget(), Qt::LeftButton);
        frame->move(placed);
        QCOMPARE(frame->size(), QSize(411, 347));
        job.setAll(false);
        job.options().chkCBMS->setChecked(true);
        job.record();
        QTest::mouseClick(word ? job.options().cmdWord : job.options().cmdLotus, Qt::LeftButton);
        test::settle();
        QVERIFY(!main.isMaximized());
        const QRect client(QPoint(0, 0), main.mdiArea()->viewport()->size());
        QCOMPARE(client.size(), QSize(578, 364));
        QVERIFY2(client.contains(frame->geometry()), qPrintable(QString("%1,%2 %3x%4")
                                                                    .arg(frame->x())
                                                                    .arg(frame->y())
                                                                    .arg(frame->width())
                                                                    .arg(frame->height())));
        QCOMPARE(frame->pos(), after);
        QCOMPARE(main.mdiArea()->activeSubWindow(), frame);
    }

    void wordProDiagramsSideBySideWithNoBlankPage() {
        if (test::office::program().isEmpty() ||
            QStandardPaths::findExecutable("pdftohtml").isEmpty())
            QSKIP("LibreOffice or poppler-utils is not installed");
        // Three members, a point load on the second, accented names; every box but the values
        // of the defaults, and the results table.
        Job job("export/three_span");
        input::frmTitle& title = job.h.forms->frmTitle();
        title.txtProject->setText("Br\u00fccke S\u00fcd");
        title.txtDesigner->setText("Jos\u00e9 M\u00fcller");
        title.txtBeamName->setText("Tr\u00e4ger \u00abB1\u00bb, Achse 3");
        job.options().chkCV->setChecked(true);
        job.options().cmdLotus->click();
        QVERIFY(job.h.messages.shown.empty());
        QCOMPARE(job.h.shell.opened.size(), 2);
        const QMarginsF margins = rtfMargins(job.h.shell.opened[1]);
        QTemporaryDir out;
        const QString pdf = convert(job.h.shell.opened[1], out);
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));

        // The title line and the descriptions of joints, members and loads, whole.
        const QString first = pdf::text(pdf, 1);
        for (const char* text :
             {"CORVANE (Br\u00fccke S\u00fcd) by Jos\u00e9 M\u00fcller", "Widerlager S\u00fcd",
              "Feld 1, S\u00fcd", "Einzellast \u00abA\u00bb, Mitte"})
            QVERIFY2(first.contains(QString::fromUtf8(text)),
                     qPrintable(QString::fromUtf8(text) + " not in: " + first));
        // How many pages the word processor makes is its own affair (its version, its fonts);
        // none of them is blank, and all ink stands inside the document's margins.
        const int pages = pdf::pages(pdf);
        QVERIFY(pages > 1);
        for (int page = 1; page <= pages; ++page) {
            QVERIFY2(!pdf::blank(pdf, page), qPrintable(QString("page %1 is blank").arg(page)));
            const QSizeF size = pdf::pageSize(pdf, page);
            const QRectF inside =
                QRectF(QPointF(0, 0), size).marginsRemoved(margins).adjusted(-1, -1, 1, 1);
            const QRectF ink = inked(pdf::picture(pdf, page, 72));
            QVERIFY2(inside.contains(ink),
                     qPrintable(QString("page %1: ink from %2,%3 to %4,%5 points, outside the "
                                        "margins %6,%7 to %8,%9")
                                    .arg(page)
                                    .arg(ink.left())
                                    .arg(ink.top())
                                    .arg(ink.right())
                                    .arg(ink.bottom())
                                    .arg(inside.left())
                                    .arg(inside.top())
                                    .arg(inside.right())
                                    .arg(inside.bottom())));
        }

        // The six single-member pictures, in pairs on one line: 4300 twips (215 points) wide,
        // the shear picture to the right of the moment picture, both inside the margins of
        // the landscape page (72 points each side of 792).
        const std::vector<pdf::Image> images = pdf::images(pdf);
        QCOMPARE(images.size(), std::size_t(8));
        for (std::size_t i = 0; i < 6; i += 2) {
            const pdf::Image& moment = images[i];
            const pdf::Image& shear = images[i + 1];
            const QString where = QString("member %1: %2+%3, %4+%5 on page %6")
                                      .arg(i / 2 + 1)
                                      .arg(moment.left)
                                      .arg(moment.width)
                                      .arg(shear.left)
                                      .arg(shear.width)
                                      .arg(moment.page);
            QCOMPARE(shear.page, moment.page);
            QVERIFY2(std::abs(shear.top - moment.top) < 1, qPrintable(where));
            QVERIFY2(std::abs(moment.width - 215) < 1 && std::abs(shear.width - 215) < 1,
                     qPrintable(where));
            QVERIFY2(moment.left >= 72 - 1 && shear.left >= moment.left + moment.width,
                     qPrintable(where));
            QVERIFY2(shear.left + shear.width <= 792 - 72 + 1, qPrintable(where));
        }
    }

    void roundTripThroughLibreOffice_data() {
        QTest::addColumn<bool>("word");
        QTest::newRow("Word") << true;
        QTest::newRow("Word Pro") << false;
    }
    void roundTripThroughLibreOffice() {
        QFETCH(bool, word);
        if (test::office::program().isEmpty() ||
            QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("LibreOffice or poppler-utils is not installed");
        Job job;
        job.setAll(true);
        (word ? job.options().cmdWord : job.options().cmdLotus)->click();
        QVERIFY(job.h.messages.shown.empty());
        QCOMPARE(job.h.shell.opened.size(), 2);
        const QString rtf = job.h.shell.opened[1];

        QTemporaryDir out;
        const test::office::Conversion done = test::office::toPdf(rtf, out.path());
        QFile::remove(rtf);
        QVERIFY2(done.error.isEmpty(), qPrintable(done.error));
        if (!qEnvironmentVariableIsEmpty("CORVANE_SHOTS"))
            QFile::copy(out.path() + "/" + QFileInfo(rtf).completeBaseName() + ".pdf",
                        qEnvironmentVariable("CORVANE_SHOTS") +
                            (word ? "/word.pdf" : "/wordpro.pdf"));
        const QString pdf = out.path() + "/" + QFileInfo(rtf).completeBaseName() + ".pdf";
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));

        QString text = run("pdftotext", {pdf, "-"});
        text.replace(QRegularExpression("\\s+"), " ");
        QStringList expected = TitlesWithoutResults;
        expected << "Corvane"
                 << "Joint"
                 << "Pin Jointed"
                 << "first, with a comma"
                 << "Zero Load"
                 << "000000003"
                 << "100.00000%"
                 << "+6.00E+00"
                 << "-6.00E+00"
                 << "Span 1"
                 << "Span 2"
                 << "-1.13E+01"
                 << "-3.50E+01"
                 << "2.88E+01"
                 << "200000"
                 << "2Y 25 &"
                 << "2Y 16"
                 << "1R 6- 102"
                 << "Shear OK Def. OK"
                 << "Member 1"
                 << "Member 2";
        for (const QString& e : expected)
            QVERIFY2(text.contains(e), qPrintable(e + " not in: " + text));
        // Only Word's tables have heading rows.
        QCOMPARE(text.contains("Def Note"), word);
        QCOMPARE(text.contains("Member No"), word);

        const QString info = run("pdfinfo", {pdf});
        QVERIFY2(info.contains("792 x 612"), qPrintable(info));

        // Every diagram picture, in order: the single-member ones first, then the two wider
        // continuous ones.
        // Pictures with transparency carry a soft mask beside them; the masks are not counted.
        QStringList images;
        for (const QString& line :
             run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).mid(2))
            if (line.simplified().split(' ').value(2) == "image")
                images << line;
        QCOMPARE(images.size(), 6);
        auto width = [&](int i) { return images[i].simplified().split(' ')[3].toInt(); };
        auto* moment = job.h.forms->loadedOrNull<results::frmMoment1>();
        auto* continuous = job.h.forms->loadedOrNull<results::frmContinuousMD>();
        QVERIFY(moment && continuous);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(width(i), moment->GraphMoment1->width());
        QVERIFY(width(4) > width(0));
        QCOMPARE(width(4), width(5));
    }
};

QTEST_MAIN(ExportTest)
#include "export_test.moc"
