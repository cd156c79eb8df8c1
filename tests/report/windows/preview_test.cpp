// Report printing and the print preview: page counts and where each page starts, the margin
// from the paper edge, the preview's pages against the printed ones, and the preview's
// buttons, lists and pictures.
#include "platform/printer_recording.h"
#include "platform/reportbox.h"
#include "platform/twips.h"
#include "report/pdf.h"
#include "report/windows/frmDocPreview.h"
#include "report/windows/frmReport.h"
#include "report/windows/printreport.h"
#include "report/windows/reportlayout.h"
#include "support/harness.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <functional>

using namespace corvane;
namespace pdf = corvane::test::pdf;

namespace {

const QColor Colours[] = {Qt::red, Qt::green, Qt::blue, Qt::magenta, Qt::cyan, Qt::yellow};

// A picture of w x h screen pixels (15 twips each) in one colour.
QImage picture(int index, int w = 600, int h = 400) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Colours[index % 6]);
    return image;
}

struct Report {
    test::Harness h;
    platform::RecordingPrinters printers{h.dir.path()};
    report::frmReport* w;
    // pictures: heights in screen pixels; A4 with one-inch margins leaves 13958 twips (930
    // pixels) of height for each page, so two 400-pixel pictures fit and a third does not.
    explicit Report(const std::vector<int>& heights) {
        h.services.printers = &printers;
        w = &h.forms->frmReport();
        int i = 0;
        for (int height : heights) {
            // Each picture in a paragraph of its own.
            if (i > 0)
                w->RTB->textCursor().insertBlock();
            if (!w->RTB->insertPicture(picture(i++, 600, height)))
                qFatal("picture not inserted");
        }
    }
    report::frmDocPreview& preview() { return h.forms->frmDocPreview(); }
};

// The colour at the middle of a printed picture's area, from the page rendered at 96 dots,
// against the colour of the picture, within what the rendering changes.
bool middleIs(const QImage& page, int top, int height, const QColor& colour) {
    const QColor c = page.pixelColor(page.width() / 2, top + height / 2);
    return std::abs(c.red() - colour.red()) < 8 && std::abs(c.green() - colour.green()) < 8 &&
           std::abs(c.blue() - colour.blue()) < 8;
}

// The first row and column, from the top left, that is not white.
QPoint firstInk(const QImage& image) {
    QPoint p(-1, -1);
    for (int y = 0; y < image.height() && p.y() < 0; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200) {
                p.setY(y);
                break;
            }
    for (int x = 0; x < image.width() && p.x() < 0; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 200) {
                p.setX(x);
                break;
            }
    return p;
}

// Colours that a rendered page tells apart, one for each picture of a report.
const QColor Distinct[] = {QColor(255, 0, 0),   QColor(0, 170, 0),   QColor(0, 0, 255),
                           QColor(255, 0, 255), QColor(0, 200, 200), QColor(230, 200, 0),
                           QColor(255, 128, 0), QColor(128, 0, 255)};
const QColor Grey(128, 128, 128);

// A picture in colour `index`; marked, its top four rows are grey and its bottom four black
// (four, as a reader of the PDF smooths a picture it enlarges), so that the edge of it drawn
// on another page, or a neighbour drawn over its edge, shows.
QImage colourPicture(int index, int w, int h, bool marked) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Distinct[index % 8]);
    if (marked)
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < 4; ++y) {
                image.setPixelColor(x, y, Grey);
                image.setPixelColor(x, h - 1 - y, Qt::black);
            }
    return image;
}

// One item of a paragraph of the report: a text, or a picture of w x h screen pixels.
struct Item {
    const char* text;
    int w, h;
};
using Paragraph = std::vector<Item>;

// The program pastes its pictures one after another into one paragraph; headings stand in
// paragraphs of their own.
void fill(report::frmReport& w, const std::vector<Paragraph>& paragraphs, bool marked) {
    QTextCursor cursor(w.RTB->document());
    int picture = 0;
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        if (p > 0)
            cursor.insertBlock();
        for (const Item& item : paragraphs[p]) {
            if (item.text) {
                cursor.insertText(item.text);
                continue;
            }
            w.RTB->setTextCursor(cursor);
            if (!w.RTB->insertPicture(colourPicture(picture++, item.w, item.h, marked)))
                qFatal("picture not inserted");
            cursor = w.RTB->textCursor();
        }
    }
}

