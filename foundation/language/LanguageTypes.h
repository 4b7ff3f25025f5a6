// SPDX-License-Identifier: MIT
// Identifiers of the fixed captions and the text cases of the language service.
#pragma once

#include <cstdint>

namespace KestControls {

// Values 2, 8, 9 and 10 are not assigned: they, and any value outside 1..24, give no text.
enum class UICaption : int32_t {
    Exit = 1,
    Cancel = 3,
    OK = 4,
    Clear = 5,
    Next = 6,
    Back = 7,
    Yes = 11,
    No = 12,
    Abort = 13,
    Retry = 14,
    Ignore = 15,
    Help = 16,
    Sunday = 17,
    Monday = 18,
    Tuesday = 19,
    Wednesday = 20,
    Thursday = 21,
    Friday = 22,
    Saturday = 23,
    Today = 24,
};

enum class UITextCase : int32_t {
    AsStored = 0,
    UpperCase = 1,
    LowerCase = 2,
    ProperCase = 3, // the first letter of each word upper case, the rest lower case
    SentenceCase = 4, // trimmed, lower case, then the first character upper case
};

} // namespace KestControls
