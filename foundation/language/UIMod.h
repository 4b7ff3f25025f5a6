// SPDX-License-Identifier: MIT
// The entry point through which controls ask for their fixed captions.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/core/Types.h"
#include "foundation/language/LanguageTypes.h"
#include "kestcontrols_export.h"

#include <QString>

class QWidget;

namespace KestControls::UIMod {

// The caption as text: ILanguage::Translate on a fresh language object, its result read as a
// text (an invalid result as the empty text). Errors are not caught. The arguments are copies
// handed on by reference, so callers may pass temporaries.
KESTCONTROLS_TEST_EXPORT QString TranslateCaption(UICaption ControlCaption, UILanguage Language,
    QString Parameter = {}, UITextCase Format = UITextCase::AsStored);

// Keeps the window holding `window` above all others (OnTop) or lets it go back among them,
// without moving, resizing or activating it; a shown window stays shown. Always returns 0.
KESTCONTROLS_TEST_EXPORT int32_t SetTopMost(QWidget& window, bool OnTop);
// The same for a window handle; a stale or unknown handle changes nothing.
KESTCONTROLS_TEST_EXPORT int32_t SetTopMost(HWND hwnd, bool OnTop);

} // namespace KestControls::UIMod