// The box of the pixels of one colour on a rendered page; empty when the colour is not there.
QRect colourBox(const QImage& page, const QColor& colour) {
    const QImage image = page.convertToFormat(QImage::Format_RGB32);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (std::abs(qRed(row[x]) - colour.red()) < 8 &&
                std::abs(qGreen(row[x]) - colour.green()) < 8 &&
                std::abs(qBlue(row[x]) - colour.blue()) < 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Rows [from, to) of a rendered page hold no ink at all.
bool whiteRows(const QImage& page, int from, int to) {
    const QImage image = page.convertToFormat(QImage::Format_RGB32);
    for (int y = std::max(0, from); y < std::min(to, image.height()); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qGray(row[x]) < 250)
                return false;
    }
    return true;
}

// The character each page of the preview's layout starts with.
std::vector<int> pageStarts(const report::frmDocPreview& v) {
    std::vector<int> starts{0};
    const report::ReportLayout& layout = *v.layout();
    for (;;) {
        const int next = layout.formatRange(nullptr, v.DrawRect, starts.back(), 96);
        if (next >= layout.textLength() || next <= starts.back())
            break;
        starts.push_back(next);
    }
    return starts;
}

} // namespace

class PreviewTest : public QObject {
    Q_OBJECT
private slots:
    // Pages break between pictures; each page begins with the first picture the one before
    // did not hold; a picture taller than the page stands alone, scaled to fit.
    void printedPagesAndWhatStandsOnThem() {
        struct Case {
            const char* name;
            std::vector<int> heights;
            std::vector<std::vector<int>> picturesPerPage;
        } cases[] = {
            {"one page", {400, 400}, {{0, 1}}},
            {"three pages", {400, 400, 400, 400, 400}, {{0, 1}, {2, 3}, {4}}},
            {"a picture taller than the page", {400, 1500, 400}, {{0}, {1}, {2}}},
            {"an empty report", {}, {{}}},
        };
        for (const Case& c : cases) {
            Report r(c.heights);
            report::PrintReportDoc(*r.h.forms, 1440, 1440, 1440, 1440);
            QCOMPARE(r.printers.jobs.size(), std::size_t(1));
            const platform::PrintJobLog& job = *r.printers.jobs[0];
            QVERIFY2(job.ended, c.name);
            const int sheets = static_cast<int>(c.picturesPerPage.size());
            QCOMPARE(pdf::pages(job.pdf), sheets);
            for (int p = 0; p < sheets; ++p) {
                const QImage page = pdf::picture(job.pdf, p + 1, 96);
                // The first picture of the page begins one inch below the paper's top edge.
                int top = 96;
                for (int index : c.picturesPerPage[p]) {
                    const int height = std::min(c.heights[index], 16838 / 15 - 2 * 96);
                    QVERIFY2(middleIs(page, top, height, Colours[index % 6]),
                             qPrintable(QString("%1: picture %2 on page %3")
                                            .arg(c.name)
                                            .arg(index)
                                            .arg(p + 1)));
                    top += height;
                }
                if (c.picturesPerPage[p].empty())
                    QCOMPARE(firstInk(page), QPoint(-1, -1));
            }
        }
    }

    // On a printer whose printable area starts a quarter inch in, the picture starts exactly
    // one inch from the paper edge, not an inch and a quarter.
    void marginIsMeasuredFromThePaperEdge() {
        Report r({400});
        r.printers.offsetInches = 0.25;
        report::PrintReportDoc(*r.h.forms, 1440, 1440, 1440, 1440);
        const QImage page = pdf::picture(r.printers.jobs[0]->pdf, 1, 96);
        const QPoint ink = firstInk(page);
        QVERIFY2(std::abs(ink.x() - 96) <= 1, qPrintable(QString::number(ink.x())));
        QVERIFY2(std::abs(ink.y() - 96) <= 1, qPrintable(QString::number(ink.y())));
    }

