// SPDX-License-Identifier: MIT
// The host's standard picture page: every writable picture property of the first selected control
// (a std::shared_ptr<StdPicture> property), a view of the chosen one's picture, and buttons to
// load a picture from a file or to clear it. Applying writes each edited property to every
// selected control that has it; pictures do not change once made, so the controls share one.
#pragma once

#include "foundation/host/pages/PropertyPage.h"

#include <memory>
#include <optional>

class QAbstractButton;
class QLabel;
class QListWidget;

namespace KestControls {

class StdPicture;

class KESTCONTROLS_EXPORT StandardPicturePage : public PropertyPage {
    Q_OBJECT

public:
    explicit StandardPicturePage(QWidget* parent = nullptr);
    ~StandardPicturePage() override;

    // The picture properties, by name.
    QListWidget* propertyList() const;
    // The chosen property's picture, drawn to fit.
    QLabel* preview() const;
    QAbstractButton* browseButton() const;
    QAbstractButton* clearButton() const;

    // The picture the page holds for a property (the edit, else the control's): none when the
    // property is not listed, nullptr inside when the property holds no picture.
    std::optional<std::shared_ptr<StdPicture>> value(const QString& property) const;

    // As the buttons do: asks the file dialog for a picture file and loads it into the chosen
    // property (a file that holds no picture is reported and nothing changes), or clears it.
    void browse();
    void clear();

protected:
    void PropertyPage_SelectionChanged() override;
    void PropertyPage_ApplyChanges() override;

private:
    void choose(const std::shared_ptr<StdPicture>& picture);

    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
