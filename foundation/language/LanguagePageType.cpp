// SPDX-License-Identifier: MIT
// The Language page's registration: its description in the type library and its page type,
// which the controls with a Language property list.
#include "foundation/language/LanguagePage.h"
#include "typelib/PageRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

constexpr TL::Class kLanguage { TL::ClassKind::PropertyPage, "Language",
    "Picks the language of the selected control's captions.", {}, &LanguagePage::staticMetaObject,
    "Language" };
const PageRegistration registration { kLanguage, makePage<LanguagePage> };

} // namespace

} // namespace KestControls