    // The preview's page pictures are the printed pages: the same pictures in the same places.
    void previewPagesAreThePrintedPages() {
        Report r({400, 400, 400, 1500});
        r.printers.offsetInches = 0.25;
        report::frmDocPreview& v = r.preview();
        QCOMPARE(v.TotalPages, 3);
        report::PrintReportDoc(*r.h.forms, 1440, 1440, 1440, 1440);
        const QString printed = r.printers.jobs.back()->pdf;
        QCOMPARE(pdf::pages(printed), 3);
        for (int p = 1; p <= 3; ++p) {
            v.FormPreviewPage(*v.picX, p);
            // The printable area of the rendered sheet: a quarter inch, 24 pixels, in.
            const QImage sheet = pdf::picture(printed, p, 96);
            const QImage area = sheet.copy(24, 24, v.picX->image.width(), v.picX->image.height());
            const double diff = pdf::difference(v.picX->image, area);
            QVERIFY2(diff < 0.01, qPrintable(QString("page %1 differs by %2").arg(p).arg(diff)));
        }
    }

    // The pages of the preview and of the printout are those of the saved report: a maximised
    // diagram is shown scaled to the text width and paged with what follows, not alone on a
    // page of its own. On A4 with one-inch margins the text area is 9026 x 13958 twips; a
    // diagram maximised on the screen, 22995 x 14085 twips, is shown 9026 x 5529
    // (14085 x 9026 / 22995 = 5528.6), so two stand on a page; normal-size diagrams of
    // 6000 x 4500 keep their size, three on a page. A line of 10-point text is about 230 twips.
    void picturesArePagedAsTheSavedReport() {
        const Item maximised{nullptr, 1533, 939};
        const Item normal{nullptr, 400, 300};
        const Item small{nullptr, 300, 200};
        // A picture by its index, or a text line (-1) by its text; its place and size in
        // twips from the top left corner of the text area (no width checked for text).
        struct Piece {
            int picture;
            const char* text;
            double left, top, width, height;
        };
        struct Case {
            const char* name;
            std::vector<Paragraph> content;
            std::vector<std::vector<Piece>> pages;
        } cases[] = {
            {"eight maximised diagrams",
             {Paragraph(8, maximised)},
             {{{0, "", 0, 0, 9026, 5529}, {1, "", 0, 5529, 9026, 5529}},
              {{2, "", 0, 0, 9026, 5529}, {3, "", 0, 5529, 9026, 5529}},
              {{4, "", 0, 0, 9026, 5529}, {5, "", 0, 5529, 9026, 5529}},
              {{6, "", 0, 0, 9026, 5529}, {7, "", 0, 5529, 9026, 5529}}}},
            {"six normal-size diagrams",
             {Paragraph(6, normal)},
             {{{0, "", 0, 0, 6000, 4500},
               {1, "", 0, 4500, 6000, 4500},
               {2, "", 0, 9000, 6000, 4500}},
              {{3, "", 0, 0, 6000, 4500},
               {4, "", 0, 4500, 6000, 4500},
               {5, "", 0, 9000, 6000, 4500}}}},
            {"headings, maximised diagrams and two small ones side by side",
             {{{"Member 1", 0, 0}},
              {maximised, small, small},
              {{"Continuous Diagrams", 0, 0}},
              {maximised, maximised}},
             {{{-1, "Member 1", 0, 0, -1, 230},
               {0, "", 0, 230, 9026, 5529},
               {1, "", 0, 5759, 4500, 3000},
               {2, "", 4500, 5759, 4500, 3000},
               {-1, "Continuous Diagrams", 0, 8759, -1, 230}},
              {{3, "", 0, 0, 9026, 5529}, {4, "", 0, 5529, 9026, 5529}}}},
        };
        constexpr double near = 30; // twips: what the text lines' fonts may move
        for (const Case& c : cases) {
            test::Harness h;
            platform::RecordingPrinters printers{h.dir.path()};
            printers.offsetInches = 0.25;
            h.services.printers = &printers;
            fill(h.forms->frmReport(), c.content, false);
            report::frmDocPreview& v = h.forms->frmDocPreview();
            const int pages = static_cast<int>(c.pages.size());
            QVERIFY2(v.TotalPages == pages,
                     qPrintable(QString("%1: %2 pages").arg(c.name).arg(v.TotalPages)));
            report::PrintReportDoc(*h.forms, 1440, 1440, 1440, 1440);
            const QString printed = printers.jobs.back()->pdf;
            QCOMPARE(pdf::pages(printed), pages);
            const std::vector<int> starts = pageStarts(v);
            QCOMPARE(static_cast<int>(starts.size()), pages);
            int pictures = 0;
            for (const Paragraph& p : c.content)
                for (const Item& i : p)
                    pictures += i.text ? 0 : 1;
            for (int p = 0; p < pages; ++p) {
                const QString where = QString("%1, page %2").arg(c.name).arg(p + 1);
                // The layout: which pictures and lines, where and how large.
                const auto pieces = v.layout()->pageContent(v.DrawRect, starts[p]);
                const auto& want = c.pages[p];
                QVERIFY2(pieces.size() == want.size(),
                         qPrintable(where + QString(": %1 pieces").arg(pieces.size())));
                QStringList texts;
                for (std::size_t i = 0; i < want.size(); ++i) {
                    const Piece& w = want[i];
                    const report::PagePiece& got = pieces[i];
                    const QString what = where + QString(", piece %1").arg(i);
                    QVERIFY2(got.picture == (w.picture >= 0), qPrintable(what));
                    if (w.picture < 0) {
                        QCOMPARE(got.text, QString(w.text));
                        texts << w.text;
                    }
                    QVERIFY2(std::abs(got.rect.left() - w.left) <= near &&
                                 std::abs(got.rect.top() - w.top) <= near &&
                                 std::abs(got.rect.height() - w.height) <= near &&
                                 (w.width < 0 || std::abs(got.rect.width() - w.width) <= 1),
                             qPrintable(what + QString(": %1 %2 %3 x %4")
                                                   .arg(got.rect.left())
                                                   .arg(got.rect.top())
                                                   .arg(got.rect.width())
                                                   .arg(got.rect.height())));
                }
                // What a reader sees: each picture of the page in its place on the preview's
                // page (the printable area, the text area 1080 twips in) and on the printed
                // sheet (the text area an inch in), rendered at 96 dots (15 twips a dot); the
                // pictures of other pages nowhere.
                v.FormPreviewPage(*v.picX, p + 1);
                const QImage sheet = pdf::picture(printed, p + 1, 96);
                for (int index = 0; index < pictures; ++index) {
                    const Piece* w = nullptr;
                    for (const Piece& piece : want)
                        if (piece.picture == index)
                            w = &piece;
                    const QString what = where + QString(", picture %1").arg(index);
                    for (const auto& [image, inset] :
                         {std::pair{v.picX->image, 1080.0}, std::pair{sheet, 1440.0}}) {
                        const QRect box = colourBox(image, Distinct[index]);
                        if (!w) {
                            QVERIFY2(box.isEmpty(), qPrintable(what + " shows"));
                            continue;
                        }
                        const QRectF wanted((inset + w->left) / 15, (inset + w->top) / 15,
                                            w->width / 15, w->height / 15);
                        QVERIFY2(std::abs(box.left() - wanted.left()) <= 2 &&
                                     std::abs(box.top() - wanted.top()) <= 2 &&
                                     std::abs(box.right() + 1 - wanted.right()) <= 2 &&
                                     std::abs(box.bottom() + 1 - wanted.bottom()) <= 2,
                                 qPrintable(what + QString(" at %1 %2 %3 x %4")
                                                       .arg(box.left())
                                                       .arg(box.top())
                                                       .arg(box.width())
                                                       .arg(box.height())));
                    }
                }
                // The printed page's text lines are the page's own.
                QStringList words;
                for (const pdf::Word& word : pdf::words(printed, p + 1))
                    words << word.text;
                QCOMPARE(words.join(' '), texts.join(' '));
            }
        }
    }

