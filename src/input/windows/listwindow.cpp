#include "input/windows/listwindow.h"

#include "input/windows/frmDiagram.h"
#include "platform/twips.h"
#include "workfiles/files.h"
#include "workfiles/names.h"
#include "workfiles/numbers.h"

#include <QEvent>
#include <QMdiSubWindow>

namespace corvane::input {

// The kind names the work file and its scratch file, the word before the number in the first
// column, the fields per record and the columns. The fields and columns have to agree, since
// FillList puts one field in each column.
ListWindow::ListWindow(app::Session& session, app::Forms& forms, const QString& name,
                       const QString& caption, ListWindowKind kind)
    : app::Form(session, forms, name, caption), kind_(std::move(kind)) {
    // The controls' places were designed for this face and size.
    setFont(platform::designFont("MS Sans Serif", 8));
    ListView1 = new platform::ListView(this, "ListView1");
    ListView1->setColumns(kind_.columns);
    cmdRemove = new QPushButton("< &Remove", this);
    cmdRemove->setObjectName("cmdRemove");
    ListView1->Click = [this] { ListView1_Click(); };
    ListView1->DblClick = [this] { ListView1_DblClick(); };
    ListView1->ColumnClick = [this](int column) { ListView1_ColumnClick(column); };
    // Goes through the virtual method, so the derived window decides whether removal renumbers.
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
}

ListFile ListWindow::listFile() const {
    return {session.file(kind_.file), session.file(kind_.scratch), kind_.fields};
}

// The 5 must equal the field count that frmMembers gives for the same file.
std::vector<Record> ListWindow::memberRecords() const {
    return readRecords(session.file(workfiles::names::Member), 5);
}

void ListWindow::placeAtTopLeft(double clientWidth, double clientHeight) {
    setDesignClientSize(clientWidth, clientHeight);
    if (auto* f = frame())
        f->move(0, 0);
}

// Items are appended, so the choice is expected to be empty on entry. They are numbered by
// position, the first being "Member 1", which is why index plus one serves as the member number
// elsewhere.
void ListWindow::openLoadWindow(QComboBox* memberChoice) {
    cmdRemove->setEnabled(true);
    const auto members = memberRecords();
    for (std::size_t i = 0; i < members.size(); ++i)
        memberChoice->addItem(fromFile("Member" + workfiles::blankSigned(double(i + 1))));
    if (memberChoice->count() > 0)
        memberChoice->setCurrentIndex(0);
    FillList();
    ListView1->selectLastRow();
}

QLabel* ListWindow::boxLabel(const char* name, const char* text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return label;
}

// The drawing step is copied into each connection, as it has to outlive this call.
void ListWindow::redrawOnChange(std::initializer_list<platform::TextBox*> boxes,
                                std::function<void()> draw) {
    for (platform::TextBox* box : boxes)
        connect(box, &QLineEdit::textChanged, this, [this, draw] {
            draw();
            session.ProjectModified = 1;
        });
}

// Builds the record from the member number followed by the texts in the given order. At least one
// box is needed, because the first takes the focus at the end.
void ListWindow::addLoad(platform::PictureBox& picture, const QComboBox* memberChoice,
                         std::initializer_list<platform::TextBox*> boxes) {
    picture.Cls();
    session.ProjectModified = 1;
    std::vector<std::string> fields{
        workfiles::blankSigned(double(memberChoice->currentIndex() + 1))};
    for (const platform::TextBox* box : boxes)
        fields.push_back(toFile(box->text()));
    InsertAfterSelection(workfiles::recordLine(fields));
    (*boxes.begin())->setFocus(Qt::OtherFocusReason);
}

// Without a drawing the picture is not cleared, so a half-typed value leaves the last sketch in
// place.
void ListWindow::redraw(platform::PictureBox& picture, const std::optional<Drawing>& drawing) {
    if (!drawing)
        return;
    picture.Cls();
    paint(picture, *drawing);
}

namespace {
// A click into the description box that already has the focus places the caret, where the
// next key would add to "None": the text is selected again, as on entering the box.
class ClickSelectsNone : public QObject {
public:
    explicit ClickSelectsNone(QLineEdit* box) : QObject(box), box_(box) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            hadFocus_ = box_->hasFocus();
        } else if (event->type() == QEvent::MouseButtonRelease && hadFocus_) {
            hadFocus_ = false;
            box_->event(event);
            if (box_->text() == "None")
                box_->setSelection(0, 4);
            return true;
        }
        return false;
    }

private:
    QLineEdit* box_;
    bool hadFocus_ = false;
};
} // namespace

