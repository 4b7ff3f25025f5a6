// SPDX-License-Identifier: MIT
// The type library against the code: every described class and member exists under the same
// name in the meta-object system, and every enumeration exists with the same values.
#include "typelib/TypeLibrary.h"
#include "foundation/core/Enums.h"

#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QSet>
#include <gtest/gtest.h>

using KestControls::TypeLibrary;

namespace {

// Compares the type library's tables with the Qt meta-objects of the code they describe. The two
// problemsOf overloads turn differences into lines of text, so a check passes when the list is
// empty and a failure prints the mismatches together. Enumerations are walked both from table to
// code and from code to table, classes from table to code. Two tests feed the checks deliberately
// wrong tables and compare the exact lines, so a change to a message or to the order of the checks
// must be repeated there. The last tests cover the name conversion and the printed text.
const QMetaObject& enumerationsMetaObject()
{
    // Q_NAMESPACE gives the namespace a meta-object of its own, and Q_ENUM_NS enters each
    // enumeration in it, so no class is needed for the lookup.
    return KestControls::staticMetaObject;
}

// A type passes if it is in the fixed list or names a registered enumeration or class, so a table
// may refer to one registered in another source file. The match is exact: "Long" passes, "Lomg"
// does not.
bool isKnownType(const char* type)
{
    static const QSet<QString> basic { "Boolean", "Integer", "Long", "Single", "Double", "Currency", "String",
        "Variant", "Date", "OLE_COLOR", "StdFont", "StdPicture", "Object" };
    const QString name = QString::fromUtf8(type);
    return basic.contains(name) || TypeLibrary::findEnumeration(name) || TypeLibrary::findClass(name);
}

// What is wrong with one described class, as readable lines (empty when it matches its code).
QStringList problemsOf(const TypeLibrary::Class& described)
{
    QStringList problems;
    const QString className = QString::fromUtf8(described.name);
    // Everything below reads the meta-object, so a class without one yields this single problem
    // and nothing more.
    if (!described.metaObject)
        return { className + ": no meta-object" };
    const QMetaObject& meta = *described.metaObject;
    QSet<int32_t> memberIds;
    QSet<int32_t> eventIds;
    for (const TypeLibrary::Member& member : described.members) {
        const QString where = className + QLatin1Char('.') + QString::fromUtf8(member.name);
        // A null type means that the member has no value or result, so it is not looked up.
        if (member.type && !isKnownType(member.type))
            problems << where + ": unknown type " + QString::fromUtf8(member.type);
        for (const TypeLibrary::Parameter& parameter : member.parameters) {
            if (!isKnownType(parameter.type))
                problems << where + ": parameter " + QString::fromUtf8(parameter.name) + " has unknown type "
                        + QString::fromUtf8(parameter.type);
        }
        // Properties and methods share one dispatch interface, events have their own.
        QSet<int32_t>& ids = member.kind == TypeLibrary::MemberKind::Event ? eventIds : memberIds;
        // The id is tested before it is inserted, so the first member with an id passes and each
        // later one in the same set is reported. An event may carry the id of a property: Value
        // and Change below both have 1.
        if (ids.contains(member.dispatchId))
            problems << where + ": dispatch id " + QString::number(member.dispatchId) + " used twice";
        ids.insert(member.dispatchId);

        switch (member.kind) {
        case TypeLibrary::MemberKind::Property: {
            // The lookup also searches base classes, so an inherited property satisfies the
            // description.
            const int index = meta.indexOfProperty(member.name);
            if (index < 0) {
                problems << where + ": no Q_PROPERTY";
                // Leaves only the switch; the loop goes on, so one absent property does not hide
                // problems in later members.
                break;
            }
            const bool writable = meta.property(index).isWritable();
            // ReadOnly must go with a property without WRITE, the other three access kinds with
            // one that has it, so equal booleans mean a mismatch. Percent listed as ReadWrite
            // gives false == false and is reported as having no WRITE.
            if (writable == (member.access == TypeLibrary::Access::ReadOnly))
                problems << where + (writable ? ": read-only but has WRITE" : ": has no WRITE");
            break;
        }
        case TypeLibrary::MemberKind::Method:
        case TypeLibrary::MemberKind::Event: {
            const bool event = member.kind == TypeLibrary::MemberKind::Event;
            bool found = false;
            // Names can be overloaded, so the scan looks for one method where name, kind and
            // number of parameters all match. Starting at 0 includes inherited methods. Optional
            // parameters count like the others, and parameter types are not compared.
            for (int i = 0; i < meta.methodCount() && !found; ++i) {
                const QMetaMethod method = meta.method(i);
                // Qt reports a Q_INVOKABLE function as Method and a slot as Slot, so declaring a
                // described method as a slot would not satisfy this.
                found = method.name() == member.name
                    && method.methodType() == (event ? QMetaMethod::Signal : QMetaMethod::Method)
                    && method.parameterCount() == static_cast<int>(member.parameters.size());
            }
            if (!found)
                problems << where
                        + QStringLiteral(": no %1 with %2 parameters")
                              .arg(event ? QStringLiteral("signal") : QStringLiteral("Q_INVOKABLE method"))
                              .arg(member.parameters.size());
            break;
        }
        }
    }
    return problems;
}

QStringList problemsOf(const TypeLibrary::Enumeration& described)
{
    const QString name = QString::fromUtf8(described.name);
    const QMetaObject& meta = enumerationsMetaObject();
    const int index = meta.indexOfEnumerator(described.name);
    if (index < 0)
        return { name + ": not declared with Q_ENUM_NS in foundation/core/Enums.h" };
    const QMetaEnum metaEnum = meta.enumerator(index);
    QStringList problems;
    // The loop below goes only from table to code; this count is what shows enumerators that the
    // table leaves out.
    if (metaEnum.keyCount() != static_cast<int>(described.values.size()))
        problems << name
                + QStringLiteral(": %1 listed values, %2 in the code")
                      .arg(described.values.size())
                      .arg(metaEnum.keyCount());
    for (const TypeLibrary::EnumValue& value : described.values) {
        const QString cppName = TypeLibrary::cppEnumeratorName(name, QString::fromUtf8(value.listedName));
        // keyToValue returns -1 for an unknown key, which could also be a real value, so the flag
        // decides.
        bool ok = false;
        const int codeValue = metaEnum.keyToValue(cppName.toUtf8().constData(), &ok);
        if (!ok)
            problems << name + QStringLiteral(": no enumerator %1 for \"%2\"").arg(cppName, value.listedName);
        else if (codeValue != value.value)
            problems << name
                    + QStringLiteral(": %1 is %2 in the code, listed as %3")
                          .arg(cppName)
                          .arg(codeValue)
                          .arg(value.value);
    }
    return problems;
}

// A class to show that the check finds what is wrong.
class Described : public QObject {
    Q_OBJECT
    Q_PROPERTY(int32_t Value READ Value WRITE Value)
    Q_PROPERTY(double Percent READ Percent)

public:
    // Getter and setter are overloads of one name, which the property uses for both READ and
    // WRITE.
    int32_t Value() const { return 0; }
    void Value(int32_t) { }
    double Percent() const { return 0; }
    Q_INVOKABLE void Refresh() { }
    // Without Q_INVOKABLE the function is not recorded in the meta-object, so the class check must
    // report it as absent.
    void NotInvokable() { }

signals:
    void Change(int32_t hdc, bool& bDoDefault);
};

// Used twice below: its two entries fit the two arguments of the Change signal, and are the wrong
// number for Refresh, which takes none.
constexpr TypeLibrary::Parameter kChangeParameters[]
    = { { "hdc", "Long" }, { "bDoDefault", "Boolean", true } };

} // namespace

