#include "input/windows/combobox.h"

#include <QKeyEvent>

namespace corvane::input {

ComboBox::ComboBox(QWidget* parent, const QString& name) : QComboBox(parent) {
    if (!name.isEmpty())
        setObjectName(name);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        changed_ = true;
        click();
    });
    // The list tells of a choice after the change of index it made, and also when the choice
    // is the item already chosen, which changes nothing.
    connect(this, &QComboBox::activated, this, [this] {
        if (!changed_)
            click();
        changed_ = false;
    });
}

void ComboBox::click() {
    if (Click)
        Click();
}

void ComboBox::showPopup() {
    changed_ = false;
    QComboBox::showPopup();
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    changed_ = false;
    const QString text = event->text();
    if (KeyPress && text.size() == 1 && text[0].unicode() >= 32 &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        if (KeyPress(text[0].unicode()) == 0) {
            event->accept();
            return;
        }
    }
    QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event) {
    changed_ = false;
    QComboBox::wheelEvent(event);
}

} // namespace corvane::input
