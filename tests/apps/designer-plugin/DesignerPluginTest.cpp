// SPDX-License-Identifier: MIT
// The Designer plugin as its two users load it: Designer through QPluginLoader (one entry per
// registered control, in the KestControls group) and an application, through QUiLoader or uic (a
// .ui form whose controls come up with the properties the file gives).
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/UserControl.h"
#include "indicators/frame/KestFrame.h"
#include "indicators/progressbar/KestProgressBar.h"
#include "input/checkbox/KestCheckBox.h"
#include "typelib/TypeLibrary.h"
#include "ui_sample.h"

#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <cstddef>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace KestControls;

namespace {

QDesignerCustomWidgetCollectionInterface* collection()
{
    static QPluginLoader loader(QStringLiteral(KEST_DESIGNER_PLUGIN));
    return qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
}

std::set<QString> registeredControls()
{
    std::set<QString> names;
    for (const TypeLibrary::Class* described : TypeLibrary::classes())
        if (described->kind == TypeLibrary::ClassKind::Control)
            names.insert(QStringLiteral("KestControls::") + QString::fromUtf8(described->name));
    return names;
}

// The class and geometry of the widget that Designer places from an entry's XML.
struct Placed {
    QString className;
    QSize size;
    bool container = false;
};

Placed readDomXml(const QString& xml)
{
    Placed placed;
    QXmlStreamReader reader(xml);
    QString element;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            element = reader.name().toString();
            if (element == QLatin1String("widget") && placed.className.isEmpty())
                placed.className = reader.attributes().value(QLatin1String("class")).toString();
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            if (element == QLatin1String("width"))
                placed.size.setWidth(reader.text().toInt());
            else if (element == QLatin1String("height"))
                placed.size.setHeight(reader.text().toInt());
            else if (element == QLatin1String("container"))
                placed.container = reader.text() == QLatin1String("1");
        }
    }
    EXPECT_FALSE(reader.hasError()) << qPrintable(reader.errorString()) << qPrintable(xml);
    return placed;
}

} // namespace

TEST(DesignerPluginTest, offersEveryRegisteredControlOnceInItsGroup)
{
    QDesignerCustomWidgetCollectionInterface* plugins = collection();
    ASSERT_NE(plugins, nullptr);
    std::set<QString> offered;
    std::set<QString> containers;
    QWidget parent;
    for (QDesignerCustomWidgetInterface* plugin : plugins->customWidgets()) {
        const QString name = plugin->name();
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(offered.insert(name).second) << "offered twice";
        EXPECT_EQ(plugin->group(), QStringLiteral("KestControls"));
        const TypeLibrary::Class* described
            = TypeLibrary::findClass(name.mid(name.indexOf(QLatin1String("::")) + 2));
        ASSERT_NE(described, nullptr);
        EXPECT_EQ(plugin->toolTip(), QString::fromUtf8(described->help));
        EXPECT_EQ(plugin->whatsThis(), QString::fromUtf8(described->help));
        EXPECT_FALSE(plugin->toolTip().isEmpty());
        EXPECT_EQ(plugin->includeFile(), QStringLiteral("KestControls/Designer.h"));
        EXPECT_FALSE(plugin->icon().isNull());
        if (plugin->isContainer())
            containers.insert(name);

        const std::unique_ptr<QWidget> widget(plugin->createWidget(&parent));
        ASSERT_NE(widget, nullptr);
        // uic writes the class name, and moc's name of the class is the same.
        EXPECT_EQ(QString::fromLatin1(widget->metaObject()->className()), name);
        EXPECT_EQ(widget->parentWidget(), &parent);

        const Placed placed = readDomXml(plugin->domXml());
        EXPECT_EQ(placed.className, name);
        EXPECT_EQ(placed.container, plugin->isContainer());
        // A control placed in Designer has the size it gives itself when placed on a form.
        EXPECT_EQ(placed.size, widget->size());
        EXPECT_FALSE(placed.size.isEmpty());
    }
    EXPECT_EQ(offered, registeredControls());
    EXPECT_EQ(offered.size(), 28u);
    EXPECT_EQ(containers, std::set<QString> { QStringLiteral("KestControls::KestFrame") });
}