TEST(TypeLibraryTest, EveryEnumerationExistsWithTheListedValues)
{
    // With nothing registered the loop would run zero times and pass; requiring one known
    // enumeration rules that out.
    ASSERT_NE(TypeLibrary::findEnumeration(QStringLiteral("UILanguage")), nullptr);
    for (const TypeLibrary::Enumeration* enumeration : TypeLibrary::enumerations())
        EXPECT_EQ(problemsOf(*enumeration), QStringList()) << enumeration->name;
}

TEST(TypeLibraryTest, EveryPublicEnumerationIsDescribed)
{
    const QMetaObject& meta = enumerationsMetaObject();
    // The other direction: an enumeration added with Q_ENUM_NS but without a registered table
    // fails here. enumeratorOffset is the index of the first enumeration that belongs to this
    // meta-object itself.
    for (int i = meta.enumeratorOffset(); i < meta.enumeratorCount(); ++i)
        EXPECT_NE(TypeLibrary::findEnumeration(QString::fromLatin1(meta.enumerator(i).name())), nullptr)
            << meta.enumerator(i).name()
            << " is declared in foundation/core/Enums.h but has no table in typelib/";
}

TEST(TypeLibraryTest, EveryClassAndMemberExistsInTheMetaObjectSystem)
{
    // The list comes sorted by name, so failures appear in the same order however the table files
    // were initialised.
    for (const TypeLibrary::Class* described : TypeLibrary::classes())
        EXPECT_EQ(problemsOf(*described), QStringList()) << described->name;
}

