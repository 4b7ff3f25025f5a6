// The entry point through which controls ask for their fixed captions.
#pragma once

#include "foundation/language/LanguageTypes.h"
#include "kestcontrols_export.h"
#include "typelib/Enums.h"

#include <QString>

namespace KestControls::UIMod {

// The caption as text: ILanguage::Translate on a fresh language object, its result read as a
// text (an invalid result as the empty text). Errors are not caught. The arguments are copies
// handed on by reference, so callers may pass temporaries.
KESTCONTROLS_EXPORT QString TranslateCaption(UICaption ControlCaption, UILanguage Language,
    QString Parameter = {}, UITextCase Format = UITextCase::AsStored);

} // namespace KestControls::UIMod
