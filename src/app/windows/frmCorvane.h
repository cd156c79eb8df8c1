#pragma once
// The main window: holds every other window as a child, carries the menu bar and the
// project commands.
#include "app/session.h"
#include "platform/commondialog.h"

#include <QMainWindow>

#include <filesystem>

class QAction;
class QMdiArea;
class QMenu;

namespace corvane::app {

class Forms;
class Form;

class frmCorvane : public QMainWindow {
    Q_OBJECT
public:
    frmCorvane(Session& session, Forms& forms);
    ~frmCorvane() override;

    // Public operations.
    void CheckMember(bool& flag);
    void FileSave();
    void FileOpen();
    void CenterForm(QWidget& window);
    void FileSaveAs();
    void DuplicateFile(const std::filesystem::path& source,
                       const std::filesystem::path& destination);
    void MurderFile(const std::filesystem::path& path);
    void CreateNFile();
    void CheckJoint(bool& flag);
    void Mbox(const QString& text, int style, const QString& title, bool& flag);
    void SaveChanges();

    // Events.
    void MDIForm_Load();
    void MDIForm_QueryUnload(int& cancel);
    void MDIForm_Unload(int& cancel);

    // Menu handlers.
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuPrint_Click();
    void mnuExit_Click();
    void mnuTitle_Click();
    void mnuJoints_Click();
    void mnuMembers_Click();
    void mnuPoint_Click();
    void mnuUDL_Click();
    void mnuAnalyse_Click();
    void mnuMoment_Click();
    void mnuShear_Click();
    void mnuMoment2_Click();
    void mnuShear2_Click();
    void mnuOptions_Click();
    void mnuDimensions_Click();
    void mnuMiscellaneous_Click();
    void mnuDesignBeam_Click();
    void mnuArea_Click();
    void mnuResist_Click();
    void mnuView_Click();
    void mnuHelpContents_Click();
    void mnuExample_Click();

    QMdiArea* mdiArea() const { return mdi_; }
    // The project's file name (full path); empty until a name was chosen.
    QString projectFileName;
    platform::CommonDialog CommonDialog1;

    QMenu* mnuFile;
    QAction* mnuNew;
    QAction* mnuOpen;
    QAction* mnuSave;
    QAction* mnuSaveAs;
    QAction* mnuPrint;
    QAction* mnuExit;
    QMenu* mnuStructure;
    QAction* mnuTitle;
    QAction* mnuJoints;
    QAction* mnuMembers;
    QMenu* mnuLoadingMenu;
    QAction* mnuLoading;
    QAction* mnuPoint;
    QAction* mnuUDL;
    QAction* mnuAnalyse;
    QMenu* mnuDiagram;
    // The two diagram submenus: the analysis enables them, a change of a plotting option
    // disables them.
    QMenu* mnuContinuousMenu;
    QAction* mnuContinuous;
    QAction* mnuMoment;
    QAction* mnuShear;
    QMenu* mnuSingleMenu;
    QAction* mnuSingle;
    QAction* mnuMoment2;
    QAction* mnuShear2;
    QAction* mnuOptions;
    QMenu* mnuDesignMenu;
    QAction* mnuDimensions;
    QAction* mnuMiscellaneous;
    QAction* mnuDesignBeam;
    QMenu* mnuTools;
    QAction* mnuArea;
    QAction* mnuResist;
    QMenu* mnuReport;
    QAction* mnuView;
    QMenu* mnuWindow;
    QMenu* mnuHelp;
    QAction* mnuHelpContents;
    QAction* mnuExample;

    Session& session;
    Forms& forms;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void fillWindowMenu();
    void openHelpPage(const QString& name);
    // The first steps of New and Open: the save prompt, then every child window closed.
    // False when the project is still marked modified (cancelled, or not saved).
    bool leaveProject();
    // Writes the project file; false (after telling the user why) when it failed.
    bool saveProject(const QString& fileName);
    QMdiArea* mdi_;
};

} // namespace corvane::app
