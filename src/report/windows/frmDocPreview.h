#pragma once
// The print preview: the report's pages as pictures at five zoom levels, paged one at a time,
// and printed with one-inch margins. A modal window of its own, not a child of the main one.
#include "app/windows/form.h"
#include "report/pages.h"

#include <QImage>

#include <memory>

class QComboBox;
class QEventLoop;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace corvane::platform {
class ReportBox;
}

namespace corvane::report {

class ReportLayout;

// A picture of the preview: an image shown at its own size inside a single border.
class PreviewPicture : public QWidget {
    Q_OBJECT
public:
    PreviewPicture(QWidget* parent, const char* name);
    QImage image;
    // Empties the image to the background colour.
    void Cls();

protected:
    void paintEvent(QPaintEvent* event) override;
};

class frmDocPreview : public app::Form {
    Q_OBJECT
public:
    frmDocPreview(app::Session& session, app::Forms& forms);
    ~frmDocPreview() override;

    bool isChild() const override { return false; }
    void Form_Load() override;
    // Shows the window and waits until it is closed.
    void showModal();

    // Lays the report box out at the printed line width; returns that width in twips.
    long DocWYSIWYG(platform::ReportBox& box);
    void FormPreviewPage(PreviewPicture& picture, int page);
    void PageCtnProc(PreviewPicture& picture, int& count);

    void cboPageno_Click();
    void cmdPrevPage_Click();
    void cmdNextPage_Click();
    void HScroll1_Change();
    void VScroll1_Change();
    void cboScale_Click();
    void cmdZoomIn_Click();
    void cmdZoomOut_Click();
    void cmdPrint_Click();
    void cmdClose_Click();

    // The report as the pages lay it out, from the last DocWYSIWYG; null before.
    const ReportLayout* layout() const { return layout_.get(); }

    int TotalPages = 0;
    int ZoomIndex = 5;
    bool HideAllFlag = false;
    Rect DrawRect;
    Rect PageRect;
    int TextLength = 0;
    int NextCharPos = 0;

    QComboBox* cboPageno;
    QLineEdit* txtTotalPages;
    QPushButton* cmdPrevPage;
    QPushButton* cmdNextPage;
    QComboBox* cboScale;
    QPushButton* cmdZoomIn;
    QPushButton* cmdZoomOut;
    QPushButton* cmdPrint;
    QPushButton* cmdClose;
    QWidget* picZ;
    PreviewPicture* picX;
    PreviewPicture* pic1;
    PreviewPicture* pic2;
    PreviewPicture* pic3;
    PreviewPicture* pic4;
    PreviewPicture* pic5;
    QScrollBar* HScroll1;
    QScrollBar* VScroll1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void UpdatePageButtons();
    void ShowZoomPicture();
    void SizePageImage(int level, bool& ok);
    PreviewPicture* zoomPicture(int level) const;
    void computeRects(const PreviewPicture& picture);
    // Prepares the five zoom pictures of the page in picX; false when one failed.
    bool sizeAllLevels();
    void showPage(int page);

    std::unique_ptr<ReportLayout> layout_;
    // The printable area of the printer, and the rectangle the printout draws each page in.
    long printableWidth_ = 0;
    long printableHeight_ = 0;
    Rect printRect_;
    // Set while a page is being drawn: the event pump runs then, and any input that arrives
    // is refused rather than starting a second drawing or closing the window under it.
    bool busy_ = false;
    // The page in picX, or being drawn there: a refused page choice puts the list back on it.
    int drawnPage_ = 1;
    QEventLoop* modal_ = nullptr;
};

} // namespace corvane::report
