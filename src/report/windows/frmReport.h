#pragma once
// The report: pictures pasted into one rich-text box, saved as RTF, handed to the word
// processor, previewed and printed.
#include "app/windows/form.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QMainWindow;
class QMenu;
class QMdiSubWindow;
class QPushButton;

namespace corvane::platform {
class ReportBox;
}

namespace corvane::report {

class frmReport : public app::Form {
    Q_OBJECT
public:
    frmReport(app::Session& session, app::Forms& forms);
    ~frmReport() override;

    // Pastes the one picture that putPicture puts on the clipboard into the report box, at
    // the caret, with the box unlocked for the paste.
    void AddToReport(const std::function<void()>& putPicture);
    void SaveReport();

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    // A sizable tool window: a title bar with its close button, no minimise or maximise.
    Qt::WindowFlags frameFlags() const override;
    void cmdCut_Click();
    void cmdWP_Click();
    void mnufilepreview_Click();
    void mnuSave_Click();
    void mnufileexit_Click();

    platform::ReportBox* RTB;
    QPushButton* cmdCut;
    QPushButton* cmdWP;
    // The window's own menu bar: while the report is the active child it stands in place of
    // the main window's menus.
    QMenu* mnufile;
    QAction* mnufilepreview;
    QAction* mnuSave;
    QAction* mnufileexit;

private:
    void subWindowActivated(QMdiSubWindow* window);
    void showOwnMenus(bool own);
    // Kept outside the widget tree, so that a search of the main window for its own menu items
    // by name does not find ours.
    std::unique_ptr<QMenu> menu_;
    QPointer<QMainWindow> main_;
    QMetaObject::Connection activation_;
    QList<QPointer<QAction>> hiddenMenus_;
    bool ownMenus_ = false;
};

} // namespace corvane::report
