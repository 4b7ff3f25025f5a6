// SPDX-License-Identifier: MIT
#include "typelib/TypeLibrary.h"

#include "ProductInfo.h"

#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <cstring>

namespace KestControls {

namespace {

// Filled by Registration objects while the library loads; function-local, so the order in
// which the table files are initialised does not matter.
std::vector<const TypeLibrary::Class*>& classTable()
{
    // Holds addresses, not copies, and nothing filters repeats: registering a table twice gives
    // two entries.
    static std::vector<const TypeLibrary::Class*> table;
    return table;
}

std::vector<const TypeLibrary::Enumeration*>& enumerationTable()
{
    static std::vector<const TypeLibrary::Enumeration*> table;
    return table;
}

// Takes the vector by value, so the sort leaves the registration table itself untouched. strcmp
// compares bytes, which puts capitals before small letters.
template <class T> std::vector<const T*> sortedByName(std::vector<const T*> entries)
{
    std::sort(entries.begin(), entries.end(),
        [](const T* a, const T* b) { return std::strcmp(a->name, b->name) < 0; });
    return entries;
}

// Names with blanks are shown in brackets, as type-library listings do.
QString listedName(const char* name)
{
    const QString text = QString::fromUtf8(name);
    return text.contains(QLatin1Char(' ')) ? QLatin1Char('[') + text + QLatin1Char(']') : text;
}

// A by-reference Boolean reads "ByRef bDoDefault As Boolean". A default wraps the whole text,
// ByRef included, in brackets. The default is shown as stored, so a string default must bring its
// own quotes.
QString parameterText(const TypeLibrary::Parameter& parameter)
{
    QString text;
    if (parameter.byRef)
        text += QStringLiteral("ByRef ");
    text += QString::fromUtf8(parameter.name) + QStringLiteral(" As ") + QString::fromUtf8(parameter.type);
    if (parameter.defaultValue)
        text = QLatin1Char('[') + text + QStringLiteral(" = ") + QString::fromUtf8(parameter.defaultValue)
            + QLatin1Char(']');
    return text;
}

const char* memberKindName(TypeLibrary::MemberKind kind)
{
    switch (kind) {
    case TypeLibrary::MemberKind::Property:
        return "property";
    case TypeLibrary::MemberKind::Method:
        return "method";
    case TypeLibrary::MemberKind::Event:
        return "event";
    }
    // Reached only by a value outside the enumeration; the switch has no default label, so the
    // compiler can warn about a new kind.
    return "";
}

} // namespace

TypeLibrary::Registration::Registration(const Class& described)
{
    // Keeps the caller's object by address, so a temporary description would leave a dangling
    // entry.
    classTable().push_back(&described);
}

TypeLibrary::Registration::Registration(const Enumeration& described)
{
    enumerationTable().push_back(&described);
}

std::vector<const TypeLibrary::Class*> TypeLibrary::classes()
{
    return sortedByName(classTable());
}

std::vector<const TypeLibrary::Enumeration*> TypeLibrary::enumerations()
{
    return sortedByName(enumerationTable());
}

// Scans in registration order, so the first of two equal names wins, and returns null when none
// matches. The name is read as Latin-1 here but as UTF-8 elsewhere; the two agree for plain ASCII
// names.
const TypeLibrary::Class* TypeLibrary::findClass(const QString& name)
{
    for (const Class* described : classTable()) {
        if (name == QLatin1String(described->name))
            return described;
    }
    return nullptr;
}

const TypeLibrary::Enumeration* TypeLibrary::findEnumeration(const QString& name)
{
    for (const Enumeration* described : enumerationTable()) {
        if (name == QLatin1String(described->name))
            return described;
    }
    return nullptr;
}

QString TypeLibrary::cppEnumeratorName(const QString& enumerationName, const QString& listedName)
{
    QString name = listedName;
    name.remove(QLatin1Char(' '));
    // Runs after the blanks are gone, so a digit behind a leading blank is seen too. The empty
    // test comes first because front() needs at least one character.
    if (!name.isEmpty() && name.front().isDigit())
        name.prepend(enumerationName);
    return name;
}

// These words open each class heading in print, and the tests look for them there.
const char* TypeLibrary::kindName(ClassKind kind)
{
    switch (kind) {
    case ClassKind::Control:
        return "control";
    case ClassKind::CreatableClass:
        return "class";
    case ClassKind::PropertyPage:
        return "property page";
    case ClassKind::ApplicationObject:
        return "application object";
    }
    return "";
}

const char* TypeLibrary::accessName(Access access)
{
    switch (access) {
    case Access::ReadWrite:
        return "read-write";
    case Access::ReadOnly:
        return "read-only";
    case Access::ReadOnlyAtRunTime:
        return "read-only at run time";
    case Access::WriteOnly:
        return "write-only";
    }
    return "";
}

// Writes enumerations, then classes, each sorted by name, with values and members in table order.
// Tests match the line starts, indents and spellings, so a change of layout must be carried over
// to them.
void TypeLibrary::print(QTextStream& out)
{
    out << "library " << KESTCONTROLS_PRODUCT_NAME << ' ' << KESTCONTROLS_VERSION_STRING << '\n';

    for (const Enumeration* enumeration : enumerations()) {
        out << "\nenum " << enumeration->name << '\n';
        for (const EnumValue& value : enumeration->values)
            out << "    " << listedName(value.listedName) << " = " << value.value << '\n';
    }

    for (const Class* described : classes()) {
        out << '\n' << kindName(described->kind) << ' ' << described->name;
        if (described->caption)
            out << "  (caption \"" << described->caption << "\")";
        out << '\n';
        // Null and empty help are treated alike: no line is printed.
        if (described->help && *described->help)
            out << "    \"" << described->help << "\"\n";
        // A read-write Long property Value with id 1 comes out as "property Value As Long
        // (read-write, id 1)".
        for (const Member& member : described->members) {
            out << "    " << memberKindName(member.kind) << ' ' << member.name;
            // Methods and events get parentheses even without parameters, as in "Refresh()";
            // properties get none, and parameters in their table would not show.
            if (member.kind != MemberKind::Property) {
                QStringList parameters;
                for (const Parameter& parameter : member.parameters)
                    parameters << parameterText(parameter);
                out << '(' << parameters.join(QStringLiteral(", ")) << ')';
            }
            if (member.type)
                out << " As " << member.type;
            out << "  (";
            // Methods and events also carry an access value, ReadWrite by default, but it is
            // printed for properties only.
            if (member.kind == MemberKind::Property)
                out << accessName(member.access) << ", ";
            out << "id " << member.dispatchId << ")\n";
            if (member.help && *member.help)
                out << "        \"" << member.help << "\"\n";
        }
    }
}

QString TypeLibrary::text()
{
    QString text;
    QTextStream out(&text);
    print(out);
    // The stream may still hold output, and it is destroyed only after the return value is made,
    // so it has to be flushed first.
    out.flush();
    return text;
}

} // namespace KestControls
