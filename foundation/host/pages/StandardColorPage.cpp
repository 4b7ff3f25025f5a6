// SPDX-License-Identifier: MIT
#include "foundation/host/pages/StandardColorPage.h"

#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/ChildPaint.h"
#include "foundation/host/pages/PropertySheet.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMetaProperty>
#include <QPainter>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <map>

namespace KestControls {

namespace {

// Named as the system colour table numbers them; index 25 has no colour, so the list ends before it.
constexpr const char* kSystemColorNames[]
    = { "Scroll Bars", "Desktop", "Active Title Bar", "Inactive Title Bar", "Menu Bar", "Window Background",
          "Window Frame", "Menu Text", "Window Text", "Active Title Bar Text", "Active Border",
          "Inactive Border", "Application Workspace", "Highlight", "Highlight Text", "Button Face",
          "Button Shadow", "Disabled Text", "Button Text", "Inactive Title Bar Text", "Button Highlight",
          "Button Dark Shadow", "Button Light Shadow", "ToolTip Text", "ToolTip" };
constexpr int kSystemColorCount = int(std::size(kSystemColorNames));

// The palette, as OLE colours (0x00BBGGRR).
constexpr OLE_COLOR kPalette[] = { 0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000,
    0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF };
constexpr int kPaletteColumns = 8;

bool isColorProperty(const QMetaProperty& property)
{
    return property.isWritable() && property.metaType() == QMetaType::fromType<uint32_t>()
        && QLatin1String(property.name()).endsWith(QLatin1String("Color"));
}

QString hexText(OLE_COLOR color)
{
    return QStringLiteral("&H%1&").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

// A palette swatch: the colour it sets, painted flat inside a one-pixel frame (two, in the
// highlight colour, while it has the focus). A styled button would shade its face, and a red
// swatch would look pink.
class Swatch final : public QAbstractButton {
public:
    Swatch(OLE_COLOR color, QWidget* parent)
        : QAbstractButton(parent)
        , m_color(gdi::toQColor(color, Qt::black))
    {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int frame = hasFocus() ? 2 : 1;
        painter.fillRect(rect(), palette().color(hasFocus() ? QPalette::Highlight : QPalette::Dark));
        painter.fillRect(rect().adjusted(frame, frame, -frame, -frame), m_color);
    }

private:
    QColor m_color;
};

// Controls list this page by its page type name.
const bool registeredPageType = [] {
    PropertySheet::registerPageType(
        QStringLiteral("StandardColor"), [](QWidget* parent) { return new StandardColorPage(parent); });
    return true;
}();

} // namespace

class StandardColorPage::Private {
public:
    QListWidget* properties = nullptr;
    QListWidget* system = nullptr;
    QLabel* value = nullptr;
    QLabel* swatch = nullptr;
    std::vector<Swatch*> palette;
    // What the control held when the selection came, and what the user set since.
    std::map<QString, OLE_COLOR> shown;
    std::map<QString, OLE_COLOR> edited;
    bool showingSelection = false;

    QString current() const
    {
        const QListWidgetItem* item = properties->currentItem();
        return item ? item->text() : QString();
    }

    std::optional<OLE_COLOR> valueOf(const QString& name) const
    {
        if (const auto e = edited.find(name); e != edited.end())
            return e->second;
        if (const auto s = shown.find(name); s != shown.end())
            return s->second;
        return std::nullopt;
    }