    // No ink of one page on another: above the first line and below the last one of every
    // page the text area is white, on the preview's page and on the printed sheet at the
    // printer's resolution, and every picture is whole, its grey top and black bottom edge
    // there (the bottom of the picture before, drawn again at the top of the next page, or the
    // next picture's top drawn under the last one, would show).
    void noInkOfOnePageOnAnother() {
        std::vector<Paragraph> lines;
        static const QByteArray names[] = {"one", "two", "three", "four", "five", "six"};
        for (int i = 0; i < 130; ++i)
            lines.push_back({{names[i % 6].constData(), 0, 0}});
        struct Case {
            const char* name;
            std::vector<Paragraph> content;
        } cases[] = {
            {"eight maximised diagrams", {Paragraph(8, Item{nullptr, 1533, 939})}},
            {"text lines", lines},
        };
        for (const Case& c : cases) {
            test::Harness h;
            platform::RecordingPrinters printers{h.dir.path()};
            printers.offsetInches = 0.25;
            h.services.printers = &printers;
            fill(h.forms->frmReport(), c.content, true);
            report::frmDocPreview& v = h.forms->frmDocPreview();
            report::PrintReportDoc(*h.forms, 1440, 1440, 1440, 1440);
            const QString printed = printers.jobs.back()->pdf;
            const std::vector<int> starts = pageStarts(v);
            const int pages = static_cast<int>(starts.size());
            QVERIFY2(pages > 1, c.name);
            QCOMPARE(v.TotalPages, pages);
            QCOMPARE(pdf::pages(printed), pages);
            constexpr int dpi = 600; // the recording printer's
            // An A4 sheet at 600 dots is 139 MB of pixels, more than images may take by default.
            QImageReader::setAllocationLimit(512);
            for (int p = 0; p < pages; ++p) {
                const QString where = QString("%1, page %2").arg(c.name).arg(p + 1);
                const auto pieces = v.layout()->pageContent(v.DrawRect, starts[p]);
                QVERIFY2(!pieces.empty(), qPrintable(where));
                double top = pieces.front().rect.top(), bottom = 0;
                for (const report::PagePiece& piece : pieces) {
                    // The layout keeps every piece inside its page's text area.
                    QVERIFY2(piece.rect.left() >= 0 && piece.rect.top() >= 0 &&
                                 piece.rect.right() <= v.DrawRect.width() &&
                                 piece.rect.bottom() <= v.DrawRect.height(),
                             qPrintable(where));
                    top = std::min(top, piece.rect.top());
                    bottom = std::max(bottom, piece.rect.bottom());
                }
                // Twips from the text area's top to rows of a page at `dots` to the inch,
                // whose text area begins `inset` twips down; one row of rounding left out.
                auto band = [&](const QImage& image, double inset, double dots) {
                    const double k = dots / 1440;
                    return whiteRows(image, int(inset * k) + 1, int((inset + top) * k) - 1) &&
                           whiteRows(image, int((inset + bottom) * k) + 2,
                                     int((inset + v.DrawRect.height()) * k) - 1);
                };
                v.FormPreviewPage(*v.picX, p + 1);
                QVERIFY2(band(v.picX->image, 1080, 96), qPrintable(where + ", preview"));
                const QImage sheet = pdf::picture(printed, p + 1, dpi);
                QVERIFY2(band(sheet, 1440, dpi), qPrintable(where + ", printed"));
                for (const report::PagePiece& piece : pieces) {
                    if (!piece.picture)
                        continue;
                    const double k = dpi / 1440.0;
                    const int x = int((1440 + piece.rect.center().x()) * k);
                    const QColor first =
                        sheet.pixelColor(x, int((1440 + piece.rect.top()) * k) + 4);
                    const QColor last =
                        sheet.pixelColor(x, int((1440 + piece.rect.bottom()) * k) - 5);
                    QVERIFY2(std::abs(qGray(first.rgb()) - 128) < 30,
                             qPrintable(where + QString(": top row %1").arg(first.name())));
                    QVERIFY2(qGray(last.rgb()) < 40,
                             qPrintable(where + QString(": bottom row %1").arg(last.name())));
                }
            }
        }
    }

