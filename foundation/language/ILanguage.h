// SPDX-License-Identifier: MIT
// The single holder of the library's fixed captions in its six interface languages.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/language/LanguageTypes.h"
#include "kestcontrols_export.h"

#include <QString>
#include <QVariant>

namespace KestControls {

class KESTCONTROLS_TEST_EXPORT ILanguage {
public:
    // The caption in the language, in the text case asked for. An unassigned caption or a
    // language outside 0..5 gives the empty text; a case outside 0..4 gives an invalid
    // QVariant (read as the empty text). Parameter is not used.
    QVariant Translate(
        UICaption& ControlCaption, UILanguage& Language, QString& Parameter, UITextCase& Format);
};

} // namespace KestControls