// Designer says it is there by initialising the entries: from then on a control is made in its
// design-time look, so a control invisible at run time can be seen and placed.
TEST(DesignerPluginTest, controlsMadeInDesignerAreBeingDesigned)
{
    QDesignerCustomWidgetCollectionInterface* plugins = collection();
    ASSERT_NE(plugins, nullptr);
    QDesignerCustomWidgetInterface* timer = nullptr;
    for (QDesignerCustomWidgetInterface* plugin : plugins->customWidgets())
        if (plugin->name() == QLatin1String("KestControls::BigTimer"))
            timer = plugin;
    ASSERT_NE(timer, nullptr);
    QWidget form;
    form.setAttribute(Qt::WA_DontShowOnScreen);

    const std::unique_ptr<QWidget> running(timer->createWidget(&form));
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(static_cast<UserControl*>(running.get())->Ambient().UserMode());

    // Designer's editor object itself (in its own library, which needs OpenGL) is never used
    // by the plugin, only its presence: any address stands for it.
    alignas(std::max_align_t) char editor[64] = {};
    timer->initialize(reinterpret_cast<QDesignerFormEditorInterface*>(editor));
    EXPECT_TRUE(timer->isInitialized());
    const std::unique_ptr<QWidget> designed(timer->createWidget(&form));
    ASSERT_NE(designed, nullptr);
    EXPECT_FALSE(static_cast<UserControl*>(designed.get())->Ambient().UserMode());
    form.show();
    EXPECT_TRUE(designed->isVisible());
    EXPECT_FALSE(running->isVisible());
}

// sample.ui is as Designer saved it: the controls' properties are written for setProperty, and
// enumerators as KestControls::key. The frame's NONE is the border style's 5, not the 0 another
// enumeration gives the same name.
namespace {
void expectSampleForm(QWidget* form)
{
    auto* bar = form->findChild<KestProgressBar*>(QStringLiteral("pbSample"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Value(), 60);
    EXPECT_TRUE(bar->Segments());
    EXPECT_EQ(bar->Text(), QStringLiteral("Copying"));
    EXPECT_EQ(bar->Appearance(), EVPRGAppearanceConstants::epba3DThin);
    EXPECT_EQ(bar->geometry(), QRect(8, 8, 200, 24));
    EXPECT_TRUE(bar->Ambient().UserMode());

    auto* frame = form->findChild<KestFrame*>(QStringLiteral("frSample"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->HeaderText(), QStringLiteral("Options"));
    EXPECT_EQ(frame->ContainerBorderStyle(), TraceBorderStyle::NONE);
    auto* box = frame->findChild<KestCheckBox*>(QStringLiteral("chkSample"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget(), frame);
    EXPECT_EQ(box->Caption(), QStringLiteral("Keep copies"));
}
} // namespace

TEST(DesignerPluginTest, uiLoaderBuildsAFormFileWithItsProperties)
{
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QFileInfo(QStringLiteral(KEST_DESIGNER_PLUGIN)).absolutePath());
    EXPECT_TRUE(loader.availableWidgets().contains(QStringLiteral("KestControls::KestProgressBar")));

    QFile file(QStringLiteral(KEST_SAMPLE_UI));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::unique_ptr<QWidget> form(loader.load(&file));
    ASSERT_NE(form, nullptr) << qPrintable(loader.errorString());
    expectSampleForm(form.get());
}

TEST(DesignerPluginTest, uicCodeBuildsTheSameForm)
{
    QWidget form;
    Ui::SampleForm ui;
    ui.setupUi(&form);
    expectSampleForm(&form);
}
