// SPDX-License-Identifier: MIT
// A property page type's one registration, made at namespace scope in the <Class>Type.cpp
// beside the page: its description goes into the type library, and the page becomes known to
// the property sheet under the description's name, which control registrations list.
//
//     const PageRegistration registration { kLanguage, makePage<LanguagePage> };
#pragma once

#include "foundation/host/pages/PropertySheet.h"
#include "typelib/TypeLibrary.h"

namespace KestControls {

class PageRegistration {
public:
    PageRegistration(const TypeLibrary::Class& described, PropertySheet::PageFactory factory);
};

// The factory of a page class, for its registration.
template <class Page> PropertyPage* makePage(QWidget* parent)
{
    return new Page(parent);
}

} // namespace KestControls
