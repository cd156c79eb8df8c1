#pragma once
// GotFocus for any control: the handler runs after the control has taken the focus, so a
// selection it makes in a text box stands. A click into a text box places the caret after
// the focus arrives, so the handler runs once more when that click ends.
#include <QLineEdit>
#include <QWidget>

#include <functional>

namespace corvane::input {

void onGotFocus(QWidget* control, std::function<void()> handler);

// The number boxes' GotFocus: the whole text selected, so a new value is typed over it; then
// the window's own step, if any.
void selectWholeTextOnFocus(QLineEdit* box, std::function<void()> then = {});

} // namespace corvane::input
