// SPDX-License-Identifier: MIT
// A control's one registration, made at namespace scope in the <Class>Type.cpp beside the
// control: its description goes into the type library, its type name (the description's name)
// and factory into the creatable types that form files and Form::Add use, and its property
// pages, by page type name, in the order the property sheet shows them.
//
//     const ControlRegistration registration { kKestProgressBar, makeControl<KestProgressBar>,
//         { "StandardColor" } };
#pragma once

#include "foundation/host/persistence/TypeRegistry.h"
#include "typelib/TypeLibrary.h"

#include <initializer_list>

namespace KestControls {

class ControlRegistration {
public:
    ControlRegistration(const TypeLibrary::Class& described, TypeRegistry::Factory factory,
        std::initializer_list<const char*> pageTypes = {});
};

// The factory of a control class, for its registration.
template <class Control> UserControl* makeControl(QWidget* parent, Creation how)
{
    return new Control(parent, how);
}

} // namespace KestControls
