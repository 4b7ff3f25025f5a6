// SPDX-License-Identifier: MIT
// Every control type in the registry, checked without a test of its own: it is described and its
// pages exist, it has a place in the gallery, what it saves reads back to the same bag (with its
// keys in any case), and once destroyed it leaves no drawing object behind. A new control is
// covered by being registered.
#include "foundation/host/contract/Form.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/contract/UserControl.h"
#include "foundation/host/pages/PropertyPage.h"
#include "foundation/host/pages/PropertySheet.h"
#include "foundation/host/persistence/FormFile.h"
#include "foundation/host/persistence/TypeRegistry.h"
#include "testkit/GoogleTest.h"
#include "testkit/LiveObjects.h"
#include "typelib/TypeLibrary.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace KestControls;

namespace {

QJsonObject gallery()
{
    QFile file(QStringLiteral(":/registered-types/gallery.kfm"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The gallery's controls of one type, wherever they stand (a container's children too).
void collectOfType(const QJsonArray& controls, const QString& type, QJsonArray& found)
{
    for (const QJsonValue& value : controls) {
        const QJsonObject control = value.toObject();
        if (control.value(QLatin1String("type")).toString() == type)
            found.append(control);
        collectOfType(control.value(QLatin1String("controls")).toArray(), type, found);
    }
}

QJsonArray galleryControlsOf(const QString& type)
{
    QJsonArray found;
    collectOfType(gallery().value(QLatin1String("controls")).toArray(), type, found);
    return found;
}

// A form file holding these controls on the gallery's form.
QByteArray formFileWith(const QJsonArray& controls)
{
    QJsonObject document = gallery();
    document.insert(QLatin1String("controls"), controls);
    return QJsonDocument(document).toJson();
}

QByteArray resaved(const QByteArray& data)
{
    const std::unique_ptr<Form> form = FormFile::loadFromData(data, QStringLiteral("saved.kfm"));
    return FormFile::saveToData(*form);
}

// Every letter of every property key in the other case ("BarColor" becomes "bARcOLOR").
QByteArray withKeysInOtherCase(const QByteArray& data, int* keys)
{
    QJsonObject document = QJsonDocument::fromJson(data).object();
    QJsonArray controls = document.value(QLatin1String("controls")).toArray();
    for (QJsonValueRef controlRef : controls) {
        QJsonObject control = controlRef.toObject();
        QJsonArray pairs = control.value(QLatin1String("properties")).toArray();
        for (QJsonValueRef pairRef : pairs) {
            QJsonArray pair = pairRef.toArray();
            QString key = pair.at(0).toString();
            for (QChar& c : key)
                c = c.isUpper() ? c.toLower() : c.toUpper();
            pair.replace(0, key);
            pairRef = pair;
            ++*keys;
        }
        control.insert(QLatin1String("properties"), pairs);
        controlRef = control;
    }
    document.insert(QLatin1String("controls"), controls);
    return QJsonDocument(document).toJson();
}

// A newly made control, saved.
QByteArray savedNew(const QString& type)
{
    Form form;
    EXPECT_NE(form.Add(type, QStringLiteral("made")), nullptr);
    return FormFile::saveToData(form);
}

// Parameters are plain strings so that GoogleTest can print them.
std::vector<std::string> registeredTypes()
{
    std::vector<std::string> types;
    for (const QString& type : TypeRegistry::instance().typeNames())
        types.push_back(type.toStdString());
    return types;
}

class RegisteredTypeTest : public ::testing::TestWithParam<std::string> {
protected:
    const QString type = QString::fromStdString(GetParam());
};

TEST_P(RegisteredTypeTest, IsADescribedControlWithItsListedPages)
{
    const TypeLibrary::Class* described = TypeLibrary::findClass(type);
    ASSERT_NE(described, nullptr) << "no description in the type library";
    EXPECT_EQ(described->kind, TypeLibrary::ClassKind::Control);

    Form form;
    UserControl* control = form.Add(type, QStringLiteral("made"));
    ASSERT_NE(control, nullptr);
    // The sheet finds a control's pages under its class name.
    EXPECT_EQ(PropertySheet::typeNameOf(*control), type);
    const QStringList pageTypes = PropertySheet::pageTypes(type);
    for (const QString& pageType : pageTypes)
        EXPECT_TRUE(PropertySheet::hasPageType(pageType)) << "no page type " << pageType.toStdString();
    PropertySheet sheet({ control });
    ASSERT_EQ(int(sheet.pages().size()), int(pageTypes.size()));
    // A page the type library describes shows the caption it is described with.
    for (size_t i = 0; i < size_t(pageTypes.size()); ++i) {
        if (const TypeLibrary::Class* page = TypeLibrary::findClass(pageTypes[qsizetype(i)])) {
            EXPECT_EQ(page->kind, TypeLibrary::ClassKind::PropertyPage) << page->name;
            EXPECT_EQ(sheet.pages()[i]->Caption(), QString::fromUtf8(page->caption)) << page->name;
        }
    }
}

TEST_P(RegisteredTypeTest, AppearsInTheGallery)
{
    ASSERT_FALSE(gallery().isEmpty());
    EXPECT_FALSE(galleryControlsOf(type).isEmpty()) << "forms/gallery.kfm has no " << type.toStdString();
}

// What it saves, read back and saved again, is the same, for a new control and every gallery state.
TEST_P(RegisteredTypeTest, ReadsBackWhatItSaved)
{
    for (const QByteArray& saved : { savedNew(type), resaved(formFileWith(galleryControlsOf(type))) })
        EXPECT_EQ(QString::fromUtf8(resaved(saved)), QString::fromUtf8(saved));
}

TEST_P(RegisteredTypeTest, ReadsItsKeysWithoutRegardToCase)
{
    const QByteArray saved = resaved(formFileWith(galleryControlsOf(type)));
    int keys = 0;
    const QByteArray otherCase = withKeysInOtherCase(saved, &keys);
    ASSERT_GT(keys, 0) << "no gallery state of " << type.toStdString() << " saves a property";
    EXPECT_EQ(QString::fromUtf8(resaved(otherCase)), QString::fromUtf8(saved));
}

TEST_P(RegisteredTypeTest, LeavesNoDrawingObjectBehind)
{
    const TestKit::LiveObjectsSnapshot before;
    {
        // Its gallery states and a new one, painted, with their property sheets open.
        const std::unique_ptr<Form> form
            = FormFile::loadFromData(formFileWith(galleryControlsOf(type)), QStringLiteral("gallery.kfm"));
        ASSERT_NE(form->Add(type, QStringLiteral("made")), nullptr);
        form->setAttribute(Qt::WA_DontShowOnScreen);
        form->Show(Form::vbModeless);
        DoEvents();
        std::vector<std::unique_ptr<PropertySheet>> sheets;
        for (auto* control : form->findChildren<UserControl*>(Qt::FindDirectChildrenOnly))
            sheets.push_back(std::make_unique<PropertySheet>(std::vector<QObject*> { control }));
        DoEvents();
    }
    EXPECT_TRUE(TestKit::unchanged(before));
}

INSTANTIATE_TEST_SUITE_P(Registry, RegisteredTypeTest, ::testing::ValuesIn(registeredTypes()),
    [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

TEST(RegisteredTypesTest, EveryDescribedPropertyPageIsARegisteredPageTypeWithACaption)
{
    for (const TypeLibrary::Class* described : TypeLibrary::classes()) {
        if (described->kind != TypeLibrary::ClassKind::PropertyPage)
            continue;
        EXPECT_TRUE(PropertySheet::hasPageType(QString::fromUtf8(described->name))) << described->name;
        EXPECT_TRUE(described->caption && *described->caption) << described->name << " has no caption";
    }
    const TypeLibrary::Class* language = TypeLibrary::findClass(QStringLiteral("Language"));
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->kind, TypeLibrary::ClassKind::PropertyPage);
    EXPECT_STREQ(language->caption, "Language");
}

TEST(RegisteredTypesTest, EveryDescribedControlIsRegistered)
{
    EXPECT_FALSE(TypeRegistry::instance().typeNames().isEmpty());
    for (const TypeLibrary::Class* described : TypeLibrary::classes()) {
        if (described->kind == TypeLibrary::ClassKind::Control) {
            EXPECT_TRUE(TypeRegistry::instance().contains(QString::fromUtf8(described->name)))
                << described->name;
        }
    }
}

} // namespace
