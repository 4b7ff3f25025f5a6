// SPDX-License-Identifier: MIT
#include "foundation/host/persistence/TypeRegistry.h"

#include <map>

namespace KestControls {

// Keeps one process-wide map from type name to factory, so a control can be made from its stored
// name alone.
class TypeRegistry::Private {
public:
    std::map<QString, Factory> factories;
};

TypeRegistry::TypeRegistry()
    : d(new Private)
{
}

TypeRegistry& TypeRegistry::instance()
{
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::add(const QString& typeName, Factory factory)
{
    // An empty name or factory is dropped silently, so create can call whatever it finds; adding a
    // name again replaces its factory.
    if (typeName.isEmpty() || !factory)
        return;
    d->factories[typeName] = std::move(factory);
}

bool TypeRegistry::contains(const QString& typeName) const
{
    return d->factories.count(typeName) != 0;
}

UserControl* TypeRegistry::create(const QString& typeName, QWidget* parent, Creation how) const
{
    const auto found = d->factories.find(typeName);
    return found == d->factories.end() ? nullptr : found->second(parent, how);
}

QStringList TypeRegistry::typeNames() const
{
    QStringList names;
    // The map is ordered, so names come out sorted, not in order of registration.
    for (const auto& entry : d->factories)
        names.append(entry.first);
    return names;
}

} // namespace KestControls
