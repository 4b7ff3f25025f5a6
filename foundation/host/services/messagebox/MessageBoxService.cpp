// SPDX-License-Identifier: MIT
#include "foundation/host/services/messagebox/MessageBoxService.h"

namespace KestControls {

// Splits one style integer into the separate choices a message box needs by masking out its bit
// fields. The button set is settled first, because the default and Escape answers are worked out
// from it.
MessageBoxService::~MessageBoxService() = default;

MessageBoxService::Decoded MessageBoxService::decode(int32_t style)
{
    using namespace MsgBoxResultValue;
    Decoded decoded;
    switch (style & MsgBoxStyleBits::ButtonMask) {
    case 1:
        decoded.buttons = { OK, Cancel };
        break;
    case 2:
        decoded.buttons = { Abort, Retry, Ignore };
        break;
    case 3:
        decoded.buttons = { Yes, No, Cancel };
        break;
    case 4:
        decoded.buttons = { Yes, No };
        break;
    case 5:
        decoded.buttons = { Retry, Cancel };
        break;
    default:
        decoded.buttons = { OK };
        break;
    }
    const int32_t icon = style & MsgBoxStyleBits::IconMask;
    if (icon == MsgBoxStyleBits::Critical || icon == MsgBoxStyleBits::Question
        || icon == MsgBoxStyleBits::Exclamation || icon == MsgBoxStyleBits::Information)
        decoded.icon = icon;
    // Bits 8 and 9 give an index from 0 to 3. Yes/No with 256 gives 1, so No (7) is the default;
    // with 768 it gives 3, beyond the two buttons, and falls back to Yes (6).
    const size_t defaultIndex = size_t((style & MsgBoxStyleBits::DefaultMask) >> 8);
    decoded.defaultResult = decoded.buttons[defaultIndex < decoded.buttons.size() ? defaultIndex : 0];
    // Escape answers Cancel where there is one; a lone OK answers OK; otherwise it does nothing.
    for (int32_t button : decoded.buttons)
        if (button == Cancel)
            decoded.escapeResult = Cancel;
    // Zero is no button's result, so here it means that no Cancel was found.
    if (decoded.escapeResult == 0 && decoded.buttons.size() == 1)
        decoded.escapeResult = OK;
    decoded.help = (style & MsgBoxStyleBits::HelpButton) != 0;
    decoded.systemModal = (style & MsgBoxStyleBits::SystemModal) != 0;
    return decoded;
}

} // namespace KestControls
