#pragma once
// "Send To WordPad": hands the picture on the clipboard to the user's word processor without
// keystrokes, as a temporary rich-text document opened with the desktop.
#include "platform/services.h"

class QWidget;

namespace corvane::platform {

struct RtfPage;

// The document states `page`, the paper the saved report is written for, and shows the picture
// on it as the saved report does. Shows a message (through services.messages) when it cannot
// be done; a document that no word processor opened stays, named in the message.
void SendToWordPad(Services& services, const RtfPage& page, QWidget* parent);

} // namespace corvane::platform
