// SPDX-License-Identifier: MIT
#include "input/textbox/FilterNumericKey.h"

namespace KestControls {

void FilterNumericKey(int16_t& keyAscii, const QString& allowed)
{
    const char16_t code = char16_t(uint16_t(keyAscii));
    // Half of a surrogate pair is no character: a character beyond 16 bits has no code to match.
    for (const QChar c : allowed) {
        if (!c.isSurrogate() && c.unicode() == code)
            return;
    }
    if ((code >= u'0' && code <= u'9') || code == 8)
        return;
    keyAscii = 0;
}

} // namespace KestControls
