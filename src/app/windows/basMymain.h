#pragma once
#include "app/session.h"

namespace corvane::app {
class Forms;
// The start-up routine: the margins, then the main window, which loads first.
void Main(Session& session, Forms& forms);
} // namespace corvane::app
