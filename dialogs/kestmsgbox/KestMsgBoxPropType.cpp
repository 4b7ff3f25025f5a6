// SPDX-License-Identifier: MIT
// The KestMsgBoxProp page's registration: its description in the type library and its page
// type, which the KestMsgBox control lists.
#include "dialogs/kestmsgbox/KestMsgBoxProp.h"
#include "typelib/PageRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

constexpr TL::Class kKestMsgBoxProp { TL::ClassKind::PropertyPage, "KestMsgBoxProp",
    "The General page of the KestMsgBox control.", {}, &KestMsgBoxProp::staticMetaObject, "General" };
const PageRegistration registration { kKestMsgBoxProp, makePage<KestMsgBoxProp> };

} // namespace

} // namespace KestControls
