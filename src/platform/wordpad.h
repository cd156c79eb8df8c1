#pragma once
// "Send To WordPad": hands the picture on the clipboard to the user's word processor without
// keystrokes, as a temporary rich-text document opened with the desktop.
#include "platform/services.h"

class QWidget;

namespace corvane::platform {

// Shows a message (through services.messages) when it cannot be done.
void SendToWordPad(Services& services, QWidget* parent);

} // namespace corvane::platform
