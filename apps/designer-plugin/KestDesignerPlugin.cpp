// SPDX-License-Identifier: MIT
#include "apps/designer-plugin/KestDesignerPlugin.h"

#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/UserControl.h"
#include "foundation/host/persistence/TypeRegistry.h"
#include "typelib/TypeLibrary.h"

#include <QMetaObject>
#include <QPainter>
#include <QPixmap>
#include <memory>

namespace KestDesigner {

using KestControls::Creation;
using KestControls::TypeLibrary;
using KestControls::TypeRegistry;
using KestControls::UserControl;

namespace {

// Presents the registered controls to Qt Designer and QUiLoader as custom widgets. The collection
// walks the type library once and makes a plugin object for each control the registry can create;
// that object answers the host from what it was given then. Real controls come from makeControl(),
// both for forms and for measure(), which builds a throwaway control on first request and caches
// its size and picture for icon(), defaultSize() and domXml(). initialize() switches later
// createWidget() calls from running to designed controls.
const QString kNamespace = QStringLiteral("KestControls::");
constexpr int kIconSide = 22;

// A control made for Designer or QUiLoader: the ambient UserMode is set before its properties
// are initialised, so an invisible-at-run-time control knows at once that it is being designed.
UserControl* makeControl(const QString& typeName, QWidget* parent, bool designing)
{
    UserControl* control = TypeRegistry::instance().create(typeName, parent, Creation::Deferred);
    if (!control)
        return nullptr;
    control->Ambient().UserMode(!designing);
    try {
        control->initProperties();
    } catch (...) {
        // Nobody else will finish or release this half-initialised control, so it goes before the
        // exception travels on. measure() catches that exception; createWidget() lets it through.
        delete control;
        throw;
    }
    return control;
}

// The control's picture, shrunk into a toolbox icon with its proportions kept.
QIcon iconOf(QWidget& control)
{
    const QPixmap picture = control.grab();
    QPixmap icon(kIconSide, kIconSide);
    icon.fill(Qt::transparent);
    // An empty-sized control grabs a null pixmap, which cannot be scaled; the icon is then fully
    // transparent.
    if (picture.isNull())
        return QIcon(icon);
    const QPixmap shrunk
        = picture.scaled(kIconSide, kIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&icon);
    // Centres the shorter side: a 100 by 30 picture shrinks to 22 by 6 and is drawn at (0, 8).
    painter.drawPixmap((kIconSide - shrunk.width()) / 2, (kIconSide - shrunk.height()) / 2, shrunk);
    painter.end();
    return QIcon(icon);
}

} // namespace

KestWidgetPlugin::KestWidgetPlugin(
    const QString& typeName, const QString& help, bool container, QObject* parent)
    : QObject(parent)
    , m_typeName(typeName)
    , m_help(help)
    , m_container(container)
{
}

QString KestWidgetPlugin::name() const
{
    return kNamespace + m_typeName;
}

QString KestWidgetPlugin::group() const
{
    return QStringLiteral("KestControls");
}

QString KestWidgetPlugin::toolTip() const
{
    return m_help;
}

QString KestWidgetPlugin::whatsThis() const
{
    return m_help;
}

QString KestWidgetPlugin::includeFile() const
{
    return QStringLiteral("KestControls/Designer.h");
}

QIcon KestWidgetPlugin::icon() const
{
    measure();
    return m_icon;
}

bool KestWidgetPlugin::isContainer() const
{
    return m_container;
}

QWidget* KestWidgetPlugin::createWidget(QWidget* parent)
{
    return makeControl(m_typeName, parent, m_designing);
}

bool KestWidgetPlugin::isInitialized() const
{
    return m_designing;
}

void KestWidgetPlugin::initialize(QDesignerFormEditorInterface* core)
{
    // A null core leaves the mode as it was, and nothing sets it back to false.
    if (core)
        m_designing = true;
}

QSize KestWidgetPlugin::defaultSize() const
{
    measure();
    // measure() sets m_size on its failure path too, so the optional holds a value here.
    return *m_size;
}

QString KestWidgetPlugin::domXml() const
{
    const QSize size = defaultSize();
    // Each arg() call fills the lowest-numbered markers still left, so the calls must follow the
    // numbering. A type named CommandButton gives the class KestControls::CommandButton and the
    // object name commandButton.
    return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\">"
                          "<property name=\"geometry\"><rect><x>0</x><y>0</y>"
                          "<width>%3</width><height>%4</height></rect></property>"
                          "</widget>"
                          "<customwidgets><customwidget><class>%1</class>"
                          "<header location=\"global\">%5</header>%6</customwidget></customwidgets></ui>")
        .arg(name(), m_typeName.left(1).toLower() + m_typeName.mid(1))
        .arg(size.width())
        .arg(size.height())
        .arg(includeFile(), m_container ? QStringLiteral("<container>1</container>") : QString());
}

void KestWidgetPlugin::measure() const
{
    // A set m_size marks the measuring as done, after a failure as well, so a control that cannot
    // be made is tried only once.
    if (m_size)
        return;
    // Inside a parent, as on a form: a child widget's own size, not a window's.
    QWidget holder;
    holder.setAttribute(Qt::WA_DontShowOnScreen);
    // Declared after holder so that it is destroyed first and leaves its parent's child list; in
    // the other order holder would delete the control and this pointer would delete it again.
    std::unique_ptr<UserControl> control;
    try {
        control.reset(makeControl(m_typeName, &holder, true));
    } catch (...) {
    }
    if (!control) {
        m_size = QSize(100, 30);
        m_icon = QIcon();
        return;
    }
    m_size = control->size();
    m_icon = iconOf(*control);
}

KestWidgetCollection::KestWidgetCollection(QObject* parent)
    : QObject(parent)
{
    for (const TypeLibrary::Class* described : TypeLibrary::classes()) {
        const QString typeName = QString::fromUtf8(described->name);
        // The type library also describes classes that are not controls, and createWidget() can
        // only make what the registry contains.
        if (described->kind != TypeLibrary::ClassKind::Control
            || !TypeRegistry::instance().contains(typeName))
            continue;
        // indexOfClassInfo() searches base classes too, so a control derived from a container
        // counts as one.
        const bool container
            = described->metaObject && described->metaObject->indexOfClassInfo("KestContainer") >= 0;
        // The collection owns the plugin as its QObject parent; m_widgets only points to it.
        m_widgets.append(new KestWidgetPlugin(typeName, QString::fromUtf8(described->help), container, this));
    }
}

QList<QDesignerCustomWidgetInterface*> KestWidgetCollection::customWidgets() const
{
    return m_widgets;
}

} // namespace KestDesigner
