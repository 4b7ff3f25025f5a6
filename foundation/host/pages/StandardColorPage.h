// SPDX-License-Identifier: MIT
// The host's standard colour page: every writable colour property of the first selected control
// (a uint32_t property whose name ends in "Color"), its current value, and a choice of the
// system colours by name or a palette swatch. Applying writes each edited property to every
// selected control that has it.
#pragma once

#include "foundation/host/contract/HostTypes.h"
#include "foundation/host/pages/PropertyPage.h"

#include <memory>
#include <optional>

class QAbstractButton;
class QLabel;
class QListWidget;

namespace KestControls {

class KESTCONTROLS_EXPORT StandardColorPage : public PropertyPage {
    Q_OBJECT

public:
    explicit StandardColorPage(QWidget* parent = nullptr);
    ~StandardColorPage() override;

    // The system colours offered, &H80000000& upwards, with their names.
    static int systemColorCount();
    static QString systemColorName(int index);

    // The colour properties, by name.
    QListWidget* propertyList() const;
    // The system colours, one row per index.
    QListWidget* systemColorList() const;
    // The palette swatches, row by row.
    int paletteCount() const;
    QAbstractButton* paletteButton(int index) const;
    // The chosen property's value as "&H8000000F&".
    QLabel* valueLabel() const;

    // The value the page holds for a property (the edit, else the control's), or none.
    std::optional<OLE_COLOR> value(const QString& property) const;
    // Sets the chosen property's value as the user does.
    void choose(OLE_COLOR color);

protected:
    void PropertyPage_SelectionChanged() override;
    void PropertyPage_ApplyChanges() override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
