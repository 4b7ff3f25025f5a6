// SPDX-License-Identifier: MIT
// The language service's enumerations.
#include "typelib/TypeLibrary.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

// Describes UILanguage and registers it while the library loads. Names, values and their number
// must match the declared enumeration, with Spanish as 5 in both.
constexpr TL::EnumValue kUILanguageValues[] = {
    { "USEnglish", 0 },
    { "UKEnglish", 1 },
    { "French", 2 },
    { "German", 3 },
    { "Italian", 4 },
    { "Spanish", 5 },
};
constexpr TL::Enumeration kUILanguage { "UILanguage", kUILanguageValues };
const TL::Registration registerUILanguage(kUILanguage);

} // namespace

} // namespace KestControls
