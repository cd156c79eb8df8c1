#pragma once
#include "app/session.h"

namespace corvane::app {
class Forms;
// The start-up routine: the margins, then the main window, which loads first.
void Main(Session& session, Forms& forms);
// What the program sets on the application before its first window: the design font, and
// drop-down lists that open below their box, and Return pressing the focused button.
void setUpApplication();
} // namespace corvane::app
