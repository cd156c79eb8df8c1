/*
 * An application-wide event filter sees key presses before their target does and turns Return or
 * Enter on a focused, enabled push button into click().
 */
#include "platform/buttonkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace corvane::platform {

namespace {

class ReturnPressesButton : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Keypad Enter carries KeypadModifier, so that bit is ignored; Ctrl+Return or Shift+Enter
        // passes through untouched.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !button->hasFocus() || !button->isEnabled())
            return false;
        // A held key presses once: a repeated Add or Remove All is not what holding it means.
        if (!key->isAutoRepeat())
            button->click();
        // Auto-repeats are consumed too, so a held key goes no further.
        return true;
    }
};

} // namespace

void pressButtonsOnReturn() {
    static ReturnPressesButton* filter = nullptr;
    if (filter)
        return;
    // Needs an existing QApplication, which owns the filter as its parent.
    filter = new ReturnPressesButton(qApp);
    qApp->installEventFilter(filter);
}

} // namespace corvane::platform
