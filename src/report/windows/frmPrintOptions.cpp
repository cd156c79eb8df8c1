/*
 * Builds the printing options window and carries out its direct print. The print button's handler
 * gathers the title texts, the chosen options and the working files' text, has them composed into
 * pages of text lines, and only then opens the printer and draws the pages line by line. The font
 * is fitted to the paper whenever the orientation changes. Of the check boxes, the direct print
 * reads only the joint, member, load and results table ones; the export buttons are connected
 * here, but their handlers are in frmPrintOptions_export.cpp.
 */
#include "report/windows/frmPrintOptions.h"

#include "app/windows/forms.h"
#include "input/windows/frmTitle.h"
#include "platform/printer.h"
#include "platform/twips.h"
#include "report/directprint.h"
#include "report/windows/captionbutton.h"
#include "workfiles/files.h"
#include "workfiles/names.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

namespace corvane::report {

namespace names = workfiles::names;
using platform::place;

namespace {

// A check box whose caption wraps inside its designed size: several captions are longer than
// their boxes are wide.
class WrappingCheckBox : public QCheckBox {
public:
    WrappingCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        QStylePainter painter(this);
        QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
        // The indicator is centred on the full height, beside the middle of a wrapped caption: in
        // a box 29 pixels high, a 13 pixel indicator starts at 8.
        indicator.moveTop((height() - indicator.height()) / 2);
        QStyleOptionButton box = option;
        box.rect = indicator;
        painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);
        const int gap = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
        // QRect::right() is the last pixel inside the rectangle, hence the extra 1: an indicator
        // 13 pixels wide at 0 ends at 12, and with a gap of 6 the caption starts at 19.
        QRect area = rect().adjusted(indicator.right() + 1 + gap, 0, 0, 0);
        const int flags =
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        // Where even the wrapped caption is too tall, a smaller font keeps all of it.
        QFont f = font();
        // pixelSize() is -1 for a font set in points, so the size in use then comes from
        // QFontInfo. The loop stops at the first size that fits; the width is tested too, because
        // a single long word cannot wrap. The smallest size tried is 7, which is kept even if the
        // caption still does not fit.
        for (int pixels = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize(); pixels > 6;
             --pixels) {
            f.setPixelSize(pixels);
            QRect needed = QFontMetrics(f).boundingRect(area, flags, caption);
            if (needed.height() <= area.height() && needed.width() <= area.width())
                break;
        }
        painter.setFont(f);
        style()->drawItemText(&painter, area, flags, palette(), isEnabled(), caption,
                              QPalette::WindowText);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            // Measured with the font the loop settled on, so the focus frame hugs the caption as
            // drawn.
            focus.rect = QFontMetrics(f).boundingRect(area, flags, caption).adjusted(-1, 0, 1, 0);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
    // The whole box answers the mouse, as the caption's second line is part of it.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, bool set) {
    auto* box = new WrappingCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(set);
    return box;
}

// Radio buttons with the same parent exclude each other, so the two orientation buttons must both
// be children of Frame1.
QRadioButton* optionButton(QWidget* parent, const char* name, const QString& caption,
                           bool selected) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    option->setChecked(selected);
    return option;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new CaptionButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

frmPrintOptions::frmPrintOptions(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmPrintOptions", "Printing Options") {
    chkJoint = checkBox(this, "chkJoint", "Joint Data (Text Format)", true);
    chkMember = checkBox(this, "chkMember", "Member Data (Text Format)", true);
    chkLoad = checkBox(this, "chkLoad", "Loading Data (Text Format)", true);
    chkBMSDBY =
        checkBox(this, "chkBMSDBY", "Bending Moment And Shear Force Diagram By Members", true);
    chkBMSV = checkBox(this, "chkBMSV", "Bending Moment And Shear Force Values", true);
    cmdPrint = button(this, "cmdPrint", "&Print");
    // Created before the check box and the two option buttons that take it as their parent.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    chkCV = checkBox(Frame1, "chkCV", "Corvane Results", false);
    optPot = optionButton(Frame1, "optPot", "Potrait", false);
    optLand = optionButton(Frame1, "optLand", "Landscape", true);
    cmdWord = button(this, "cmdWord", "Use &Word For Windows To Print");
    chkCBMS = checkBox(this, "chkCBMS", "Continuous Bending Moment And Shear Force Diagram", true);
    chkBeamDim = checkBox(this, "chkBeamDim", "Beam Dimensions and Properties", true);
    chkDesign = checkBox(this, "chkDesign", "Design Results", true);
    cmdLotus = button(this, "cmdLotus", "Lotus To Print");

    // Positions are relative to each control's parent: those of chkCV, optPot and optLand count
    // from the corner of Frame1, not of the window.
    place(chkJoint, 120, 120, 2415, 255);
    place(chkMember, 120, 600, 2535, 255);
    place(chkLoad, 120, 1080, 2775, 375);
    place(chkBMSDBY, 30, 3495, 2775, 405);
    place(chkBMSV, 105, 2910, 2730, 435);
    place(cmdPrint, 3120, 960, 1095, 375);
    place(Frame1, 0, 1560, 2895, 1215);
    place(chkCV, 120, 240, 2535, 255);
    place(optPot, 120, 600, 855, 375);
    place(optLand, 1680, 600, 1095, 375);
    place(cmdWord, 3105, 1830, 1140, 735);
    place(chkCBMS, 90, 4035, 2625, 465);
    place(chkBeamDim, 3000, 3000, 2655, 255);
    place(chkDesign, 3000, 3480, 1455, 255);
    place(cmdLotus, 4425, 1905, 1215, 495);
    setDesignClientSize(6045, 4815);

    const QList<QWidget*> tabOrder{chkJoint, chkMember,  chkLoad,   chkBMSDBY, chkBMSV,
                                   cmdPrint, chkCV,      optPot,    optLand,   cmdWord,
                                   chkCBMS,  chkBeamDim, chkDesign, cmdLotus};
    // Each call links one neighbouring pair, so a control added to the window needs its place in
    // the list above to be reached in order.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(cmdPrint, &QPushButton::clicked, this, &frmPrintOptions::cmdPrint_Click);
    connect(cmdWord, &QPushButton::clicked, this, &frmPrintOptions::cmdWord_Click);
    connect(cmdLotus, &QPushButton::clicked, this, &frmPrintOptions::cmdLotus_Click);
}

void frmPrintOptions::Form_Load() {
    // Without a subwindow there is nothing to size. Only the height changes, to 5200 twips for the
    // whole frame.
    if (QMdiSubWindow* f = frame())
        f->resize(f->width(), platform::px(5200));
}

namespace {

// The direct print's lines are UTF-8: the header's long date may hold characters that no
// single-byte working file can (a Greek or Russian month name).
std::string utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// A working file's single-byte text in the print's UTF-8.
std::string fileText(const std::filesystem::path& file) {
    const std::string bytes = workfiles::readAll(file);
    // Latin-1 gives every byte a character, so no byte is rejected; one above 127 becomes two
    // bytes in UTF-8.
    return utf8(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// The fixed-pitch font at which a full sheet of the job fits the printable area inside the
// 20 mm of the top and left and a 10 mm edge at the bottom and right.
QFont gridFont(platform::Printer& printer, const SheetGrid& grid) {
    constexpr double Largest = 12;
    // In points: the design font's screen pixels would be printer pixels here.
    QFont font(platform::mapFace("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(Largest);
    printer.setFont(font);
    const double height = printer.ScaleHeight() - DirectPrintTopMm - 10;
    const double width = printer.ScaleWidth() - DirectPrintLeftMm - 10;
    const double lineHeight = printer.TextHeight();
    // With a fixed pitch, a row of M's is as wide as any text of that many columns.
    const double lineWidth = printer.TextWidth(QString(std::max(1, grid.columns), 'M'));
    // The tighter of height and width decides, and text is never enlarged. With 267 mm free, 60
    // lines of 5 mm need 300, so the scale is 0.89 and 12 points become 10.68, cut to 10.6. The
    // size never goes below 3 points, even where the grid would need less.
    double scale = 1;
    if (grid.lines > 0 && lineHeight * grid.lines > height)
        scale = std::min(scale, height / (lineHeight * grid.lines));
    if (lineWidth > width)
        scale = std::min(scale, width / lineWidth);
    // Rounded down to a tenth of a point, so that rounding never makes it too large.
    font.setPointSizeF(std::max(3.0, std::floor(Largest * scale * 10) / 10));
    return font;
}

} // namespace

void frmPrintOptions::cmdPrint_Click() {
    input::frmTitle& title = forms.frmTitle();
    // Read once, so that the header's date and time belong to the same moment.
    const QDateTime now =
        session.services.clock ? session.services.clock->now() : QDateTime::currentDateTime();
    // The program's locale is the system's: nothing sets another.
    const std::string header =
        pageHeaderLine(utf8(title.txtProject->text()), utf8(title.txtDesigner->text()),
                       utf8(QLocale().toString(now.date(), QLocale::LongFormat)), now.time().hour(),
                       now.time().minute(), now.time().second());

    DirectPrintChoice choice;
    choice.joint = chkJoint->isChecked();
    choice.member = chkMember->isChecked();
    choice.load = chkLoad->isChecked();
    choice.cv = chkCV->isChecked();
    choice.strips = optLand->isChecked() ? Orientation::Landscape : Orientation::Portrait;
    DirectPrintFiles files;
    // All five files are read whatever is ticked; the choice goes to directPrint along with them.
    files.joint = fileText(session.file(names::Joint));
    files.member = fileText(session.file(names::Member));
    files.point = fileText(session.file(names::Point));
    files.udl = fileText(session.file(names::UDL));
    files.cv = fileText(session.file(names::CV));
    const std::vector<PrintedPage> pages = directPrint(choice, header, files);

    std::unique_ptr<platform::Printer> printer = platform::openPrinter(session.services);
    printer->setDocName("Corvane Data");
    // Every job starts in portrait, whatever the last one chose.
    printer->setOrientation(platform::vbPRORPortrait);
    printer->setScaleMode(platform::vbMillimeters);
    // Empty at first, so the first page always sets its orientation and font.
    std::optional<Orientation> current;
    // A printer failure ends the loop before the next page; the job is still closed and the
    // failure reported below.
    for (std::size_t i = 0; i < pages.size() && !printer->failed(); ++i) {
        const PrintedPage& page = pages[i];
        if (i > 0)
            printer->NewPage();
        if (page.orientation != current) {
            current = page.orientation;
            printer->setOrientation(static_cast<int>(page.orientation));
            // The orientation is set first because gridFont measures the sheet as it then lies.
            // The grid covers all pages of that orientation, so they share one font size.
            printer->setFont(gridFont(*printer, sheetGrid(pages, page.orientation)));
        }
        // The height is set once per page and Print is relied on to move down a line; the left
        // edge is set again for each line.
        printer->setCurrentY(DirectPrintTopMm);
        for (const std::string& line : page.lines) {
            printer->setCurrentX(DirectPrintLeftMm);
            printer->Print(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
        }
    }
    printer->EndDoc();
    // Comes after EndDoc, so that a failure while closing the job is reported too.
    platform::reportPrinterFailure(session.services, this, *printer);
}

} // namespace corvane::report
