/*
 * Builds a tabbed dialog from page factories kept in one process-wide registry. The constructor
 * looks up the factories by the first selected control's type name, so pages must be registered
 * before a sheet is created. Pages report changes of their flag by signal, and the sheet then
 * recomputes the Apply button from its whole page list.
 */
#include "foundation/host/PropertySheet.h"

#include "foundation/host/PropertyPage.h"

#include <QDialogButtonBox>
#include <QHash>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace KestControls {

namespace {

QHash<QString, std::vector<PropertySheet::PageFactory>>& registry()
{
    // Created on first use, so registering from another file's static initializer works too.
    static QHash<QString, std::vector<PropertySheet::PageFactory>> pages;
    return pages;
}

} // namespace

class PropertySheet::Private {
public:
    QTabWidget* tabs = nullptr;
    QDialogButtonBox* buttons = nullptr;
    std::vector<PropertyPage*> pages;

    void updateApply()
    {
        bool anyChanged = false;
        for (auto* page : pages)
            anyChanged = anyChanged || page->Changed();
        buttons->button(QDialogButtonBox::Apply)->setEnabled(anyChanged);
    }
};

void PropertySheet::registerPage(const QString& controlType, PageFactory factory)
{
    registry()[controlType].push_back(std::move(factory));
}

int PropertySheet::pageCount(const QString& controlType)
{
    // value() returns a copy, empty for an unknown type, and adds no entry to the registry.
    return int(registry().value(controlType).size());
}

QString PropertySheet::typeNameOf(const QObject& control)
{
    const QString className = QString::fromLatin1(control.metaObject()->className());
    // "KestControls::Slider" has its last colon at 13, so mid(14) gives "Slider"; without a colon,
    // -1 + 1 keeps the whole name.
    return className.mid(className.lastIndexOf(QLatin1Char(':')) + 1);
}

PropertySheet::PropertySheet(const std::vector<QObject*>& selected, QWidget* parent)
    : QDialog(parent)
    , d(std::make_unique<Private>())
{
    d->tabs = new QTabWidget(this);
    d->buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(d->tabs);
    layout->addWidget(d->buttons);

    if (!selected.empty() && selected.front()) {
        setWindowTitle(selected.front()->objectName());
        for (const auto& factory : registry().value(typeNameOf(*selected.front()))) {
            PropertyPage* page = factory(d->tabs);
            d->pages.push_back(page);
            d->tabs->addTab(page, page->Caption());
            // Connected before the selection is handed over, so a page that alters Changed while
            // loading its values already updates the button.
            connect(page, &PropertyPage::changedStateChanged, this, [this] { d->updateApply(); });
            page->SelectedControls(selected);
        }
    }
    // Needed even without pages: no signal would arrive then, and Apply would stay enabled.
    d->updateApply();

    connect(d->buttons, &QDialogButtonBox::clicked, this, [this](QAbstractButton* button) {
        switch (d->buttons->standardButton(button)) {
        case QDialogButtonBox::Ok:
            if (applyChanges())
                accept();
            break;
        case QDialogButtonBox::Apply:
            applyChanges();
            break;
        default:
            reject();
            break;
        }
    });
}

PropertySheet::~PropertySheet() = default;

std::vector<PropertyPage*> PropertySheet::pages() const
{
    return d->pages;
}
QAbstractButton* PropertySheet::okButton() const
{
    return d->buttons->button(QDialogButtonBox::Ok);
}
QAbstractButton* PropertySheet::cancelButton() const
{
    return d->buttons->button(QDialogButtonBox::Cancel);
}
QAbstractButton* PropertySheet::applyButton() const
{
    return d->buttons->button(QDialogButtonBox::Apply);
}

bool PropertySheet::applyChanges()
{
    bool all = true;
    // A failed page doesn't stop the loop: later pages are still applied, and earlier ones aren't
    // rolled back. With nothing changed the result is true, so OK simply closes.
    for (auto* page : d->pages)
        if (page->Changed() && !page->apply())
            all = false;
    d->updateApply();
    return all;
}

} // namespace KestControls
