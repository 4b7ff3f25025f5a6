// SPDX-License-Identifier: MIT
#include "foundation/host/pages/PropertySheet.h"

#include "foundation/host/contract/HostInput.h"
#include "foundation/host/pages/PropertyPage.h"

#include <QDialogButtonBox>
#include <QHash>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace KestControls {

namespace {

QHash<QString, PropertySheet::PageFactory>& pageFactories()
{
    static QHash<QString, PropertySheet::PageFactory> factories;
    return factories;
}

QHash<QString, QStringList>& pageLists()
{
    static QHash<QString, QStringList> lists;
    return lists;
}

// The factories of a control type's pages that exist, in its listed order.
std::vector<PropertySheet::PageFactory> factoriesOf(const QString& controlType)
{
    std::vector<PropertySheet::PageFactory> factories;
    for (const QString& pageType : pageLists().value(controlType)) {
        const auto found = pageFactories().constFind(pageType);
        if (found != pageFactories().constEnd())
            factories.push_back(*found);
    }
    return factories;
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

void PropertySheet::registerPageType(const QString& pageType, PageFactory factory)
{
    if (pageType.isEmpty() || !factory)
        return;
    pageFactories().insert(pageType, std::move(factory));
}

bool PropertySheet::hasPageType(const QString& pageType)
{
    return pageFactories().contains(pageType);
}

void PropertySheet::setPageTypes(const QString& controlType, const QStringList& pageTypes)
{
    pageLists().insert(controlType, pageTypes);
}

QStringList PropertySheet::pageTypes(const QString& controlType)
{
    return pageLists().value(controlType);
}

int PropertySheet::pageCount(const QString& controlType)
{
    return int(factoriesOf(controlType).size());
}

QString PropertySheet::typeNameOf(const QObject& control)
{
    const QString className = QString::fromLatin1(control.metaObject()->className());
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
        for (const auto& factory : factoriesOf(typeNameOf(*selected.front()))) {
            PropertyPage* page = factory(d->tabs);
            d->pages.push_back(page);
            d->tabs->addTab(page, page->Caption());
            connect(page, &PropertyPage::changedStateChanged, this, [this] { d->updateApply(); });
            page->SelectedControls(selected);
        }
    }
    d->updateApply();
    // OK and Cancel answer Enter and Escape from every field, before a field's own key filter.
    HostInput::answerEnterAndEscape(
        *this, { {}, [this] { return okButton(); }, [this] { return cancelButton(); } });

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
    for (auto* page : d->pages)
        if (page->Changed() && !page->apply())
            all = false;
    d->updateApply();
    return all;
}

} // namespace KestControls
