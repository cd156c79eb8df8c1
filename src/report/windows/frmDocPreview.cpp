/*
 * Shows the report page by page as it will be printed, at five zoom levels. Form_Load measures the
 * printer, lays the report out for its paper, counts the pages and draws the first one. A page is
 * drawn once at full size into the hidden picX and scaled from there into pic1 to pic5, so a zoom
 * change merely switches which picture is visible. The page and scale lists are the centre of
 * control: the buttons move a list's index, and the list's signal does the work. The drawing loops
 * let events through, so busy_ guards them against a page change, a print or a close halfway.
 */
#include "report/windows/frmDocPreview.h"

#include "app/windows/forms.h"
#include "platform/printer.h"
#include "platform/reportbox.h"
#include "platform/rtf.h"
#include "platform/twips.h"
#include "report/windows/frmReport.h"
#include "report/windows/printreport.h"
#include "report/windows/reportlayout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace corvane::report {

using platform::place;
using platform::px;

namespace {

// Pages are formatted at the resolution that the twips-to-pixel conversion implies, so that a
// drawn page matches the size place gives its picture.
constexpr double ScreenDotsPerInch = 1440.0 / platform::TwipsPerPixel;
// Entry z - 1 belongs to zoom level z, and the order must match the levels of zoomPictureSize:
// level 1 is the largest, level 5 the smallest.
const char* const ZoomLevels[] = {"150", "100", "75", "50", "25"};

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QComboBox* dropDownList(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    // With free typing off, currentText is one of the entries, which lets the page number be read
    // from it with toInt.
    c->setEditable(false);
    return c;
}

// The event pump runs once, as the page drawing lets it.
void yieldOnce() {
    // User input is delivered here as well, so a click can run a handler in the middle of a
    // drawing loop. Callers set busy_ before they come here.
    QCoreApplication::processEvents();
}

// The cursor is restored on scope exit, which covers the early returns of Form_Load and showPage.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

PreviewPicture::PreviewPicture(QWidget* parent, const char* name) : QWidget(parent) {
    setObjectName(name);
}

void PreviewPicture::Cls() {
    // The image follows the widget's size, so place must have run before. A new QImage holds
    // undefined pixels until the fill.
    if (image.size() != size())
        image = QImage(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    update();
}

void PreviewPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!image.isNull())
        p.drawImage(0, 0, image);
    p.setPen(Qt::black);
    // The frame is drawn last to lie over the image. A one-pixel outline reaches one pixel past
    // its rectangle, hence the -1: a widget 100 pixels wide is framed on pixels 0 to 99.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

frmDocPreview::frmDocPreview(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmDocPreview", "Print Preview") {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    cboPageno = dropDownList(this, "cboPageno");
    txtTotalPages = new QLineEdit(this);
    txtTotalPages->setObjectName("txtTotalPages");
    txtTotalPages->setReadOnly(true);
    cmdPrevPage = button(this, "cmdPrevPage", "<");
    cmdNextPage = button(this, "cmdNextPage", ">");
    cboScale = dropDownList(this, "cboScale");
    cmdZoomIn = button(this, "cmdZoomIn", "+");
    cmdZoomOut = button(this, "cmdZoomOut", "-");
    cmdPrint = button(this, "cmdPrint", "Print");
    cmdClose = button(this, "cmdClose", "Close");
    picZ = new QWidget(this);
    picZ->setObjectName("picZ");
    picZ->setAutoFillBackground(true);
    QPalette frame = picZ->palette();
    frame.setColor(QPalette::Window, frame.color(QPalette::Highlight));
    picZ->setPalette(frame);
    // picX belongs to the form and stays hidden, as it is just the full-size source. The five zoom
    // pictures are children of picZ, which clips them when they are scrolled.
    picX = new PreviewPicture(this, "picX");
    picX->hide();
    pic1 = new PreviewPicture(picZ, "pic1");
    pic2 = new PreviewPicture(picZ, "pic2");
    pic3 = new PreviewPicture(picZ, "pic3");
    pic4 = new PreviewPicture(picZ, "pic4");
    pic5 = new PreviewPicture(picZ, "pic5");
    for (int z = 1; z <= 5; ++z)
        zoomPicture(z)->hide();
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName("HScroll1");
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    // The range is the same at every zoom level, because a scroll value is a distance in pixels
    // and not a share of the picture.
    for (QScrollBar* s : {HScroll1, VScroll1})
        s->setRange(0, 1000);

    // Positions and sizes are in twips, as for the pictures placed in Form_Load.
    place(cboPageno, 120, 180, 855, 315);
    place(txtTotalPages, 1080, 180, 1575, 315);
    place(cmdPrevPage, 2760, 165, 495, 375);
    place(cmdNextPage, 3300, 165, 495, 375);
    place(cboScale, 3960, 180, 855, 315);
    place(cmdZoomIn, 4920, 165, 495, 375);
    place(cmdZoomOut, 5460, 165, 495, 375);
    place(cmdPrint, 6480, 165, 1215, 375);
    place(cmdClose, 7800, 165, 1215, 375);
    place(picZ, 0, 720, 9390, 5415);
    place(HScroll1, 0, 6135, 9390, 255);
    place(VScroll1, 9390, 720, 180, 5415);
    setDesignClientSize(9570, 6390);
    setFixedSize(size());

    const QList<QWidget*> tabOrder{cboPageno,  cmdPrevPage, cmdNextPage, cboScale, cmdZoomIn,
                                   cmdZoomOut, cmdPrint,    cmdClose,    HScroll1, VScroll1};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // currentIndexChanged also fires when code moves the index. The page and zoom buttons rely on
    // this, and Form_Load has to block it while it fills the lists.
    connect(cboPageno, &QComboBox::currentIndexChanged, this, [this] { cboPageno_Click(); });
    connect(cboScale, &QComboBox::currentIndexChanged, this, [this] { cboScale_Click(); });
    connect(cmdPrevPage, &QPushButton::clicked, this, &frmDocPreview::cmdPrevPage_Click);
    connect(cmdNextPage, &QPushButton::clicked, this, &frmDocPreview::cmdNextPage_Click);
    connect(cmdZoomIn, &QPushButton::clicked, this, &frmDocPreview::cmdZoomIn_Click);
    connect(cmdZoomOut, &QPushButton::clicked, this, &frmDocPreview::cmdZoomOut_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmDocPreview::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmDocPreview::cmdClose_Click);
    connect(HScroll1, &QScrollBar::valueChanged, this, &frmDocPreview::HScroll1_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmDocPreview::VScroll1_Change);
}

frmDocPreview::~frmDocPreview() {
    // If the form is destroyed while showModal waits, its loop must still end, or the caller would
    // never get control back.
    if (modal_)
        modal_->quit();
}

PreviewPicture* frmDocPreview::zoomPicture(int level) const {
    switch (level) {
    case 1:
        return pic1;
    case 2:
        return pic2;
    case 3:
        return pic3;
    case 4:
        return pic4;
    case 5:
        return pic5;
    default:
        return nullptr;
    }
}

void frmDocPreview::showModal() {
    // Qt applies a new modality when a window is shown, so this comes before show.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    // modal_ points at a local variable and must not outlive this call. The QPointer tells whether
    // the form still exists once the loop has ended; if it was destroyed, the member may not be
    // touched.
    modal_ = &loop;
    QPointer<frmDocPreview> self(this);
    loop.exec();
    if (self)
        self->modal_ = nullptr;
}

long frmDocPreview::DocWYSIWYG(platform::ReportBox& box) {
    std::unique_ptr<platform::Printer> printer = platform::openPrinter(session.services);
    printer->Print();
    // ScaleWidth and ScaleHeight below answer in this unit, and the rest of the form expects
    // twips.
    printer->setScaleMode(platform::vbTwips);
    const long paperWidth = roundHalfEven(printer->Width());
    const long paperHeight = roundHalfEven(printer->Height());
    // On paper 12240 twips wide with margins of one inch on both sides this gives 12240 - 1440 -
    // 1440 = 9360.
    const long lineWidth =
        paperWidth - session.RightMarginInches * 1440L - session.LeftMarginInches * 1440L;
    // The printout's rectangle: the margins from the paper edge, so that the preview shows
    // exactly the pages that its Print button prints.
    const long offX = roundHalfEven(printer->PhysicalOffsetX() * printer->TwipsPerPixelX());
    // The offsets come in printer pixels and are turned into twips and rounded first, as
    // drawRectangle expects. With a margin of 1440 and an offset of 360 the rectangle starts at
    // 1080 in the printable area.
    const long offY = roundHalfEven(printer->PhysicalOffsetY() * printer->TwipsPerPixelY());
    printRect_ =
        drawRectangle({session.LeftMarginInches * 1440L, session.TopMarginInches * 1440L,
                       session.RightMarginInches * 1440L, session.BottomMarginInches * 1440L},
                      paperWidth, paperHeight, offX, offY);
    printableWidth_ = roundHalfEven(printer->ScaleWidth());
    printableHeight_ = roundHalfEven(printer->ScaleHeight());
    // The box breaks its lines as on the printed page from now on, also after the preview.
    box.setLineWrapMode(QTextEdit::FixedPixelWidth);
    // The wrap width stays at least one pixel even when the margins use up the paper.
    box.setLineWrapColumnOrWidth(std::max(1, px(static_cast<double>(lineWidth))));
    platform::RtfPage page;
    page.width = static_cast<int>(paperWidth);
    page.height = static_cast<int>(paperHeight);
    page.left = session.LeftMarginInches * 1440;
    page.right = session.RightMarginInches * 1440;
    page.top = session.TopMarginInches * 1440;
    page.bottom = session.BottomMarginInches * 1440;
    layout_ = std::make_unique<ReportLayout>(*box.document(), page);
    // The printer was opened for its measures; the job is dropped once they are taken.
    printer->KillDoc();
    return lineWidth;
}

void frmDocPreview::computeRects(const PreviewPicture& picture) {
    PageRect = {0, 0, static_cast<long>(platform::twips(picture.width())),
                static_cast<long>(platform::twips(picture.height()))};
    // The drawing rectangle comes from the printer and not from the picture, so the page breaks do
    // not depend on the size of the preview.
    DrawRect = printRect_;
    TextLength = layout_ ? layout_->textLength() : 0;
}

void frmDocPreview::PageCtnProc(PreviewPicture& picture, int& count) {
    computeRects(picture);
    // The count starts at 1, so an empty report still has one page to show.
    count = 1;
    if (!layout_)
        return;
    busy_ = true;
    int first = 0;
    for (;;) {
        // Without a painter the call just measures and returns the character at which the next
        // page starts. In a text of 5000 characters with breaks at 2100 and 4300, the loop goes on
        // twice and the third call reaches the end: 3 pages.
        NextCharPos = layout_->formatRange(nullptr, DrawRect, first, ScreenDotsPerInch);
        // The second test ends the loop when a page makes no progress, which would otherwise
        // repeat forever.
        if (NextCharPos >= TextLength || NextCharPos <= first)
            break;
        first = NextCharPos;
        ++count;
        yieldOnce();
    }
    busy_ = false;
    picture.Cls();
}

void frmDocPreview::FormPreviewPage(PreviewPicture& picture, int page) {
    picture.Cls();
    computeRects(picture);
    if (!layout_)
        return;
    busy_ = true;
    int first = 0;
    for (int k = 1;; ++k) {
        // Page starts are not stored, so they are walked again from the beginning, with the same
        // rectangle and resolution as in PageCtnProc so that the breaks agree. For page 3 the loop
        // moves first twice and stops at k = 3; a page past the end stops at the last one.
        NextCharPos = layout_->formatRange(nullptr, DrawRect, first, ScreenDotsPerInch);
        if (NextCharPos >= TextLength || k >= page || NextCharPos <= first)
            break;
        first = NextCharPos;
        yieldOnce();
    }
    // The painter is opened after the last yieldOnce, so no event can reach the image while it is
    // being painted.
    QPainter painter(&picture.image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    layout_->formatRange(&painter, DrawRect, first, ScreenDotsPerInch);
    painter.end();
    picture.update();
    busy_ = false;
}

void frmDocPreview::SizePageImage(int level, bool& ok) {
    PreviewPicture* target = zoomPicture(level);
    ok = false;
    if (!target)
        return;
    QImage image;
    if (!picX->image.isNull() && !target->size().isEmpty())
        image = picX->image.scaled(target->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.isNull()) {
        session.services.messages.show(this, "Error occurred in sizing images. Cannot continue",
                                       platform::vbOKOnly, "Corvane");
        return;
    }
    target->image = std::move(image);
    target->update();
    ok = true;
}

// Stops at the first level that fails; the levels after it keep the image they had. busy_ is
// cleared on both ways out, or the form could no longer be closed.
bool frmDocPreview::sizeAllLevels() {
    busy_ = true;
    for (int z = 1; z <= 5; ++z) {
        yieldOnce();
        bool ok = false;
        SizePageImage(z, ok);
        if (!ok) {
            busy_ = false;
            return false;
        }
    }
    busy_ = false;
    return true;
}

void frmDocPreview::ShowZoomPicture() {
    if (ZoomIndex < 1 || ZoomIndex > 5)
        return;
    // With HideAllFlag set, this hides all five pictures whatever the level is.
    for (int z = 1; z <= 5; ++z)
        zoomPicture(z)->setVisible(z == ZoomIndex && !HideAllFlag);
}

void frmDocPreview::UpdatePageButtons() {
    const int page = cboPageno->currentText().toInt();
    if (TotalPages == 1) {
        cmdPrevPage->setEnabled(false);
        cmdNextPage->setEnabled(false);
    } else {
        cmdPrevPage->setEnabled(page > 1);
        cmdNextPage->setEnabled(page < TotalPages);
    }
}

void frmDocPreview::Form_Load() {
    WaitCursor wait;
    // This must come first: it fills the printable size, the drawing rectangle and the layout that
    // the steps below use.
    DocWYSIWYG(*forms.frmReport().RTB);
    const long w = printableWidth_;
    const long h = printableHeight_;
    place(picX, 0, 0, w, h);
    for (int z = 1; z <= 5; ++z) {
        // For a printable area of 12000 x 15840 twips, level 4 ("50") gives 6000 x 7920 and level
        // 5 ("25") 3000 x 3960.
        const Size s = zoomPictureSize(z, w, h);
        place(zoomPicture(z), 0, 0, s.width, s.height);
    }
    PageCtnProc(*picX, TotalPages);
    txtTotalPages->setText(QString("Total %1 pages").arg(TotalPages));
    {
        // The first addItem to an empty list already selects it and signals, which would start a
        // drawing before the form is ready. As the handlers are held back, the buttons, ZoomIndex
        // and drawnPage_ are set by hand below.
        const QSignalBlocker pages(cboPageno);
        const QSignalBlocker scales(cboScale);
        for (int p = 1; p <= TotalPages; ++p)
            cboPageno->addItem(QString::number(p));
        cboPageno->setCurrentIndex(0);
        for (const char* level : ZoomLevels)
            cboScale->addItem(level);
        // Index 4 is "25", the smallest level, so zooming out starts disabled.
        cboScale->setCurrentIndex(4);
    }
    UpdatePageButtons();
    cmdZoomIn->setEnabled(true);
    cmdZoomOut->setEnabled(false);
    ZoomIndex = 5;
    drawnPage_ = 1;
    FormPreviewPage(*picX, 1);
    if (!sizeAllLevels())
        return;
    picZ->show();
    picX->hide();
    HideAllFlag = false;
    ZoomIndex = 5;
    ShowZoomPicture();
}

void frmDocPreview::showPage(int page) {
    WaitCursor wait;
    // Set before the drawing starts, because a page choice refused meanwhile puts the list back to
    // this page.
    drawnPage_ = page;
    FormPreviewPage(*picX, page);
    if (!sizeAllLevels())
        return;
    // The new picture is brought up by hiding every level and showing the current one anew.
    HideAllFlag = true;
    // Read after the drawing, since the scale list stays usable during it and may have changed the
    // level.
    const int current = ZoomIndex;
    // The neighbour just has to lie within 1 to 5, as ShowZoomPicture ignores other values.
    ZoomIndex = current == 1 ? 2 : current - 1;
    ShowZoomPicture();
    HideAllFlag = false;
    ZoomIndex = current;
    ShowZoomPicture();
}

void frmDocPreview::cboPageno_Click() {
    if (busy_) {
        // The list has already moved to the refused entry.
        const QSignalBlocker blocker(cboPageno);
        // drawnPage_ counts from 1 and the index from 0. The blocker keeps this step back from
        // calling the handler again.
        cboPageno->setCurrentIndex(drawnPage_ - 1);
        UpdatePageButtons();
        return;
    }
    UpdatePageButtons();
    showPage(cboPageno->currentIndex() + 1);
}

void frmDocPreview::cmdPrevPage_Click() {
    if (busy_)
        return;
    if (TotalPages != 1 && cboPageno->currentText().toInt() > 1)
        cboPageno->setCurrentIndex(cboPageno->currentIndex() - 1);
}

void frmDocPreview::cmdNextPage_Click() {
    if (busy_)
        return;
    if (cboPageno->currentText().toInt() < TotalPages)
        cboPageno->setCurrentIndex(cboPageno->currentIndex() + 1);
}

void frmDocPreview::HScroll1_Change() {
    if (PreviewPicture* p = zoomPicture(ZoomIndex))
        p->move(-HScroll1->value(), p->y());
}

void frmDocPreview::VScroll1_Change() {
    if (PreviewPicture* p = zoomPicture(ZoomIndex))
        p->move(p->x(), -VScroll1->value());
}

// No test of busy_ is needed, because this changes the level, the buttons and the visibility but
// draws no page.
void frmDocPreview::cboScale_Click() {
    const QString level = cboScale->currentText();
    for (int z = 1; z <= 5; ++z)
        if (level == ZoomLevels[z - 1])
            ZoomIndex = z;
    cmdZoomIn->setEnabled(ZoomIndex != 1);
    cmdZoomOut->setEnabled(ZoomIndex != 5);
    ShowZoomPicture();
}

void frmDocPreview::cmdZoomIn_Click() {
    if (ZoomIndex == 1)
        return;
    // Level z has index z - 1, so the next larger level has index z - 2: from level 5 ("25") to
    // index 3 ("50").
    cboScale->setCurrentIndex(ZoomIndex - 2);
}

void frmDocPreview::cmdZoomOut_Click() {
    if (ZoomIndex == 5)
        return;
    // The next smaller level z + 1 has index z: from level 4 ("50") to index 4 ("25").
    cboScale->setCurrentIndex(ZoomIndex);
}

void frmDocPreview::cmdPrint_Click() {
    if (busy_)
        return;
    PrintReportDoc(forms, 1440, 1440, 1440, 1440);
    close();
}

void frmDocPreview::cmdClose_Click() {
    if (busy_)
        return;
    close();
}

void frmDocPreview::closeEvent(QCloseEvent* event) {
    // A close is refused while a drawing loop is running, since that loop goes on using the form's
    // members after its events are handled. A form that is no longer loaded ignores a second
    // close.
    if (busy_ || !forms.isLoaded(this)) {
        event->ignore();
        return;
    }
    // quit just marks the loop as finished; showModal goes on after this handler has returned, so
    // closeRequested still runs before it.
    if (modal_)
        modal_->quit();
    forms.closeRequested(*this);
    event->accept();
}

} // namespace corvane::report
