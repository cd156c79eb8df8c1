// The two exports of the printing options: the job as a document in the word processor, one
// section per set box. The document stand-in takes the calls each word processor was driven
// by; what goes in (sections, titles, tables) comes from report/export.
#include "report/windows/frmPrintOptions.h"

#include "app/windows/forms.h"
#include "app/windows/frmCorvane.h"
#include "input/windows/frmTitle.h"
#include "platform/chart.h"
#include "platform/document.h"
#include "platform/textbox.h"
#include "report/export.h"
#include "results/windows/frmContinuousMD.h"
#include "results/windows/frmContinuousS.h"
#include "results/windows/frmMoment1.h"
#include "results/windows/frmShear1.h"
#include "workfiles/names.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace corvane::report {

namespace names = workfiles::names;

namespace {

// Working-file text, single-byte as the files hold it.
QString text(const std::string& s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// The first title line from the title boxes. Their texts only pass through the join, so they
// go as UTF-8 and come back whole.
QString titleLine(const input::frmTitle& title) {
    return QString::fromStdString(exportTitle(title.txtProject->text().toStdString(),
                                              title.txtDesigner->text().toStdString()));
}

ExportBoxes boxesOf(const frmPrintOptions& w) {
    ExportBoxes b;
    b.joint = w.chkJoint->isChecked();
    b.member = w.chkMember->isChecked();
    b.load = w.chkLoad->isChecked();
    b.cv = w.chkCV->isChecked();
    b.values = w.chkBMSV->isChecked();
    b.beamDim = w.chkBeamDim->isChecked();
    b.design = w.chkDesign->isChecked();
    b.byMember = w.chkBMSDBY->isChecked();
    b.continuous = w.chkCBMS->isChecked();
    return b;
}

// Choosing the member plots it; choosing the one already shown plots it afresh, so the
// picture never shows a member from before the last analysis.
void chooseMember(results::SingleDiagram& window, int index) {
    if (window.cboMember->currentIndex() == index)
        window.cmdPlot_Click();
    else
        window.cboMember->setCurrentIndex(index);
}

// Every member selected in both windows, each plotted once with all of them: plotting after
// each single selection, as a user's clicks would, draws the same picture in the end at the
// cost of a plot per member.
void selectEveryMember(results::ContinuousDiagram& moment, results::ContinuousDiagram& shear) {
    for (results::ContinuousDiagram* window : {&moment, &shear}) {
        {
            const QSignalBlocker quiet(window->List1);
            for (int i = 0; i < window->List1->count(); ++i)
                window->List1->item(i)->setSelected(true);
        }
        window->List1_Click();
    }
}

// The wait for the window manager below takes in all it delivers, a close of the main window
// too: run there, the save-and-exit path would close the windows the export is drawing from and
// end the program under it. A close asked for while an export runs is held and comes after it.
class CloseAfterExport : public QObject {
public:
    explicit CloseAfterExport(QWidget& main) : main_(&main) { main.installEventFilter(this); }
    ~CloseAfterExport() override {
        if (!main_)
            return;
        main_->removeEventFilter(this);
        if (held_)
            QTimer::singleShot(0, main_, [main = main_] {
                if (main)
                    main->close();
            });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != main_ || event->type() != QEvent::Close)
            return false;
        held_ = true;
        event->ignore();
        return true;
    }

private:
    QPointer<QWidget> main_;
    bool held_ = false;
};

// The window manager maximises the main window in its own time, and the continuous charts are
// copied at the size it gives: wait for the new size, a second at most. Only the window
// manager's answer is taken in, no click or key of the user.
void maximise(QWidget& main) {
    if (main.isMaximized())
        return;
    const QSize before = main.size();
    main.showMaximized();
    QElapsedTimer waited;
    waited.start();
    while (main.size() == before && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
}

// A continuous chart is copied with its window maximised in the maximised main window.
void copyMaximised(results::ContinuousDiagram& window, platform::Chart& chart) {
    QMdiSubWindow* frame = window.frame();
    if (frame)
        frame->showMaximized();
    chart.DrawMode(platform::Chart::CopyToClipboard);
}

void restore(results::ContinuousDiagram& window) {
    if (QMdiSubWindow* frame = window.frame())
        frame->showNormal();
}

// Moves a child window up and left as far as needed to lie wholly in the main window's client
// area (as far as it can: its top left corner stays in sight). Room is kept for both scroll
// bars, which the client area shows as soon as another window reaches past it: the diagram
// windows made in the maximised main window do.
void fitInside(QMdiSubWindow& frame) {
    const QMdiArea* area = frame.mdiArea();
    if (!area || frame.isMaximized() || frame.isMinimized())
        return;
    const QSize client = area->size() - QSize(area->verticalScrollBar()->sizeHint().width(),
                                              area->horizontalScrollBar()->sizeHint().height());
    QPoint at = frame.pos();
    at.setX(std::max(0, std::min(at.x(), client.width() - frame.width())));
    at.setY(std::max(0, std::min(at.y(), client.height() - frame.height())));
    if (at != frame.pos())
        frame.move(at);
}

// Fits a child window in the client area once the main window has its normal size back: at
// once, or, where the window manager gives that size later, when the client area takes it.
class FitWhenRestored : public QObject {
public:
    FitWhenRestored(QWidget& main, QMdiSubWindow& frame)
        : QObject(&frame), main_(main), maximised_(main.size()), frame_(frame) {
        client()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the main window's own new size counts, not a step on the way.
        if (event->type() == QEvent::Resize && main_.size() != maximised_) {
            watched->removeEventFilter(this);
            fitInside(frame_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* client() const { return frame_.mdiArea(); }
    QWidget& main_;
    QSize maximised_;
    QMdiSubWindow& frame_;
};

void restoreMain(app::Forms& forms) {
    app::frmCorvane& main = forms.frmCorvane();
    const QSize maximised = main.size();
    main.showNormal();
    auto* options = forms.loadedOrNull<frmPrintOptions>();
    QMdiSubWindow* frame = options ? options->frame() : nullptr;
    if (!frame)
        return;
    if (main.size() == maximised && main.isVisible() && frame->mdiArea())
        new FitWhenRestored(main, *frame);
    else
        fitInside(*frame);
}

// Section 9 of both exports, in their order: the main window maximised, every member selected
// in both diagrams, each diagram maximised and its chart copied for `paste`, then the main
// window and the two diagrams back to normal, in that order.
void continuousDiagrams(app::Forms& forms, const std::function<void()>& paste) {
    app::frmCorvane& main = forms.frmCorvane();
    maximise(main);
    auto& moment = forms.frmContinuousMD();
    auto& shear = forms.frmContinuousS();
    selectEveryMember(moment, shear);
    copyMaximised(moment, *moment.GraphCMoment);
    paste();
    copyMaximised(shear, *shear.GraphCshear);
    paste();
    // Opened in the maximised main window, the printing options may reach past the client area
    // of normal size: they are kept in sight.
    restoreMain(forms);
    restore(moment);
    restore(shear);
}

// Word Pro took a picture at its diagram window's size: for the single-member diagrams their
// designed 4300 twips, narrow enough for six tabs to put the shear picture beside the moment
// picture. In points.
constexpr double WordProDiagramWidth = 4300.0 / 20;

void showFailure(frmPrintOptions& w, const QString& message) {
    w.session.services.messages.show(&w, message, platform::vbExclamation, "Corvane");
}

} // namespace

void frmPrintOptions::Landscape(platform::Document& word) {
    // An 11 x 8.5 inch page on its side, 1-inch side margins, in points.
    platform::PageSetup s;
    s.landscape = true;
    s.topMargin = s.bottomMargin = 89.85827;
    s.leftMargin = s.rightMargin = 72;
    s.headerDistance = s.footerDistance = 36;
    s.pageWidth = 792;
    s.pageHeight = 612;
    word.pageSetup(s);
}

void frmPrintOptions::WriteTitle(const QString& title, platform::Document& word) {
    word.underline(true);
    word.fontName("Arial Black");
    word.typeText(title);
    word.underline(false);
    word.typeParagraph();
    word.typeParagraph();
    word.fontName("Times New Roman");
}

void frmPrintOptions::TableTitleWrite(const QString& line, platform::Document& word) {
    word.bold(true);
    // A heading row's names hold no comma: each comma ends a cell.
    const QStringList cells = line.split(',');
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            word.typeSeparator();
        word.typeText(cells[i]);
    }
    word.typeParagraph();
    word.bold(false);
}

void frmPrintOptions::ReadandOutput(int& rowCount, int columnCount, const char* fileName,
                                    platform::Document& word, RowReader rows) {
    rowCount = 1;
    for (const Row& record : rows(session.file(fileName), columnCount)) {
        ++rowCount;
        for (std::size_t f = 0; f < record.size(); ++f) {
            if (f == 0) {
                word.bold(true);
                word.typeText(text(record[f]));
                word.bold(false);
            } else {
                word.typeSeparator();
                word.typeText(text(record[f]));
            }
        }
        word.typeParagraph();
    }
}

void frmPrintOptions::Table(int columnCount, int rowCount, platform::Document& word,
                            int headingRows) {
    // A table of no rows (an empty results table) is left out; its title stands alone.
    if (rowCount <= 0)
        return;
    word.convertToTable(rowCount, columnCount, platform::TableFormat{headingRows, true, 7});
    word.typeParagraph();
}

void frmPrintOptions::ReadandOutput2(int& rowCount, int columnCount, const char* fileName,
                                     platform::Document& word) {
    // Every member's block as the file holds it, whatever the sections setting says now.
    const auto tables = valuesTables(workfiles::readStationFile(session.file(fileName)));
    for (const ValuesTable& values : tables) {
        rowCount = 2;
        TableTitleWrite(text(values.span) + ", , ", word);
        TableTitleWrite("x,M,S", word);
        for (const Row& station : values.rows) {
            ++rowCount;
            word.bold(true);
            word.typeText(text(station[0]));
            word.bold(false);
            for (std::size_t f = 1; f < station.size(); ++f) {
                word.typeSeparator();
                word.typeText(text(station[f]));
            }
            word.typeParagraph();
        }
        Table(columnCount, rowCount, word, 2);
    }
}

void frmPrintOptions::cmdWord_Click() {
    const CloseAfterExport closeAfter(forms.frmCorvane());
    QString error;
    auto word = platform::startWordProcessor(session.services.shell, "word.application", &error);
    if (!word) {
        showFailure(*this, error.isEmpty() ? "The word processor could not be started." : error);
        return;
    }
    Landscape(*word);
    input::frmTitle& title = forms.frmTitle();
    WriteTitle(titleLine(title), *word);
    WriteTitle(title.txtBeamName->text(), *word);

    int rowCount = 0;
    for (const ExportSection& section : wordSections(boxesOf(*this))) {
        switch (section.kind) {
        case SectionKind::Data:
            for (const std::string& t : section.titles)
                WriteTitle(text(t), *word);
            TableTitleWrite(text(section.heading), *word);
            ReadandOutput(rowCount, section.columns, section.file.c_str(), *word);
            Table(section.columns, rowCount, *word);
            break;
        case SectionKind::Results: {
            const int joints = jointCount(session.file(names::Joint));
            const int columns = resultsColumns(joints);
            if (!writeCvTmp(session.workDir, joints)) {
                showFailure(*this, "The results table could not be written to CV.tmp.");
                return;
            }
            WriteTitle(text(section.titles.front()), *word);
            ReadandOutput(rowCount, columns, names::CVTmp, *word, cvTmpRows);
            // No heading row was typed above the results.
            --rowCount;
            Table(columns, rowCount, *word, 0);
            break;
        }
        case SectionKind::Values:
            WriteTitle(text(section.titles.front()), *word);
            ReadandOutput2(rowCount, section.columns, section.file.c_str(), *word);
            break;
        case SectionKind::ByMember: {
            auto& moment = forms.frmMoment1();
            auto& shear = forms.frmShear1();
            const int n = moment.cboMember->count();
            WriteTitle(text(section.titles.front()), *word);
            int picture = 1;
            for (int i = 0; i < n; ++i) {
                TableTitleWrite(text(memberHeading(i + 1)), *word);
                word->typeParagraph();
                chooseMember(moment, i);
                moment.GraphMoment1->DrawMode(platform::Chart::CopyToClipboard);
                word->paste();
                picture += 2;
                const QString name = "Picture " + QString::number(picture);
                chooseMember(shear, i);
                shear.GraphShear1->DrawMode(platform::Chart::CopyToClipboard);
                word->paste();
                if (word->selectShape(name))
                    for (int step = 0; step < 30; ++step)
                        word->incrementLeft(7.2);
                word->endKey();
            }
            break;
        }
        case SectionKind::Continuous:
            WriteTitle(text(section.titles.front()), *word);
            continuousDiagrams(forms, [&] {
                word->paste();
                word->typeParagraph();
            });
            break;
        }
    }
    // The diagram windows stay open; the printing options come back on top of them, so that the
    // user's next click (or the answer to a message) lands where it was aimed.
    Show();
    if (!word->show(&error))
        showFailure(*this, error);
}

void frmPrintOptions::LotusWriteTitle(const QString& title, platform::WordPro& pro) {
    pro.Underline();
    pro.document().fontName("Arial Black");
    // The user's texts are typed as they stand: a "[tab]" in a title is no key.
    pro.document().typeText(title);
    pro.Underline();
    pro.Type("[Enter][Enter]");
    pro.document().fontName("Times New Roman");
}

void frmPrintOptions::LotusTableTitleWrite(const QString& line, platform::WordPro& pro) {
    pro.Bold();
    pro.document().typeText(line);
    pro.Type("[Enter]");
    pro.Bold();
}

void frmPrintOptions::LotusReadandOutput(int& rowCount, int columnCount, const char* fileName,
                                         platform::WordPro& pro, RowReader rows) {
    const auto records = rows(session.file(fileName), columnCount);
    rowCount = int(records.size());
    // An empty file gives no table: its title stands alone.
    if (!pro.document().createTable(columnCount, rowCount, platform::TableFormat{0, true, 0}))
        return;
    for (const Row& record : records) {
        for (std::size_t f = 0; f < record.size(); ++f) {
            if (f == 0) {
                pro.Bold();
                pro.document().typeText(text(record[f]));
                pro.Bold();
            } else {
                pro.document().typeText(text(record[f]));
            }
            pro.Type("[tab]");
        }
    }
    pro.Type("[shiftRight][shiftRight]");
    pro.document().undo();
    pro.Type("[Down][Enter]");
    pro.Type("[Enter][Enter]");
}

void frmPrintOptions::LotusReadandOutput2(int& rowCount, int columnCount, const char* fileName,
                                          platform::WordPro& pro) {
    // Every member's block as the file holds it, whatever the sections setting says now.
    const auto tables = valuesTables(workfiles::readStationFile(session.file(fileName)));
    for (const ValuesTable& values : tables) {
        rowCount = int(values.rows.size());
        // The two heading rows come on top: the table grows by the tabs typed in its last cell.
        pro.document().createTable(columnCount, std::max(rowCount, 1),
                                   platform::TableFormat{0, true, 0});
        pro.Bold();
        pro.document().typeText(text(values.span));
        pro.Type("[tab][tab][tab]");
        pro.Type("x[tab]");
        pro.Type("M[tab]");
        pro.Type("S[tab]");
        pro.Bold();
        for (const Row& station : values.rows) {
            pro.Bold();
            pro.document().typeText(text(station[0]));
            pro.Bold();
            pro.Type("[tab]");
            pro.document().typeText(text(station[1]));
            pro.Type("[tab]");
            pro.document().typeText(text(station[2]));
            pro.Type("[tab]");
        }
        pro.document().undo();
        pro.Type("[right][enter][enter]");
    }
}

void frmPrintOptions::cmdLotus_Click() {
    const CloseAfterExport closeAfter(forms.frmCorvane());
    QString error;
    auto document =
        platform::startWordProcessor(session.services.shell, "wordpro.application", &error);
    if (!document) {
        showFailure(*this, error.isEmpty() ? "The word processor could not be started." : error);
        return;
    }
    platform::WordPro pro(*document);
    platform::PageSetup landscape;
    landscape.landscape = true;
    landscape.pageWidth = 792;
    landscape.pageHeight = 612;
    document->pageSetup(landscape);
    document->fontSize(10);
    input::frmTitle& title = forms.frmTitle();
    LotusWriteTitle(titleLine(title), pro);
    LotusWriteTitle(title.txtBeamName->text(), pro);

    int rowCount = 0;
    for (const ExportSection& section : wordProSections(boxesOf(*this))) {
        switch (section.kind) {
        case SectionKind::Data:
            for (const std::string& t : section.titles)
                LotusWriteTitle(text(t), pro);
            LotusReadandOutput(rowCount, section.columns, section.file.c_str(), pro);
            break;
        case SectionKind::Results: {
            const int joints = jointCount(session.file(names::Joint));
            if (!writeCvTmp(session.workDir, joints)) {
                showFailure(*this, "The results table could not be written to CV.tmp.");
                return;
            }
            LotusWriteTitle(text(section.titles.front()), pro);
            LotusReadandOutput(rowCount, resultsColumns(joints), names::CVTmp, pro, cvTmpRows);
            break;
        }
        case SectionKind::Values:
            LotusWriteTitle(text(section.titles.front()), pro);
            LotusReadandOutput2(rowCount, section.columns, section.file.c_str(), pro);
            break;
        case SectionKind::ByMember: {
            auto& moment = forms.frmMoment1();
            auto& shear = forms.frmShear1();
            const int n = moment.cboMember->count();
            LotusWriteTitle(text(section.titles.front()), pro);
            for (int i = 0; i < n; ++i) {
                LotusTableTitleWrite(text(memberHeading(i + 1)), pro);
                chooseMember(moment, i);
                moment.GraphMoment1->DrawMode(platform::Chart::CopyToClipboard);
                document->paste(WordProDiagramWidth);
                pro.Type("[Esc]");
                // Six tabs: the insertion point to the right of the first picture.
                for (int t = 0; t < 6; ++t)
                    pro.Type("[tab]");
                chooseMember(shear, i);
                shear.GraphShear1->DrawMode(platform::Chart::CopyToClipboard);
                document->paste(WordProDiagramWidth);
                pro.Type("[Esc]");
                for (int e = 0; e < 10; ++e)
                    pro.Type("[Enter]");
            }
            break;
        }
        case SectionKind::Continuous:
            LotusWriteTitle(text(section.titles.front()), pro);
            continuousDiagrams(forms, [&] {
                document->paste();
                pro.Type("[Esc]");
                for (int e = 0; e < 25; ++e)
                    pro.Type("[Enter]");
            });
            break;
        }
    }
    Show();
    if (!document->show(&error))
        showFailure(*this, error);
}

} // namespace corvane::report
