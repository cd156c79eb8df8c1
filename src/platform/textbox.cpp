#include "platform/textbox.h"

#include <QKeyEvent>
#include <QValidator>

namespace corvane::platform {

class TextBoxValidator : public QValidator {
public:
    explicit TextBoxValidator(TextBox* box) : QValidator(box), box_(box) {}
    State validate(QString& input, int&) const override {
        if (box_->typing_)
            return Acceptable;
        // Only what was inserted needs checking: the part between the common prefix and
        // suffix of the old and new text.
        // The line edit already holds the new text while it asks: compare with the last one.
        const QString old = box_->shown_;
        int prefix = 0;
        while (prefix < old.size() && prefix < input.size() && old[prefix] == input[prefix])
            ++prefix;
        int suffix = 0;
        while (suffix < old.size() - prefix && suffix < input.size() - prefix &&
               old[old.size() - 1 - suffix] == input[input.size() - 1 - suffix])
            ++suffix;
        for (int i = prefix; i < input.size() - suffix; ++i)
            if (!box_->accepts(input[i]))
                return Invalid;
        return Acceptable;
    }

private:
    TextBox* box_;
};

TextBox::TextBox(QWidget* parent, const QString& name) : QLineEdit(parent) {
    if (!name.isEmpty())
        setObjectName(name);
    setValidator(new TextBoxValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
}

bool TextBox::accepts(QChar c) const {
    // A single-line box holds no line break or other control character: pasted into a
    // description or a title, a line break would split its record over two lines.
    if (c.unicode() > 0xFF || c.unicode() < 0x20 || c.unicode() == 0x7F)
        return false;
    if (refused_.contains(c))
        return false;
    return allowed_.isEmpty() || allowed_.contains(c);
}

namespace {
// What a filtered box keeps beside its characters and Backspace: moving the caret and the
// selection, selecting all (which changes no text), Delete, copy, and paste (which goes
// through the validator).
bool keptByFilteredBox(const QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste) ||
        event->matches(QKeySequence::SelectAll))
        return true;
    const Qt::KeyboardModifiers mods =
        event->modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return (mods & ~(Qt::ShiftModifier | Qt::ControlModifier)) == 0;
    case Qt::Key_Delete:
        return mods == Qt::NoModifier;
    default:
        return false;
    }
}
} // namespace

void TextBox::keyPressEvent(QKeyEvent* event) {
    int key = 0;
    const QString text = event->text();
    // Alt with a letter is an access key: one that no control of the window owns types nothing.
    if ((event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier &&
        !text.isEmpty() && text[0].isPrint()) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Backspace &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        key = 8;
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        key = 13;
    // The desktop sends Delete with DEL (127) as its text: an editing key, not a character.
    else if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() != 0x7F &&
             !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        key = text[0].unicode();
    if (key == 0) {
        // A filtered box takes no key its filter does not name: undo, cut or a word deletion
        // would change the number behind the filter's back.
        if (!allowed_.isEmpty() && !keptByFilteredBox(event)) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (key > 0xFF)
        return;
    if (KeyPress) {
        key = KeyPress(key);
        if (key == 0)
            return;
    }
    if (key == 13) {
        event->ignore();
        return;
    }
    if (key == 8) {
        typing_ = true;
        QLineEdit::keyPressEvent(event);
        typing_ = false;
        return;
    }
    if (!KeyPress && !accepts(QChar(key)))
        return;
    typing_ = true;
    QKeyEvent replaced(QEvent::KeyPress, 0, event->modifiers(), QString(QChar(key)));
    QLineEdit::keyPressEvent(&replaced);
    typing_ = false;
}

int numberKey(int keyAscii) {
    if (keyAscii == 8)
        return keyAscii;
    return NumberChars.contains(QChar(keyAscii)) ? keyAscii : 0;
}

int signedNumberKey(int keyAscii) {
    if (keyAscii == 8)
        return keyAscii;
    return SignedNumberChars.contains(QChar(keyAscii)) ? keyAscii : 0;
}

int descriptionKey(int keyAscii) {
    return keyAscii == '"' ? 0 : keyAscii;
}

} // namespace corvane::platform