    // The chosen property's value in the label, the swatch and the system list.
    void showCurrent()
    {
        const QScopedValueRollback showing(showingSelection, true);
        const std::optional<OLE_COLOR> color = valueOf(current());
        value->setText(color ? hexText(*color) : QString());
        QPalette swatchPalette = swatch->palette();
        swatchPalette.setColor(
            QPalette::Window, color ? gdi::toQColor(*color, Qt::black) : QColor(Qt::transparent));
        swatch->setPalette(swatchPalette);
        int row = -1;
        if (color && (*color & kSystemColorFlag) && int(*color & ~kSystemColorFlag) < kSystemColorCount)
            row = int(*color & ~kSystemColorFlag);
        system->setCurrentRow(row);
    }
};

StandardColorPage::StandardColorPage(QWidget* parent)
    : PropertyPage(parent)
    , d(std::make_unique<Private>())
{
    Caption(QStringLiteral("Color"));

    d->properties = new QListWidget(this);
    d->properties->setObjectName(QStringLiteral("lstProperties"));
    d->system = new QListWidget(this);
    d->system->setObjectName(QStringLiteral("lstSystemColors"));
    for (int i = 0; i < kSystemColorCount; ++i)
        d->system->addItem(systemColorName(i));
    d->value = new QLabel(this);
    d->value->setObjectName(QStringLiteral("lblValue"));
    d->swatch = new QLabel(this);
    d->swatch->setAutoFillBackground(true);
    d->swatch->setFrameShape(QFrame::Box);
    d->swatch->setFixedSize(48, 24);

    auto* grid = new QGridLayout;
    for (int i = 0; i < int(std::size(kPalette)); ++i) {
        auto* button = new Swatch(kPalette[i], this);
        button->setObjectName(QStringLiteral("cmdPalette%1").arg(i));
        button->setFixedSize(20, 20);
        button->setToolTip(hexText(kPalette[i]));
        button->setAccessibleName(hexText(kPalette[i]));
        connect(button, &QAbstractButton::clicked, this, [this, i] { choose(kPalette[i]); });
        grid->addWidget(button, i / kPaletteColumns, i % kPaletteColumns);
        d->palette.push_back(button);
    }

    auto* right = new QVBoxLayout;
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(d->swatch);
    valueRow->addWidget(d->value, 1);
    right->addLayout(valueRow);
    right->addWidget(new QLabel(QStringLiteral("System colors:"), this));
    right->addWidget(d->system, 1);
    right->addWidget(new QLabel(QStringLiteral("Palette:"), this));
    right->addLayout(grid);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Properties:"), this));
    left->addWidget(d->properties, 1);
    layout->addLayout(left, 1);
    layout->addLayout(right, 2);

    connect(d->properties, &QListWidget::currentRowChanged, this, [this] { d->showCurrent(); });
    connect(d->system, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!d->showingSelection && row >= 0)
            choose(kSystemColorFlag | OLE_COLOR(row));
    });
}

StandardColorPage::~StandardColorPage() = default;

int StandardColorPage::systemColorCount()
{
    return kSystemColorCount;
}
QString StandardColorPage::systemColorName(int index)
{
    return index >= 0 && index < kSystemColorCount ? QLatin1String(kSystemColorNames[index]) : QString();
}

QListWidget* StandardColorPage::propertyList() const
{
    return d->properties;
}
QListWidget* StandardColorPage::systemColorList() const
{
    return d->system;
}
int StandardColorPage::paletteCount() const
{
    return int(d->palette.size());
}
QAbstractButton* StandardColorPage::paletteButton(int index) const
{
    return index >= 0 && index < paletteCount() ? d->palette[size_t(index)] : nullptr;
}
QLabel* StandardColorPage::valueLabel() const
{
    return d->value;
}

std::optional<OLE_COLOR> StandardColorPage::value(const QString& property) const
{
    return d->valueOf(property);
}

void StandardColorPage::choose(OLE_COLOR color)
{
    const QString name = d->current();
    if (name.isEmpty())
        return;
    d->edited[name] = color;
    d->showCurrent();
    Changed(true);
}

void StandardColorPage::PropertyPage_SelectionChanged()
{
    const QScopedValueRollback showing(d->showingSelection, true);
    d->shown.clear();
    d->edited.clear();
    d->properties->clear();
    if (const QObject* control = firstSelected()) {
        const QMetaObject* meta = control->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!isColorProperty(property))
                continue;
            const QString name = QLatin1String(property.name());
            d->shown[name] = property.read(control).value<uint32_t>();
            d->properties->addItem(name);
        }
    }
    d->properties->setCurrentRow(d->properties->count() > 0 ? 0 : -1);
    d->showCurrent();
    Changed(false);
}

void StandardColorPage::PropertyPage_ApplyChanges()
{
    for (const auto& [name, color] : d->edited) {
        const QByteArray key = name.toLatin1();
        for (const QPointer<QObject>& control : SelectedControls()) {
            // A control of another type in the selection may lack the property: it keeps its own.
            if (!control)
                continue;
            const int index = control->metaObject()->indexOfProperty(key.constData());
            if (index < 0 || !isColorProperty(control->metaObject()->property(index)))
                continue;
            control->setProperty(key.constData(), QVariant::fromValue<uint32_t>(color));
        }
        d->shown[name] = color;
    }
    d->edited.clear();
}

} // namespace KestControls