TEST(TypeLibraryTest, TheClassCheckFindsMissingAndMismatchedMembers)
{
    using TL = TypeLibrary;
    // The first four rows are right; the others yield the expected lines in row order. The last
    // row yields two, the type before the id, because problemsOf checks them in that order and id
    // 1 was taken by the first row. The Refresh event may reuse id 2, since Percent is a property.
    const TL::Member members[] = {
        { TL::MemberKind::Property, "Value", "Long", TL::Access::ReadWrite, 1 }, // fine
        { TL::MemberKind::Property, "Percent", "Double", TL::Access::ReadOnly, 2 }, // fine
        { TL::MemberKind::Method, "Refresh", nullptr, TL::Access::ReadWrite, 3 }, // fine
        { TL::MemberKind::Event, "Change", nullptr, TL::Access::ReadWrite, 1, nullptr,
            kChangeParameters }, // fine
        { TL::MemberKind::Property, "Percent", "Double", TL::Access::ReadWrite, 4 }, // no WRITE
        { TL::MemberKind::Property, "Missing", "Long", TL::Access::ReadWrite, 5 }, // absent
        { TL::MemberKind::Method, "NotInvokable", nullptr, TL::Access::ReadWrite, 6 }, // not invokable
        { TL::MemberKind::Method, "Refresh", nullptr, TL::Access::ReadWrite, 7, nullptr,
            kChangeParameters }, // arity
        { TL::MemberKind::Event, "Refresh", nullptr, TL::Access::ReadWrite, 2 }, // not a signal
        { TL::MemberKind::Property, "Value", "Lomg", TL::Access::ReadWrite, 1 }, // type, id
    };
    // Handed straight to problemsOf without a Registration, so the wrong rows never enter the
    // library that the other tests walk.
    const TL::Class described { TL::ClassKind::Control, "Described", "", members,
        &Described::staticMetaObject };

    const QStringList problems = problemsOf(described);
    const QStringList expected {
        "Described.Percent: has no WRITE",
        "Described.Missing: no Q_PROPERTY",
        "Described.NotInvokable: no Q_INVOKABLE method with 0 parameters",
        "Described.Refresh: no Q_INVOKABLE method with 2 parameters",
        "Described.Refresh: no signal with 0 parameters",
        "Described.Value: unknown type Lomg",
        "Described.Value: dispatch id 1 used twice",
    };
    EXPECT_EQ(problems, expected);
}

TEST(TypeLibraryTest, TheEnumerationCheckFindsMissingAndMismatchedValues)
{
    using TL = TypeLibrary;
    // Six values as in the code, so the count agrees and only Spanish, 6 instead of 5, is
    // reported.
    const TL::EnumValue wrongValue[] = { { "USEnglish", 0 }, { "UKEnglish", 1 }, { "French", 2 },
        { "German", 3 }, { "Italian", 4 }, { "Spanish", 6 } };
    // "US English" loses its blank and matches USEnglish, which leaves the count, reported first,
    // and the unknown Klingon.
    const TL::EnumValue missingName[] = { { "US English", 0 }, { "Klingon", 1 } };
    const TL::EnumValue none[] = { { "A", 0 } };

    EXPECT_EQ(problemsOf(TL::Enumeration { "UILanguage", wrongValue }),
        QStringList { "UILanguage: Spanish is 5 in the code, listed as 6" });
    // The extra parentheses keep the macro from splitting the list at the comma between its two
    // strings.
    EXPECT_EQ(problemsOf(TL::Enumeration { "UILanguage", missingName }),
        (QStringList { "UILanguage: 2 listed values, 6 in the code",
            "UILanguage: no enumerator Klingon for \"Klingon\"" }));
    EXPECT_EQ(problemsOf(TL::Enumeration { "NoSuchEnum", none }),
        QStringList { "NoSuchEnum: not declared with Q_ENUM_NS in foundation/core/Enums.h" });
}

TEST(TypeLibraryTest, CppEnumeratorNamesDropBlanksAndPrefixLeadingDigits)
{
    // The last two rows fix the edge cases: a digit inside a name brings no prefix, and " 2 Way "
    // first becomes "2Way" and only then, starting with a digit, gets "Sample" in front.
    const struct {
        const char* enumeration;
        const char* listed;
        const char* cpp;
    } cases[] = {
        { "KestTextBoxBorder", "No Border", "NoBorder" },
        { "KestTextBoxAlign", "Align Centre", "AlignCentre" },
        { "KestTextBoxAppearance", "3D", "KestTextBoxAppearance3D" },
        { "EVPRGAppearanceConstants", "epba3DThin", "epba3DThin" },
        { "Sample", " 2 Way ", "Sample2Way" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypeLibrary::cppEnumeratorName(c.enumeration, c.listed), QString::fromUtf8(c.cpp))
            << c.listed;
}

TEST(TypeLibraryTest, PrintShowsTheLibraryWithListedSpellings)
{
    const QString text = TypeLibrary::text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("library KestControls "))) << qPrintable(text);
    // The newlines at both ends pin whole lines, the four-blank indent and the table order of the
    // values.
    EXPECT_TRUE(text.contains(QStringLiteral("\nenum UILanguage\n    USEnglish = 0\n    UKEnglish = 1\n")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("    Spanish = 5\n"))) << qPrintable(text);
}

#include "TypeLibraryTest.moc"
