/*
 * Runs a handler after a control has gained the focus by delivering the event itself first,
 * through an event filter.
 */
#include "input/windows/gotfocus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace corvane::input {

namespace {
class GotFocusFilter : public QObject {
public:
    // The control is the filter's parent and deletes it, so the caller has nothing to free.
    GotFocusFilter(QWidget* control, std::function<void()> handler)
        : QObject(control), handler_(std::move(handler)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            // Calling event() directly bypasses the filters, so this one is not entered again.
            // Returning true below prevents a second delivery, and also hides the event from
            // filters installed earlier on the control.
            watched->event(event);
            clicked_ = qobject_cast<QLineEdit*>(watched) &&
                       static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
            handler_();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && clicked_) {
            // Cleared so that later clicks in the focused box can place the caret without the
            // handler undoing it.
            clicked_ = false;
            watched->event(event);
            handler_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> handler_;
    bool clicked_ = false;
};
} // namespace

void onGotFocus(QWidget* control, std::function<void()> handler) {
    control->installEventFilter(new GotFocusFilter(control, std::move(handler)));
}

void selectWholeTextOnFocus(QLineEdit* box, std::function<void()> then) {
    onGotFocus(box, [box, then = std::move(then)] {
        box->setSelection(0, static_cast<int>(box->text().size()));
        if (then)
            then();
    });
}

} // namespace corvane::input
