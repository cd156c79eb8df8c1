#pragma once
// Return and Enter press the push button that has the focus, in every window, as they do on
// the desktop the windows were designed for; Qt's own buttons take them only in dialogs. Space
// presses it as before.

namespace corvane::platform {

// Once per program, before the first window; a second call changes nothing.
void pressButtonsOnReturn();

} // namespace corvane::platform
