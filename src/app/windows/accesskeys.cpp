#include "app/windows/accesskeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace corvane::app {

namespace {

// The access key of a caption: the letter after a single "&", as the menus read it.
int accessKey(const QString& caption) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    if (mnemonic.isEmpty())
        return 0;
    return mnemonic[0].key();
}

int ownKey(const QWidget* w) {
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return accessKey(button->text());
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->buddy() ? accessKey(label->text()) : 0;
    if (auto* frame = qobject_cast<const QGroupBox*>(w))
        return accessKey(frame->title());
    return 0;
}

bool isLetterOrDigit(int key) {
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
}

// What the control's access key does: a button is pressed, a label hands the focus to its
// buddy and nothing more (a label has no handler: a buddy that is a button is not pressed), a
// frame to its first control.
void act(QWidget* owner) {
    if (auto* button = qobject_cast<QAbstractButton*>(owner)) {
        button->click();
    } else if (auto* label = qobject_cast<QLabel*>(owner)) {
        QWidget* buddy = label->buddy();
        if (buddy->focusPolicy() != Qt::NoFocus)
            buddy->setFocus(Qt::ShortcutFocusReason);
    } else if (auto* frame = qobject_cast<QGroupBox*>(owner)) {
        if (frame->isCheckable()) {
            frame->setChecked(!frame->isChecked());
            return;
        }
        for (QWidget* w = frame->nextInFocusChain(); w && w != frame; w = w->nextInFocusChain())
            if (frame->isAncestorOf(w) && w->isEnabled() && w->isVisible() &&
                (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::ShortcutFocusReason);
                break;
            }
    }
}

} // namespace

QList<QWidget*> accessKeyOwners(QWidget& window, int key) {
    QList<QWidget*> owners;
    if (!isLetterOrDigit(key))
        return owners;
    // The focus chain gives the tab order; every widget of the window is on it.
    QWidget* w = &window;
    do {
        if (w != &window && window.isAncestorOf(w) && w->isVisibleTo(&window) && ownKey(w) == key)
            owners << w;
        w = w->nextInFocusChain();
    } while (w && w != &window);
    return owners;
}

ChildAccessKeys::ChildAccessKeys(QMainWindow& main, QMdiArea& area)
    : QObject(&main), main_(main), area_(area) {
    qApp->installEventFilter(this);
}

QWidget* ChildAccessKeys::activeChild(QObject* watched, const QKeyEvent& key) const {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || !isLetterOrDigit(key.key()))
        return nullptr;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != &main_)
        return nullptr;
    // An open menu or a modal box has the keys to itself.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return nullptr;
    QMdiSubWindow* frame = area_.activeSubWindow();
    if (!frame || !frame->isVisible() || !frame->widget())
        return nullptr;
    return frame->widget();
}

bool ChildAccessKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    QWidget* child = activeChild(watched, key);
    if (!child)
        return false;
    const QList<QWidget*> owners = accessKeyOwners(*child, key.key());
    if (owners.isEmpty())
        return false;
    event->accept();
    if (event->type() == QEvent::ShortcutOverride || !child->isEnabled())
        return true;
    QList<QWidget*> enabled;
    for (QWidget* w : owners)
        if (w->isEnabled())
            enabled << w;
    if (enabled.size() == 1) {
        act(enabled.front());
    } else if (enabled.size() > 1) {
        // Several controls share the letter: each press moves the focus on to the next one.
        auto focusOf = [](QWidget* w) {
            auto* label = qobject_cast<QLabel*>(w);
            return label ? label->buddy() : w;
        };
        QWidget* focus = QApplication::focusWidget();
        int next = 0;
        for (int i = 0; i < enabled.size(); ++i)
            if (focusOf(enabled[i]) == focus)
                next = (i + 1) % enabled.size();
        focusOf(enabled[next])->setFocus(Qt::ShortcutFocusReason);
    }
    return true;
}

} // namespace corvane::app
