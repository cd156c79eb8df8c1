/*
 * Gives a window one set of calls to show, hide and measure itself, whether it stands alone or
 * sits in an MDI frame. The frame is looked up from the parent on each call, so nothing needs
 * updating when a window is put into one.
 */
#include "app/windows/form.h"

#include "platform/twips.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace corvane::app {

Form::Form(Session& session, Forms& forms, const QString& name, const QString& caption)
    : session(session), forms(forms) {
    setObjectName(name);
    setWindowTitle(caption);
}

QMdiSubWindow* Form::frame() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void Form::Show() {
    if (auto* f = frame()) {
        f->show();
        // Showing the frame does not bring back a form that was itself hidden, so the form is
        // shown as well.
        show();
        if (auto* area = f->mdiArea())
            area->setActiveSubWindow(f);
        f->raise();
    } else {
        show();
        raise();
        activateWindow();
    }
}

void Form::Hide() {
    if (auto* f = frame())
        f->hide();
    else
        hide();
}

bool Form::isShown() const {
    if (auto* f = frame())
        return f->isVisible();
    return isVisible();
}

void Form::setDesignClientSize(double width, double height) {
    // Stored before the frame adjusts, because adjustSize() works from the hint that sizeHint()
    // takes from this value.
    designSize_ = QSize(platform::px(width), platform::px(height));
    resize(designSize_);
    if (auto* f = frame())
        f->adjustSize();
}

double Form::ScaleWidth() const {
    return platform::twips(width());
}
double Form::ScaleHeight() const {
    return platform::twips(height());
}

QSize Form::sizeHint() const { return designSize_.isValid() ? designSize_ : QWidget::sizeHint(); }

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

} // namespace corvane::app
