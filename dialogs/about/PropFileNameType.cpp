// SPDX-License-Identifier: MIT
// The PropFileName page's registration: its description in the type library and its page type,
// which AnimGif lists first among its pages.
#include "dialogs/about/PropFileName.h"
#include "typelib/PageRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

constexpr TL::Class kPropFileName { TL::ClassKind::PropertyPage, "PropFileName",
    "The file name of the selected control, typed or chosen in the open dialog.", {},
    &PropFileName::staticMetaObject, "File Name" };
const PageRegistration registration { kPropFileName, makePage<PropFileName> };

} // namespace

} // namespace KestControls
