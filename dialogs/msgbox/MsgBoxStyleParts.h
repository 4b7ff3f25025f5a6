// SPDX-License-Identifier: MIT
// A message-box style value taken apart as the message box reads it. Every reduction is the
// remainder of signed division, so a negative value asks for nothing; any value of 16384 or
// more asks for Help.
#pragma once

#include "foundation/core/Enums.h"

#include <cstdint>

namespace KestControls {

struct MsgBoxStyleParts {
    bool help = false;
    bool systemModal = false;
    int32_t defaultButton = 0; // 0, 256, 512, 768; another multiple of 256 keeps the design order
    int32_t icon = 0; // 0 (none), 16, 32, 48 or 64
    int32_t buttonSet = 0; // 0 to 5; any other set shows no answer button
};

constexpr MsgBoxStyleParts decodeMsgBoxStyle(int32_t v)
{
    constexpr int32_t help = int32_t(MsgBoxStyle::vbMsgBoxHelpButton);
    constexpr int32_t systemModal = int32_t(MsgBoxStyle::vbSystemModal);
    constexpr int32_t defaultButton2 = int32_t(MsgBoxStyle::vbDefaultButton2);
    constexpr int32_t critical = int32_t(MsgBoxStyle::vbCritical);
    constexpr int32_t information = int32_t(MsgBoxStyle::vbInformation);
    MsgBoxStyleParts parts;
    parts.help = v >= help;
    if (parts.help)
        v %= help;
    parts.systemModal = v >= systemModal;
    if (parts.systemModal)
        v %= systemModal;
    // The default buttons are the multiples of the second one's value.
    if (v >= defaultButton2) {
        parts.defaultButton = v - v % defaultButton2;
        v %= defaultButton2;
    }
    // Each icon is a multiple of the first one's value; information and above all mean information.
    if (v >= information)
        parts.icon = information;
    else if (v >= critical)
        parts.icon = v - v % critical;
    parts.buttonSet = parts.icon != 0 ? v % parts.icon : v;
    return parts;
}

} // namespace KestControls
