#pragma once
// The plotting options: the sections setting, the decimal places of the maximum search and the
// two sign conventions. Other windows read these controls when they need them.
#include "app/windows/form.h"
#include "platform/textbox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace corvane::results {

// Shows one shipped picture, as the browser control of the window design did.
class PictureBrowser : public QLabel {
    Q_OBJECT
public:
    explicit PictureBrowser(QWidget* parent, const QString& name);
    void Navigate(const QString& path);
    // The path last navigated to.
    QString LocationURL() const { return location_; }

private:
    QString location_;
};

class frmOptions : public app::Form {
    Q_OBJECT
public:
    frmOptions(app::Session& session, app::Forms& forms);

    void Form_Load() override;

    // Disables the diagram menus and closes every result window.
    void DisablePlot();

    void cmdChangeM_Click();
    void cmdChangeS_Click();
    int txtDivision_KeyPress(int keyAscii);
    void txtDivision_Change();
    void txtPlaces_Change();
    void cmdOptionsOK_Click();

    QLabel* lblBMD;
    QLabel* lblSFD;
    QGroupBox* fmOptions;
    PictureBrowser* WebMoment;
    PictureBrowser* WebShear;
    QLabel* lblMOption;
    QLabel* lblSOption;
    QPushButton* cmdChangeM;
    QPushButton* cmdChangeS;
    QLabel* lblDivision;
    platform::TextBox* txtDivision;
    QLabel* lblDivision2;
    QPushButton* cmdOptionsOK;
    QLabel* lblPlaces;
    platform::TextBox* txtPlaces;
    QLabel* lblPlaces2;

private:
    void showPicture(PictureBrowser* browser, const char* file);
    // Switches a convention to the other option, showing that option's picture.
    void changeConvention(QLabel* caption, PictureBrowser* browser, const char* pictureA,
                          const char* pictureB);
};

} // namespace corvane::results
