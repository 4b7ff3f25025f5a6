// SPDX-License-Identifier: MIT
// The host's standard font page: every writable font property of the first selected control,
// and for the chosen one its name, size, bold, italic, underline and strike-through. Applying
// gives every selected control that has the property a new font object with those values.
#pragma once

#include "foundation/host/pages/PropertyPage.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QListWidget;

namespace KestControls {

class KESTCONTROLS_EXPORT StandardFontPage : public PropertyPage {
    Q_OBJECT

public:
    explicit StandardFontPage(QWidget* parent = nullptr);
    ~StandardFontPage() override;

    QListWidget* propertyList() const;
    QComboBox* nameBox() const;
    QComboBox* sizeBox() const;
    QCheckBox* boldBox() const;
    QCheckBox* italicBox() const;
    QCheckBox* underlineBox() const;
    QCheckBox* strikethroughBox() const;

protected:
    void PropertyPage_SelectionChanged() override;
    void PropertyPage_ApplyChanges() override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
