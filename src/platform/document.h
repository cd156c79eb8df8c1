#pragma once
// The word processor under automation, as the exports see it: a document that takes typed
// text with its formatting, paragraph ends, tables and pasted pictures at an insertion point.
// The real one builds the document in memory and hands it, written as RTF, to the desktop's
// word processor; tests put a recording one in its place.
#include "platform/services.h"

#include <QString>

#include <functional>
#include <memory>

namespace corvane::platform {

// Lengths in points, as word processors take them.
struct PageSetup {
    bool landscape = false;
    double pageWidth = 612;
    double pageHeight = 792;
    double topMargin = 72, bottomMargin = 72, leftMargin = 72, rightMargin = 72;
    double headerDistance = 36, footerDistance = 36;
};

struct TableFormat {
    int headingRows = 0;
    bool borders = true;
    // The size of the table's text; 0 keeps the size it was typed in.
    double fontSize = 0;
};

class Document {
public:
    virtual ~Document() = default;

    virtual void pageSetup(const PageSetup& setup) = 0;
    // Formatting of the text typed next.
    virtual void fontName(const QString& name) = 0;
    virtual void fontSize(double points) = 0;
    virtual void bold(bool on) = 0;
    virtual void underline(bool on) = 0;

    // Text at the insertion point: in a table, into the current cell.
    virtual void typeText(const QString& text) = 0;
    // A cell boundary in a line that convertToTable turns into a row later. Unlike a typed
    // comma it never splits a description that holds one.
    virtual void typeSeparator() = 0;
    // Ends the paragraph.
    virtual void typeParagraph() = 0;
    // In a table, the next cell; in the last cell a new row. Elsewhere a tab.
    virtual void typeTab() = 0;

    // The last `rows` paragraphs typed become the rows of a table of `columns` cells, split at
    // the separators; the insertion point stays after the table. Refused (false) when fewer
    // paragraphs were typed.
    virtual bool convertToTable(int rows, int columns, const TableFormat& format) = 0;
    // An empty table at the insertion point, the insertion point in its first cell. A table of
    // no rows is refused (false).
    virtual bool createTable(int columns, int rows, const TableFormat& format) = 0;
    // Takes back the row that the last tab added to a table; nothing else is undone.
    virtual void undo() = 0;
    // The insertion point moves below the current table.
    virtual void leaveTable() = 0;

    // The clipboard's picture at the insertion point; false when it holds none. Pictures are
    // named "Picture 2", "Picture 3" ... in the order pasted. A width in points shows the
    // picture that wide, its shape kept; 0 shows it at its own size.
    virtual bool paste(double widthPoints) = 0;
    bool paste() { return paste(0); }
    // Selects the named picture; false when the document has none of that name.
    virtual bool selectShape(const QString& name) = 0;
    // Moves the selected picture right, beside what stands before it.
    virtual void incrementLeft(double points) = 0;
    // The insertion point to the end of the document.
    virtual void endKey() = 0;

    // Hands the finished document to the word processor, which shows it unsaved. False, with
    // the reason in `error`, when it cannot be written or no word processor opens it; nothing
    // half-written is opened then, and a document that no word processor opened stays in the
    // temporary folder, the message naming it, for the user to open by hand.
    virtual bool show(QString* error) = 0;
};

// The word processor that `programId` names ("word.application", "wordpro.application"), or
// nullptr with the reason when it cannot be started.
using DocumentFactory =
    std::function<std::unique_ptr<Document>(const QString& programId, QString* error)>;
std::unique_ptr<Document> startWordProcessor(Shell& shell, const QString& programId,
                                             QString* error);
// Tests put their own word processor in place; an empty factory brings back the real one.
void setWordProcessorFactory(DocumentFactory factory);

// Writes a document for a word processor to open after we return: a new Corvane-XXXXXX.rtf in
// the temporary folder, left there. Its path, or an empty text when it cannot be written;
// nothing half-written is left behind then.
QString temporaryDocument(const QByteArray& content);

// The RTF document handed to the desktop, also for tests that look at what it writes.
std::unique_ptr<Document> rtfDocument(Shell& shell);
// The bytes the document would write.
QByteArray documentBytes(Document& document);

// Word Pro's typing command: text with key codes in square brackets, in any letter case.
// "[Enter]" ends a paragraph, "[tab]" goes to the next cell (or types a tab), "[Down]" and
// "[right]" leave a table from its last cell, "[Esc]" and "[shiftRight]" change nothing of
// the document. Its Bold and Underline calls switch the attribute over.
class WordPro {
public:
    explicit WordPro(Document& document) : document_(document) {}
    void Type(const QString& text);
    void Bold();
    void Underline();
    Document& document() { return document_; }

private:
    Document& document_;
    bool bold_ = false;
    bool underline_ = false;
};

} // namespace corvane::platform
