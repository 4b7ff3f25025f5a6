// Every public enumeration of the library, in one namespace known to the meta-object system.
// Enumerators whose listed names hold blanks or start with a digit lose the blanks (and take the
// enumeration's name as a prefix where they would start with a digit); the type library keeps
// the listed spelling.
#pragma once

#include "kestcontrols_export.h"

#include <QObject>
#include <cstdint>

namespace KestControls {
Q_NAMESPACE_EXPORT(KESTCONTROLS_EXPORT)

enum class UILanguage : int32_t {
    USEnglish = 0,
    UKEnglish = 1,
    French = 2,
    German = 3,
    Italian = 4,
    Spanish = 5,
};
Q_ENUM_NS(UILanguage)

} // namespace KestControls
