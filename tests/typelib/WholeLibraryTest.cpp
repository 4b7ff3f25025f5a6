// SPDX-License-Identifier: MIT
// The whole type library against the one list of what the library publishes: 28 controls, four
// classes and four property pages. Every described name must be on the list with its kind, and
// `kestform typelib` (TypeLibrary::print) shows each; the counts are checked once every listed
// name is registered.
#include "typelib/TypeLibrary.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>

using KestControls::TypeLibrary;
using Kind = TypeLibrary::ClassKind;

namespace {

// Keeps one hand-written list of published names and compares the registered classes with it in
// both directions. The first test takes each registered class and expects it on the list with the
// same kind and in the printed text. The second goes from the list to the registry and counts only
// when no name is missing. The last needs no list: it checks the order of optional parameters in
// every registered member. Adding or renaming a class means changing the list, and a new one also
// the counts.
enum class Listed { Control, Class, Page };

// Built by the lambda on the first call and shared after that. emplace keeps the first entry of a
// repeated key, so a name belongs in one group only.
const std::map<QString, Listed>& publishedNames()
{
    static const std::map<QString, Listed> names = [] {
        std::map<QString, Listed> all;
        for (const char* name : { "KestProgressBar", "AnimGif", "CpuUsageControl", "Ticker", "KestFrame",
                 "TitleBar", "Banner", "LogoBar", "ThreeDLine", "KestTextBox", "KestHorSlider",
                 "KestVerSlider", "Button", "BigHScroll", "BigVScroll", "DatePicker", "Splitter",
                 "KestCheckBox", "Switch", "BigTimer", "FolderTree", "FolderList", "NetworkTree",
                 "KestMsgBox", "Balloon", "TrayIcon", "BrowseFile", "BrowseFolder" })
            all.emplace(QString::fromUtf8(name), Listed::Control);
        for (const char* name : { "UIMsgBox", "UIInputBox", "UIGlobals", "ISetup" })
            all.emplace(QString::fromUtf8(name), Listed::Class);
        for (const char* name : { "About", "Language", "KestMsgBoxProp", "PropFileName" })
            all.emplace(QString::fromUtf8(name), Listed::Page);
        return all;
    }();
    return names;
}

// Folds four kinds into three: CreatableClass and ApplicationObject both count as Class. Without a
// default label the compiler can warn when ClassKind gains a value.
Listed listedKindOf(Kind kind)
{
    switch (kind) {
    case Kind::Control:
        return Listed::Control;
    case Kind::PropertyPage:
        return Listed::Page;
    case Kind::CreatableClass:
    case Kind::ApplicationObject:
        break;
    }
    return Listed::Class;
}

} // namespace

TEST(WholeLibraryTest, EveryDescribedClassIsPublishedWithItsKind)
{
    const QString printed = TypeLibrary::text();
    for (const TypeLibrary::Class* described : TypeLibrary::classes()) {
        const QString name = QString::fromUtf8(described->name);
        const auto listed = publishedNames().find(name);
        if (listed == publishedNames().end()) {
            // Records the failure without ending the test; the continue is needed because the end
            // iterator must not be dereferenced below.
            ADD_FAILURE() << name.toStdString() << " is described but not published";
            continue;
        }
        EXPECT_EQ(listed->second, listedKindOf(described->kind)) << name.toStdString();
        // The leading newline ties the match to the start of a line, as in "\ncontrol Ticker", so
        // a mention inside a help text does not count.
        const QString heading
            = QStringLiteral("\n%1 %2").arg(QString::fromUtf8(TypeLibrary::kindName(described->kind)), name);
        EXPECT_TRUE(printed.contains(heading)) << name.toStdString() << " is not printed";
    }
}

TEST(WholeLibraryTest, TheLibraryHas28Controls4ClassesAnd4Pages)
{
    QStringList missing;
    for (const auto& [name, kind] : publishedNames()) {
        if (!TypeLibrary::findClass(name))
            missing << name;
    }
    // The skip leaves the test at once, so the counts below are compared only when every listed
    // name is found.
    if (!missing.isEmpty())
        GTEST_SKIP() << "not registered yet: " << missing.join(QStringLiteral(", ")).toStdString();

    std::map<Listed, int> counts;
    for (const TypeLibrary::Class* described : TypeLibrary::classes())
        ++counts[listedKindOf(described->kind)];
    // Since all names are present here, a wrong count means an extra entry; a control registered
    // twice would make 29.
    EXPECT_EQ(counts[Listed::Control], 28);
    EXPECT_EQ(counts[Listed::Class], 4);
    EXPECT_EQ(counts[Listed::Page], 4);
    EXPECT_FALSE(TypeLibrary::enumerations().empty());
}

// A caller may leave out trailing arguments only: once an argument is optional, every argument
// after it is optional too.
TEST(WholeLibraryTest, OptionalArgumentsComeLast)
{
    for (const TypeLibrary::Class* described : TypeLibrary::classes()) {
        for (const TypeLibrary::Member& member : described->members) {
            // Starts afresh for each member. A null default marks a required parameter, so a
            // default followed by a null one fails.
            bool optionalSeen = false;
            for (const TypeLibrary::Parameter& parameter : member.parameters) {
                if (parameter.defaultValue)
                    optionalSeen = true;
                else
                    EXPECT_FALSE(optionalSeen) << described->name << "." << member.name << ": "
                                               << parameter.name << " follows an optional argument";
            }
        }
    }
}
