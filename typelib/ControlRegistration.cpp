// SPDX-License-Identifier: MIT
#include "typelib/ControlRegistration.h"

#include "foundation/host/pages/PropertySheet.h"

namespace KestControls {

// Enters one control in the type library, the creatable types and the property sheet, all under
// the description's name.
ControlRegistration::ControlRegistration(const TypeLibrary::Class& described, TypeRegistry::Factory factory,
    std::initializer_list<const char*> pageTypes)
{
    // A local is enough: the constructor stores the table's address, and that entry stays when
    // this object goes.
    const TypeLibrary::Registration description(described);
    const QString typeName = QString::fromUtf8(described.name);
    TypeRegistry::instance().add(typeName, std::move(factory));
    QStringList pages;
    for (const char* pageType : pageTypes)
        pages << QString::fromUtf8(pageType);
    PropertySheet::setPageTypes(typeName, pages);
}

} // namespace KestControls
