#include "foundation/host/pages/PropertyPage.h"

#include "foundation/host/contract/ErrorReport.h"

namespace KestControls {

PropertyPage::PropertyPage(QWidget* parent)
    : QWidget(parent)
{
}

PropertyPage::~PropertyPage() = default;

QString PropertyPage::Caption() const
{
    return m_caption;
}
void PropertyPage::Caption(const QString& caption)
{
    m_caption = caption;
}

const std::vector<QPointer<QObject>>& PropertyPage::SelectedControls() const
{
    return m_selected;
}
void PropertyPage::SelectedControls(const std::vector<QObject*>& controls)
{
    m_selected.assign(controls.begin(), controls.end());
    ErrorReport::Guard([this] {
        PropertyPage_SelectionChanged();
        emit SelectionChanged();
    });
}

QObject* PropertyPage::firstSelected() const
{
    return m_selected.empty() ? nullptr : m_selected.front().data();
}

bool PropertyPage::Changed() const
{
    return m_changed;
}
void PropertyPage::Changed(bool changed)
{
    const bool differs = changed != m_changed;
    m_changed = changed;
    if (differs)
        emit changedStateChanged(changed);
}

bool PropertyPage::apply()
{
    bool applied = false;
    ErrorReport::Guard([&] {
        PropertyPage_ApplyChanges();
        emit ApplyChanges();
        applied = true;
    });
    if (applied)
        Changed(false);
    return applied;
}

} // namespace KestControls
