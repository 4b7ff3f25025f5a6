// SPDX-License-Identifier: MIT
// The creatable types: the form loader and Form::Add make controls by their type name.
#pragma once

#include "foundation/host/contract/HostTypes.h"
#include "kestcontrols_export.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace KestControls {

class UserControl;

class KESTCONTROLS_TEST_EXPORT TypeRegistry {
public:
    using Factory = std::function<UserControl*(QWidget* parent, Creation how)>;

    static TypeRegistry& instance();

    void add(const QString& typeName, Factory factory);
    bool contains(const QString& typeName) const; // exact spelling, as form files store it
    // nullptr for an unknown type.
    UserControl* create(const QString& typeName, QWidget* parent, Creation how) const;
    QStringList typeNames() const;

    template <class Control> void add(const QString& typeName)
    {
        add(typeName, [](QWidget* parent, Creation how) -> UserControl* { return new Control(parent, how); });
    }

private:
    TypeRegistry();
    class Private;
    Private* d; // lives for the whole program
};

} // namespace KestControls