    void previewOpensOnPageOneAtTwentyFive() {
        Report r({400, 400, 400, 400, 400});
        report::frmDocPreview& v = r.preview();
        QCOMPARE(v.windowTitle(), QString("Print Preview"));
        QCOMPARE(v.txtTotalPages->text(), QString("Total 3 pages"));
        QCOMPARE(v.cboPageno->count(), 3);
        QCOMPARE(v.cboPageno->currentText(), QString("1"));
        QStringList levels;
        for (int i = 0; i < v.cboScale->count(); ++i)
            levels << v.cboScale->itemText(i);
        QCOMPARE(levels, QStringList({"150", "100", "75", "50", "25"}));
        QCOMPARE(v.cboScale->currentText(), QString("25"));
        QVERIFY(!v.cmdPrevPage->isEnabled());
        QVERIFY(v.cmdNextPage->isEnabled());
        QVERIFY(v.cmdZoomIn->isEnabled());
        QVERIFY(!v.cmdZoomOut->isEnabled());
        QCOMPARE(v.ZoomIndex, 5);
        QVERIFY(v.pic5->isVisibleTo(&v));
        QVERIFY(!v.pic1->isVisibleTo(&v) && !v.pic2->isVisibleTo(&v));
        QVERIFY(!v.picX->isVisibleTo(&v));
        QCOMPARE(v.HScroll1->maximum(), 1000);
        QCOMPARE(v.VScroll1->maximum(), 1000);
        // The pictures' sizes follow the printable area (the whole A4 sheet less a quarter
        // inch each side here): "100" is the page, "25" a quarter of each side.
        const QSize page = v.picX->size();
        QCOMPARE(v.pic2->size(), page);
        QVERIFY(std::abs(v.pic5->width() - page.width() / 4) <= 1);
        QVERIFY(std::abs(v.pic1->height() - page.height() * 1.2247449) <= 1);
        // The preview printed nothing: its layout job was cancelled.
        QVERIFY(r.printers.jobs[0]->killed);
        QVERIFY(!QFile::exists(r.printers.jobs[0]->pdf));
        // From now on the report wraps at the printed line width.
        QCOMPARE(r.w->RTB->lineWrapMode(), QTextEdit::FixedPixelWidth);
        QCOMPARE(r.w->RTB->lineWrapColumnOrWidth(), platform::px(11906 - 2880));
        test::shoot(&v, "preview");
    }

