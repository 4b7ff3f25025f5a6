// SPDX-License-Identifier: MIT
// ISetup's description in the type library.
#include "dialogs/about/ISetup.h"
#include "typelib/TypeLibrary.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;
using K = TL::MemberKind;
// Describes ISetup to the type library as constant tables and registers them through a static
// object. The member table feeds the class entry, which also carries ISetup's meta-object, and the
// class entry feeds the registration.
constexpr auto RO = TL::Access::ReadOnly;

// Each row gives kind, name, type, access, number and description. The names match the properties
// and the invokable method declared in ISetup, so a rename must be made in both places. Boolean,
// String, Integer and Long stand for the getters' bool, QString, int16_t and int32_t; ShowAbout
// returns nothing and has a null type. The numbers run from 1 to 18 without gaps or repeats.
constexpr TL::Member kISetupMembers[] = {
    { K::Property, "Installed", "Boolean", RO, 1, "Always True: the component is installed." },
    { K::Property, "Version", "String", RO, 2, "The version as major:minor:revision." },
    { K::Property, "Major", "Integer", RO, 3, "The major version number." },
    { K::Property, "Minor", "Integer", RO, 4, "The minor version number." },
    { K::Property, "Revision", "Integer", RO, 5, "The revision number." },
    { K::Property, "CompanyName", "String", RO, 6, "The company name of the version information." },
    { K::Property, "LegalCopyright", "String", RO, 7, "The copyright of the version information." },
    { K::Property, "LegalTrademarks", "String", RO, 8, "The trademarks of the version information." },
    { K::Property, "Comments", "String", RO, 9, "The comments of the version information." },
    { K::Property, "FileDescription", "String", RO, 10, "The file description of the version information." },
    { K::Property, "HelpFile", "String", RO, 11, "The component's help file." },
    { K::Property, "Path", "String", RO, 12, "The folder of the component's file." },
    { K::Property, "ProductName", "String", RO, 13, "The component's product name." },
    { K::Property, "Title", "String", RO, 14, "The component's title." },
    { K::Property, "ThreadID", "Long", RO, 15, "The current thread's identifier." },
    { K::Property, "hInstance", "Long", RO, 16, "Identifies the component's module." },
    { K::Property, "UnattendedApp", "Boolean", RO, 17,
        "Whether the component was built for unattended execution." },
    { K::Method, "ShowAbout", nullptr, TL::Access::ReadWrite, 18, "Shows the About dialog." },
};

constexpr TL::Class kISetup { TL::ClassKind::CreatableClass, "ISetup",
    "The component's version information and its About dialog.", kISetupMembers, &ISetup::staticMetaObject };
// Constructing this object is the whole registration; no code here refers to it by name, so this
// file must really be linked into the library.
const TL::Registration registerISetup(kISetup);

} // namespace

} // namespace KestControls
