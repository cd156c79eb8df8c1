#pragma once
// GotFocus for any control: the handler runs after the control has taken the focus, so a
// selection it makes in a text box stands. A click into a text box places the caret after
// the focus arrives, so the handler runs once more when that click ends.
#include <QWidget>

#include <functional>

namespace corvane::input {

void onGotFocus(QWidget* control, std::function<void()> handler);

} // namespace corvane::input