    void onePageReport() {
        Report r({400});
        report::frmDocPreview& v = r.preview();
        QCOMPARE(v.txtTotalPages->text(), QString("Total 1 pages"));
        QCOMPARE(v.cboPageno->count(), 1);
        QVERIFY(!v.cmdPrevPage->isEnabled());
        QVERIFY(!v.cmdNextPage->isEnabled());
    }

    // The buttons and lists as a user works them, one step after another.
    void buttonsAndListsAsATableOfActions() {
        Report r({400, 400, 400, 400, 400});
        report::frmDocPreview& v = r.preview();
        struct Step {
            const char* action;
            const char* page;
            bool prev, next;
            const char* zoom;
            bool in, out;
        } steps[] = {
            {">", "2", true, true, "25", true, false},
            {">", "3", true, false, "25", true, false},
            {">", "3", true, false, "25", true, false},
            {"<", "2", true, true, "25", true, false},
            {"+", "2", true, true, "50", true, true},
            {"+", "2", true, true, "75", true, true},
            {"+", "2", true, true, "100", true, true},
            {"+", "2", true, true, "150", false, true},
            {"-", "2", true, true, "100", true, true},
            {"page 1", "1", false, true, "100", true, true},
            {"zoom 25", "1", false, true, "25", true, false},
            {"zoom 150", "1", false, true, "150", false, true},
        };
        QPushButton* buttons[] = {v.cmdNextPage, v.cmdPrevPage, v.cmdZoomIn, v.cmdZoomOut};
        const char* names[] = {">", "<", "+", "-"};
        for (const Step& s : steps) {
            const QString a = s.action;
            bool pressed = false;
            for (int b = 0; b < 4; ++b)
                if (a == names[b]) {
                    // A disabled button does nothing; the handler is what the user reaches.
                    if (buttons[b]->isEnabled())
                        QTest::mouseClick(buttons[b], Qt::LeftButton);
                    pressed = true;
                }
            if (!pressed && a.startsWith("page "))
                v.cboPageno->setCurrentIndex(a.mid(5).toInt() - 1);
            else if (!pressed && a.startsWith("zoom "))
                v.cboScale->setCurrentText(a.mid(5));
            QCOMPARE(v.cboPageno->currentText(), QString(s.page));
            QCOMPARE(v.cmdPrevPage->isEnabled(), s.prev);
            QCOMPARE(v.cmdNextPage->isEnabled(), s.next);
            QCOMPARE(v.cboScale->currentText(), QString(s.zoom));
            QCOMPARE(v.cmdZoomIn->isEnabled(), s.in);
            QCOMPARE(v.cmdZoomOut->isEnabled(), s.out);
            const int level = v.cboScale->currentIndex() + 1;
            QCOMPARE(v.ZoomIndex, level);
            onlyLevelShown(v, level);
        }
    }

