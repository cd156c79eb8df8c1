#pragma once
// While a child window of the main window is active, its own access keys (the "&" letters of
// its buttons, of its labels with a buddy and of its frames) act before the main menu's, as
// they do in the window alone: Alt+R presses "< &Remove", not the Report menu. Without a
// control of the active child that owns the letter, the key goes on to the menu bar.
//
// It sits in front of the shortcut map: the key's shortcut-override event is taken when the
// active child owns the letter, so that no menu shortcut fires, and the key press that follows
// does what the control's access key does. A disabled control still owns its letter: the key
// then does nothing, rather than open a menu the user did not ask for.
#include <QObject>

class QMainWindow;
class QMdiArea;
class QWidget;
class QKeyEvent;

namespace corvane::app {

class ChildAccessKeys : public QObject {
    Q_OBJECT
public:
    // Watches every key of the application while main lives.
    ChildAccessKeys(QMainWindow& main, QMdiArea& area);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The active child's form when the key belongs to it, or null.
    QWidget* activeChild(QObject* watched, const QKeyEvent& key) const;

    QMainWindow& main_;
    QMdiArea& area_;
};

// The controls of window whose access key is key (Qt::Key_A ... Qt::Key_Z, Qt::Key_0 ...
// Qt::Key_9), in tab order, visible ones only, enabled or not.
QList<QWidget*> accessKeyOwners(QWidget& window, int key);

} // namespace corvane::app
