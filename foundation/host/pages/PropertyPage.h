// SPDX-License-Identifier: MIT
// The base of a property page: the host hands it the selected controls, the page shows their
// values, and sets Changed when the user edits something, which enables the sheet's Apply.
// Applying writes the page's values back (pages write to the first selected control) and
// clears Changed. Derived pages override the two hooks; the same moments are also signals.
#pragma once

#include "kestcontrols_export.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

namespace KestControls {

class KESTCONTROLS_EXPORT PropertyPage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE Caption)
    Q_PROPERTY(bool Changed READ Changed WRITE Changed)

public:
    explicit PropertyPage(QWidget* parent = nullptr);
    ~PropertyPage() override;

    // The page's tab caption.
    QString Caption() const;
    void Caption(const QString& caption);

    // Controls destroyed meanwhile read as null.
    const std::vector<QPointer<QObject>>& SelectedControls() const;
    // A new selection: SelectionChanged (hook, then signal) follows at once.
    void SelectedControls(const std::vector<QObject*>& controls);
    // The first selected control, or nullptr.
    QObject* firstSelected() const;

    bool Changed() const;
    void Changed(bool changed);

    // The host applies the page (OK or Apply): ApplyChanges (hook, then signal), then Changed
    // is cleared. An error is reported as the host reports errors; the page then stays Changed
    // (false is returned), so the user's edits are not lost.
    bool apply();

signals:
    void SelectionChanged();
    void ApplyChanges();
    // For the sheet: Changed was set or cleared.
    void changedStateChanged(bool changed);

protected:
    virtual void PropertyPage_SelectionChanged() { }
    virtual void PropertyPage_ApplyChanges() { }

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
