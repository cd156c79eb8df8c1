#pragma once
// What the joint, member and load windows share: the list of the working file's records, the
// insertion after the selected row, the removal, the list's events and the Remove button.
#include "app/windows/form.h"
#include "input/drawings.h"
#include "input/listfile.h"
#include "platform/listview.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <initializer_list>
#include <optional>

namespace corvane::input {

struct ListWindowKind {
    const char* file;
    const char* scratch;
    QString rowWord;
    int fields;
    QList<QPair<QString, int>> columns; // title, width in twips
};

class ListWindow : public app::Form {
    Q_OBJECT
public:
    ListWindow(app::Session& session, app::Forms& forms, const QString& name,
               const QString& caption, ListWindowKind kind);

    // The controls are placed by hand: the window's own size is its designed one.
    QSize sizeHint() const override { return size(); }

    // Fills the list from the working file; selects nothing.
    void FillList();

    virtual void cmdRemove_Click() = 0;
    void ListView1_Click();
    void ListView1_DblClick();
    void ListView1_ColumnClick(int column);

    platform::ListView* ListView1;
    QPushButton* cmdRemove;

protected:
    // The window's own description box, reset to "None" by the shared steps.
    void setDescriptionBox(platform::TextBox* box);
    // "None" in the description box, selected when the box has the focus.
    void resetDescription();
    // Selects the text when it is exactly "None"; disables Remove.
    void descriptionGotFocus();

    // Writes the working file anew with line (no line end) after the selected row's record,
    // refills the list and selects its last row.
    void InsertAfterSelection(const std::string& line);
    // Writes the working file anew without the selected row's record and refills the list;
    // Remove ends disabled in every case.
    void RemoveSelection(bool renumber);

    void disableRemove();
    // Every list window opens at the top left corner of the main window's client area.
    void placeAtTopLeft(double clientWidth, double clientHeight);
    // The load windows' opening steps: Remove enabled; one choice per member, the first one
    // chosen; the list filled from the working file with its last row selected.
    void openLoadWindow(QComboBox* memberChoice);
    // A load window's label above its box, wrapped to the box's width.
    QLabel* boxLabel(const char* name, const char* text);
    // Every change of these boxes redraws the load and marks the project modified.
    void redrawOnChange(std::initializer_list<platform::TextBox*> boxes,
                        std::function<void()> draw);
    // A load window's Add once its checks have passed: the drawing cleared, the project marked,
    // the record (the chosen member's number, then the boxes' texts, the description last)
    // inserted after the selected row, and the focus back in the first box.
    void addLoad(platform::PictureBox& picture, const QComboBox* memberChoice,
                 std::initializer_list<platform::TextBox*> boxes);
    // Puts a load drawing on the picture; nothing keeps the previous drawing.
    static void redraw(platform::PictureBox& picture, const std::optional<Drawing>& drawing);
    ListFile listFile() const;
    // The members of Member.txt, for the windows that need their lengths.
    std::vector<Record> memberRecords() const;
    // The working file's text as single-byte text for a box, and back.
    static QString fromFile(const std::string& text) { return QString::fromLatin1(text); }
    static std::string toFile(const QString& text) { return text.toLatin1().toStdString(); }

    platform::TextBox* descriptionBox_ = nullptr;

private:
    ListWindowKind kind_;
};

// Enter moves the focus to the next box; then the box's key filter has its say.
int enterMovesOn(int keyAscii, QWidget* next, int (*filter)(int keyAscii));

} // namespace corvane::input
