#include "app/windows/form.h"

#include "platform/twips.h"

#include <QApplication>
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
        QWidget* left = f->isVisible() ? nullptr : leftFocus_.data();
        leftFocus_ = nullptr;
        // Given as the Tab key gives it, and before the frame shows: a frame shown with no
        // focus inside hands it to its first control, whose focus handler would run first.
        if (left && isAncestorOf(left) && left->isVisibleTo(this) && left->isEnabled())
            left->setFocus(Qt::TabFocusReason);
        f->show();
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
    if (auto* f = frame()) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && isAncestorOf(focus))
            leftFocus_ = focus;
        else
            leftFocus_ = focusWidget();
        handFocusOn();
        f->hide();
    } else {
        hide();
    }
}

void Form::handFocusOn(bool toPrevious) {
    QMdiSubWindow* f = frame();
    QWidget* focus = QApplication::focusWidget();
    if (!f || !focus || !f->isAncestorOf(focus))
        return;
    // Taken away before the frame hides or goes: a frame hidden with the focus inside hands it
    // on to its next control, out of sight, and the keys would go there.
    focus->clearFocus();
    QMdiArea* area = f->mdiArea();
    if (!toPrevious || !area)
        return;
    const QList<QMdiSubWindow*> recent = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = recent.rbegin(); it != recent.rend(); ++it)
        if (*it != f && (*it)->isVisible()) {
            area->setActiveSubWindow(*it);
            return;
        }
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
