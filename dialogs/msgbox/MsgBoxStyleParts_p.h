// A message-box style value taken apart as the message box reads it. Every reduction is the
// remainder of signed division, so a negative value asks for nothing; any value of 16384 or
// more asks for Help.
#pragma once

#include <cstdint>

namespace KestControls {

struct MsgBoxStyleParts
{
    bool help = false;
    bool systemModal = false;
    int32_t defaultButton = 0; // 0, 256, 512, 768; another multiple of 256 keeps the design order
    int32_t icon = 0; // 0 (none), 16, 32, 48 or 64
    int32_t buttonSet = 0; // 0 to 5; any other set shows no answer button
};

constexpr MsgBoxStyleParts DecodeMsgBoxStyle(int32_t v)
{
    MsgBoxStyleParts parts;
    parts.help = v >= 16384;
    if (parts.help)
        v %= 16384;
    parts.systemModal = v > 4095;
    if (parts.systemModal)
        v %= 4096;
    if (v >= 256) {
        parts.defaultButton = v - v % 256;
        v %= 256;
    }
    if (v >= 64)
        parts.icon = 64;
    else if (v >= 16)
        parts.icon = v - v % 16;
    parts.buttonSet = parts.icon != 0 ? v % parts.icon : v;
    return parts;
}

} // namespace KestControls