void ListWindow::setDescriptionBox(platform::TextBox* box) {
    descriptionBox_ = box;
    box->installEventFilter(new ClickSelectsNone(box));
}

void ListWindow::resetDescription() {
    if (!descriptionBox_)
        return;
    descriptionBox_->setText("None");
    // An Add or Remove from the keyboard leaves the focus in the box: the next description is
    // typed over the reset text, as after entering the box.
    if (descriptionBox_->hasFocus())
        descriptionBox_->setSelection(0, 4);
}

void ListWindow::FillList() {
    ListView1->clearRows();
    const std::vector<Record> records = readRecords(session.file(kind_.file), kind_.fields);
    QList<platform::ListView::Row> rows;
    rows.reserve(static_cast<qsizetype>(records.size()));
    // A column mostly repeats the text of the row before (a member's sections, its dimensions):
    // that row's text is shared instead of made again, so a long file fills its list at once.
    std::vector<const std::string*> before(static_cast<std::size_t>(kind_.fields), nullptr);
    QStringList texts;
    const std::string rowWord = toFile(kind_.rowWord);
    int position = 0;
    for (const Record& record : records) {
        texts.resize(static_cast<qsizetype>(record.size()));
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (before[i] && *before[i] == record[i])
                continue;
            texts[static_cast<qsizetype>(i)] =
                fromFile(i == 0 ? rowText(rowWord, record[0]) : record[i]);
            before[i] = &record[i];
        }
        rows.push_back({texts, ++position});
    }
    ListView1->addRows(rows);
}

void ListWindow::InsertAfterSelection(const std::string& line) {
    ListView1->setSortOrder(platform::lvwDescending);
    ListView1->setSorted(false);
    disableRemove();
    const int rows = ListView1->rowCount();
    // With no row selected the record goes to the end, where the next one would go after the
    // window's own fills.
    insertAfter(listFile(), ListView1->insertionTag(), line);
    FillList();
    resetDescription();
    ListView1->selectRow(rows);
}

void ListWindow::RemoveSelection(bool renumber) {
    const int selected = ListView1->selectedRow();
    if (ListView1->rowCount() > 0 && selected >= 0) {
        resetDescription();
        if (removeAt(listFile(), ListView1->rowTag(selected), renumber)) {
            FillList();
            ListView1->selectLastRow();
            session.ProjectModified = 1;
        }
    }
    disableRemove();
}

void ListWindow::disableRemove() {
    // Disabling the focused button would hand the focus on to the next control and run its
    // focus handler; the list takes it instead.
    if (cmdRemove->hasFocus())
        ListView1->setFocus(Qt::OtherFocusReason);
    cmdRemove->setEnabled(false);
}

void ListWindow::ListView1_Click() {
    if (ListView1->rowCount() > 0)
        cmdRemove->setEnabled(true);
}

// A double click removes the row. cmdRemove_Click leaves the button disabled, so it is enabled
// again while rows remain; when the only row has gone, the last test disables it.
void ListWindow::ListView1_DblClick() {
    if (ListView1->rowCount() > 0) {
        cmdRemove_Click();
        cmdRemove->setEnabled(true);
    }
    if (ListView1->rowCount() == 0)
        disableRemove();
}

// Headings count from 1 and sort keys from 0. The order flips at every click, even when a
// different column is chosen.
void ListWindow::ListView1_ColumnClick(int column) {
    cmdRemove->setEnabled(true);
    ListView1->setSortKey(column - 1);
    ListView1->setSortOrder(ListView1->SortOrder() == platform::lvwDescending
                                ? platform::lvwAscending
                                : platform::lvwDescending);
    ListView1->setSorted(true);
}

// The placeholder "None" is selected so that typing replaces it. A real description is left
// unselected, so typing adds to it.
void ListWindow::descriptionGotFocus() {
    if (descriptionBox_ && descriptionBox_->text() == "None")
        descriptionBox_->setSelection(0, 4);
    else if (descriptionBox_)
        descriptionBox_->deselect();
    cmdRemove->setEnabled(false);
}

// Enter (13) moves the focus and is then still passed to the filter, whose result is the key to go
// on with.
int enterMovesOn(int keyAscii, QWidget* next, int (*filter)(int keyAscii)) {
    if (keyAscii == 13)
        next->setFocus(Qt::TabFocusReason);
    return filter(keyAscii);
}

} // namespace corvane::input
