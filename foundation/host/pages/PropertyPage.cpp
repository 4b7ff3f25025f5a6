// SPDX-License-Identifier: MIT
#include "foundation/host/pages/PropertyPage.h"

#include "foundation/host/contract/ErrorReport.h"

namespace KestControls {

class PropertyPage::Private {
public:
    QString caption;
    std::vector<QPointer<QObject>> selected;
    bool changed = false;
};

PropertyPage::PropertyPage(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    // A page is a form of the button-face colour, as its labels and frames are; left unfilled,
    // the sheet's lighter tab pane would show round each of them.
    setAutoFillBackground(true);
}

PropertyPage::~PropertyPage() = default;

QString PropertyPage::Caption() const
{
    return d->caption;
}
void PropertyPage::Caption(const QString& caption)
{
    d->caption = caption;
}

const std::vector<QPointer<QObject>>& PropertyPage::SelectedControls() const
{
    return d->selected;
}
void PropertyPage::SelectedControls(const std::vector<QObject*>& controls)
{
    d->selected.assign(controls.begin(), controls.end());
    ErrorReport::guard([this] {
        PropertyPage_SelectionChanged();
        emit SelectionChanged();
    });
}

QObject* PropertyPage::firstSelected() const
{
    return d->selected.empty() ? nullptr : d->selected.front().data();
}

bool PropertyPage::Changed() const
{
    return d->changed;
}
void PropertyPage::Changed(bool changed)
{
    const bool differs = changed != d->changed;
    d->changed = changed;
    if (differs)
        emit changedStateChanged(changed);
}

bool PropertyPage::apply()
{
    bool applied = false;
    ErrorReport::guard([&] {
        PropertyPage_ApplyChanges();
        emit ApplyChanges();
        applied = true;
    });
    if (applied)
        Changed(false);
    return applied;
}

} // namespace KestControls
