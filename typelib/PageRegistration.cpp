// SPDX-License-Identifier: MIT
#include "typelib/PageRegistration.h"

namespace KestControls {

// Records a page's description and its factory under one name; the entry outlasts the local
// Registration object.
PageRegistration::PageRegistration(const TypeLibrary::Class& described, PropertySheet::PageFactory factory)
{
    const TypeLibrary::Registration description(described);
    PropertySheet::registerPageType(QString::fromUtf8(described.name), std::move(factory));
}

} // namespace KestControls
