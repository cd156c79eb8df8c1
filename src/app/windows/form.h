#pragma once
// The base of every window but the main one: it knows the session and the registry, and
// carries the load, unload and resize events the windows are written against.
#include "app/session.h"

#include <QPointer>
#include <QWidget>

class QMdiSubWindow;

namespace corvane::app {

class Forms;

class Form : public QWidget {
    Q_OBJECT
public:
    Form(Session& session, Forms& forms, const QString& name, const QString& caption);

    // Runs once, right after the window is created on its first reference.
    virtual void Form_Load() {}
    // Set cancel to non-zero to keep the window open.
    virtual void Form_QueryUnload(int& cancel) { (void)cancel; }
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_Resize() {}
    // Every window but the print preview lives inside the main window.
    virtual bool isChild() const { return true; }
    // The flags of a child's frame; none gives the sizable frame with every button.
    virtual Qt::WindowFlags frameFlags() const { return {}; }

    // Shows the window (its frame, for a child) and brings it to the front; a window shown
    // again has the focus where it was when it was hidden.
    void Show();
    // Hides it; it stays loaded with its state.
    void Hide();
    // Before a child goes out of sight: the focus, if it is in this window, is taken from it,
    // not handed on to a control out of sight where the keys would go unseen; with toPrevious
    // it goes to the child that was active before it, as the user expects when a window goes.
    void handFocusOn(bool toPrevious = true);
    bool isShown() const;
    // The main window's frame around a child window, or null.
    QMdiSubWindow* frame() const;

    // The client area's size in twips as designed; the frame is added around it.
    void setDesignClientSize(double width, double height);
    double ScaleWidth() const;
    double ScaleHeight() const;

    Session& session;
    Forms& forms;

    // The designed client size, so that the frame fits around it: the windows place their
    // controls by hand and have no layout to hint a size.
    QSize sizeHint() const override;
    // The smallest client size in pixels at which the window's content shows (a table's last
    // column, a chart's axis titles); none by default. A new child window opens at least this
    // large, as far as the main window's client area allows.
    virtual QSize contentSize() const { return {}; }
    // True when the window has a designed client size of its own.
    bool hasDesignSize() const { return designSize_.isValid(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize designSize_;
    QPointer<QWidget> leftFocus_;
};

} // namespace corvane::app
