// SPDX-License-Identifier: MIT
// Qt Designer's view of the library: one custom widget per registered control, all of them
// taken from the type library and the creatable types (names, descriptions, factories), so a
// control that registers itself appears in Designer's "KestControls" group with nothing else to
// write. A control made here goes through the same factory and setters as in a form file.
#pragma once

#include <QIcon>
#include <QObject>
#include <QSize>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <optional>

namespace KestControls {
class TypeLibrary;
}

namespace KestDesigner {

// One control as Designer offers it.
class KestWidgetPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    // typeName: the control's registered type name; help: its description.
    KestWidgetPlugin(const QString& typeName, const QString& help, bool container, QObject* parent);

    // The class name with its namespace, as moc and uic spell it.
    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override;
    // Called by Designer only: from then on controls show their design-time look (ambient
    // UserMode false). A form loaded by QUiLoader at run time gets running controls.
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;

    QString typeName() const { return m_typeName; }
    // The size a newly placed control gives itself.
    QSize defaultSize() const;

private:
    // The control's own size and picture, made once by creating one.
    void measure() const;

    QString m_typeName;
    QString m_help;
    bool m_container;
    bool m_designing = false;
    mutable std::optional<QSize> m_size;
    mutable QIcon m_icon;
};

class KestWidgetCollection : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit KestWidgetCollection(QObject* parent = nullptr);

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

private:
    QList<QDesignerCustomWidgetInterface*> m_widgets;
};

} // namespace KestDesigner
