#pragma once
// A single-line text box with the key filter of its window: KeyPress sees every typed key as
// its character code (8 Backspace, 13 Enter) and returns the key to use or 0 to drop it. A
// character with Alt held is an access key, never typed.
// Pasted or dropped text cannot go round the filter: it is taken whole or refused whole, by
// the same characters the filter lets through. Text outside single-byte Latin-1 is refused,
// since the working files hold single-byte text, and so are control characters such as a
// line break, since they hold one record per line. A box with an allowed set takes no other
// key either: no undo, cut or word deletion, only caret moves, select all, Delete, copy and
// paste.
#include <QLineEdit>

#include <functional>

namespace corvane::platform {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr, const QString& name = {});

    std::function<int(int keyAscii)> KeyPress;
    // The characters that typed or pasted text may hold; empty means any Latin-1 text.
    void setAllowedChars(const QString& chars) { allowed_ = chars; }
    // Characters refused even when the allowed set is empty (the double quote of a description).
    void setRefusedChars(const QString& chars) { refused_ = chars; }

    bool accepts(QChar c) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class TextBoxValidator;
    QString allowed_;
    QString refused_;
    bool typing_ = false;
    QString shown_;
};

// The key filters the windows share.
int numberKey(int keyAscii);       // "0123456789." and Backspace
int signedNumberKey(int keyAscii); // "0123456789.-" and Backspace
int descriptionKey(int keyAscii);  // anything but the double quote
inline const QString NumberChars = QStringLiteral("0123456789.");
inline const QString SignedNumberChars = QStringLiteral("0123456789.-");

} // namespace corvane::platform
