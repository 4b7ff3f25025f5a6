// SPDX-License-Identifier: MIT
// The About page's registration: its description in the type library and its page type, which
// the controls list last among their pages.
#include "dialogs/about/About.h"
#include "typelib/PageRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

constexpr TL::Class kAbout { TL::ClassKind::PropertyPage, "About",
    "The component's name, version and copyright, and the system-information program.", {},
    &About::staticMetaObject, "About" };
const PageRegistration registration { kAbout, makePage<About> };

} // namespace

} // namespace KestControls
