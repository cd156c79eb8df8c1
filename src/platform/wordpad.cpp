#include "platform/wordpad.h"

namespace corvane::platform {

void SendToWordPad(Services& services, QWidget* parent) {
    services.messages.show(parent, "The picture could not be sent to the word processor.",
                           vbExclamation, "Corvane");
}

} // namespace corvane::platform