    // Back from page 2 to page 1: page 1 alone, nothing of page 2 left on it.
    void pageChangeRedrawsFromClean() {
        Report r({400, 400, 400});
        report::frmDocPreview& v = r.preview();
        const QImage first = v.pic2->image;
        v.cboPageno->setCurrentIndex(1);
        QVERIFY(v.pic2->image != first);
        v.cboPageno->setCurrentIndex(0);
        QCOMPARE(pdf::difference(v.pic2->image, first, 0), 0.0);
        // Page 2 holds the third picture alone, one inch (96 pixels) from the top.
        v.cboPageno->setCurrentIndex(1);
        QCOMPARE(v.picX->image.pixelColor(300, 96 + 200), QColor(Colours[2]));
        QCOMPARE(v.picX->image.pixelColor(300, 96 + 600), QColor(Qt::white));
    }

    // A page choice that arrives while another page is being drawn (the preview lets the event
    // pump run between the pages it lays out) is refused: the list goes back to the page that
    // is drawn, and "<" and ">" match it. Five pictures make three pages, the last holding the
    // fifth picture alone.
    void pageChoiceWhileDrawingIsRefused() {
        struct Case {
            const char* name;
            std::function<void(report::frmDocPreview&)> arrives;
        } cases[] = {
            {"Home key in the page list",
             [](auto& v) { QTest::keyClick(v.cboPageno, Qt::Key_Home); }},
            {"Up key in the page list", [](auto& v) { QTest::keyClick(v.cboPageno, Qt::Key_Up); }},
            {"wheel over the page list",
             [](auto& v) {
                 const QPoint at = v.cboPageno->rect().center();
                 QWheelEvent wheel(at, v.cboPageno->mapToGlobal(at), {}, QPoint(0, 120),
                                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                 QApplication::sendEvent(v.cboPageno, &wheel);
             }},
            {"\"<\" pressed", [](auto& v) { QTest::mouseClick(v.cmdPrevPage, Qt::LeftButton); }},
        };
        for (const Case& c : cases) {
            Report r({400, 400, 400, 400, 400});
            report::frmDocPreview& v = r.preview();
            QCOMPARE(v.TotalPages, 3);
            bool duringDrawing = false;
            QTimer::singleShot(0, &v, [&] {
                // The hourglass stands while a page is drawn.
                duringDrawing = QApplication::overrideCursor() != nullptr;
                c.arrives(v);
            });
            QTest::keyClick(v.cboPageno, Qt::Key_End);
            QVERIFY2(duringDrawing, c.name);
            QVERIFY(!QApplication::overrideCursor());
            QCOMPARE(v.cboPageno->currentText(), QString("3"));
            QCOMPARE(v.picX->image.pixelColor(300, 96 + 200), QColor(Colours[4]));
            QCOMPARE(v.pic2->image, v.picX->image);
            QVERIFY2(v.cmdPrevPage->isEnabled(), c.name);
            QVERIFY2(!v.cmdNextPage->isEnabled(), c.name);

            // Once the page is drawn, a page choice is taken.
            QTest::keyClick(v.cboPageno, Qt::Key_Home);
            QCOMPARE(v.cboPageno->currentText(), QString("1"));
            QCOMPARE(v.picX->image.pixelColor(300, 96 + 200), QColor(Colours[0]));
            QVERIFY(!v.cmdPrevPage->isEnabled());
            QVERIFY(v.cmdNextPage->isEnabled());
        }
    }

    // Scrolling moves the current level's picture; another level keeps its own place and the
    // scroll bars keep their values.
    void scrollingMovesOnlyTheCurrentPicture() {
        Report r({400});
        report::frmDocPreview& v = r.preview();
        v.cboScale->setCurrentText("100");
        v.HScroll1->setValue(120);
        v.VScroll1->setValue(300);
        QCOMPARE(v.pic2->pos(), QPoint(-120, -300));
        v.cboScale->setCurrentText("50");
        QCOMPARE(v.pic4->pos(), QPoint(0, 0));
        QCOMPARE(v.HScroll1->value(), 120);
        v.cboScale->setCurrentText("100");
        QCOMPARE(v.pic2->pos(), QPoint(-120, -300));
    }

    // Report > File > Preview opens the preview modal; Print prints with one-inch margins and
    // closes it; Close prints nothing.
    void previewFromTheReportWindowPrintsOrCloses() {
        for (bool print : {true, false}) {
            Report r({400, 400, 400});
            bool seen = false;
            bool modal = false;
            // The preview lets the event pump run while it prepares its pages: act once it is
            // shown.
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                auto* v = r.h.forms->loadedOrNull<report::frmDocPreview>();
                if (!v || !v->isVisible())
                    return;
                poll.stop();
                seen = true;
                modal = v->windowModality() == Qt::ApplicationModal;
                QTest::mouseClick(print ? v->cmdPrint : v->cmdClose, Qt::LeftButton);
            });
            poll.start(10);
            // A preview that never shows must not hold the suite up.
            QTimer::singleShot(20000, [&] {
                if (auto* v = r.h.forms->loadedOrNull<report::frmDocPreview>())
                    v->close();
            });
            r.w->mnufilepreview->trigger();
            test::settle();
            QVERIFY(seen);
            QVERIFY(modal);
            QVERIFY(!r.h.forms->loadedOrNull<report::frmDocPreview>());
            // The preview's own layout job, and the printout when Print was pressed.
            QCOMPARE(r.printers.jobs.size(), std::size_t(print ? 2 : 1));
            if (print) {
                QVERIFY(r.printers.jobs[1]->ended);
                QCOMPARE(pdf::pages(r.printers.jobs[1]->pdf), 2);
            }
        }
    }

    // No printer: the preview still opens, laid out for an A4 sheet; Print says why nothing
    // was printed.
    void missingPrinter() {
        Report r({400, 400, 400});
        r.printers.fault = platform::RecordingPrinter::Fault::Missing;
        report::frmDocPreview& v = r.preview();
        QCOMPARE(v.TotalPages, 2);
        QTest::mouseClick(v.cmdPrint, Qt::LeftButton);
        test::settle();
        QCOMPARE(r.h.messages.shown.size(), std::size_t(1));
        QVERIFY(r.h.messages.shown[0].text.startsWith("No printer is installed"));
        QVERIFY(!QFile::exists(r.printers.jobs.back()->pdf));
        QVERIFY(!r.h.forms->loadedOrNull<report::frmDocPreview>());
    }

private:
    static void onlyLevelShown(report::frmDocPreview& v, int level) {
        QWidget* pictures[] = {v.pic1, v.pic2, v.pic3, v.pic4, v.pic5};
        for (int z = 1; z <= 5; ++z)
            QVERIFY2(pictures[z - 1]->isVisibleTo(&v) == (z == level),
                     qPrintable(pictures[z - 1]->objectName()));
    }
};

QTEST_MAIN(PreviewTest)
#include "preview_test.moc"
