// SPDX-License-Identifier: MIT
// The type library: a data description of every public class (controls, creatable classes,
// property pages), their members and the enumerations they use. Each described class keeps its
// tables beside it, in <Class>Type.cpp, and registers them at namespace scope: a control with a
// ControlRegistration, a property page with a PageRegistration, any other class and each
// enumeration with a TypeLibrary::Registration. Enumerations that no one class owns stay here.
//
// A class's members must be reachable through its meta-object under the same names: properties
// as Q_PROPERTY (with WRITE unless read-only), methods as Q_INVOKABLE, events as signals. Every
// enumeration must be declared in foundation/core/Enums.h with Q_ENUM_NS and the same values.
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

class QTextStream;
struct QMetaObject;

namespace KestControls {

class KESTCONTROLS_EXPORT TypeLibrary {
public:
    // ApplicationObject: its methods are callable as global functions (created on first use).
    enum class ClassKind { Control, CreatableClass, PropertyPage, ApplicationObject };
    enum class MemberKind { Property, Method, Event };
    enum class Access {
        ReadWrite,
        ReadOnly,
        ReadOnlyAtRunTime, // settable in the designer only: run-time assignment raises 382
        // Set only; the meta-object still reads it back (the same value as its read-only twin).
        WriteOnly,
    };

    // Types are written as the type library spells them: "Boolean", "Integer" (16-bit), "Long"
    // (32-bit), "Single", "Double", "Currency", "String", "Variant", "OLE_COLOR", "StdFont",
    // "StdPicture", "Object", or the name of a listed enumeration or class.
    struct Parameter {
        const char* name;
        const char* type;
        bool byRef = false;
        // Optional parameters carry their default as the type library shows it ("1.0", "\"\"").
        const char* defaultValue = nullptr;
    };

    struct Member {
        MemberKind kind;
        const char* name;
        const char* type; // the property's type or the method's result; nullptr for none
        Access access = Access::ReadWrite;
        int32_t dispatchId = 0;
        const char* help = nullptr;
        std::span<const Parameter> parameters = {};
    };

    struct Class {
        ClassKind kind;
        const char* name;
        const char* help;
        std::span<const Member> members;
        // The class's meta-object, where its members are checked to exist.
        const QMetaObject* metaObject;
        // A property page's tab caption (as the page shows it); nullptr for other classes.
        const char* caption = nullptr;
    };

    struct EnumValue {
        const char* listedName; // as the type library lists it, blanks included
        int32_t value;
    };

    struct Enumeration {
        const char* name;
        std::span<const EnumValue> values;
    };

    // Puts a class's or an enumeration's table into the library. Made at namespace scope in
    // the table's source file; the tables must outlive the program (constants do).
    class KESTCONTROLS_EXPORT Registration {
    public:
        explicit Registration(const Class& described);
        explicit Registration(const Enumeration& described);
    };

    // Sorted by name.
    static std::vector<const Class*> classes();
    static std::vector<const Enumeration*> enumerations();
    static const Class* findClass(const QString& name);
    static const Enumeration* findEnumeration(const QString& name);

    // The C++ enumerator of a listed constant: blanks removed, and the enumeration's name put
    // in front where the result would start with a digit ("3D" of KestTextBoxAppearance is
    // KestTextBoxAppearance3D).
    static QString cppEnumeratorName(const QString& enumerationName, const QString& listedName);

    // The whole library as readable text (what `kestform typelib` prints).
    static void print(QTextStream& out);
    static QString text();

    static const char* kindName(ClassKind kind);
    static const char* accessName(Access access);
};

} // namespace KestControls
