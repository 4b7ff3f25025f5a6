// SPDX-License-Identifier: MIT
// The "File Name" property page: the file a control plays or shows (AnimGif's FileName), typed
// in a KestTextBox or picked with its browse button in the open dialog. It shows the first
// selected control's FileName and writes the trimmed text back to it on Apply.
#pragma once

#include "foundation/host/pages/PropertyPage.h"

#include <memory>

namespace KestControls {

class CommonDialog;
class KestTextBox;
class Label;

class KESTCONTROLS_EXPORT PropFileName final : public PropertyPage {
    Q_OBJECT

public:
    explicit PropFileName(QWidget* parent = nullptr);
    ~PropFileName() override;

    // The children, as the page's code names them.
    Label& lblPathName() const;
    KestTextBox& txtFileName() const;
    CommonDialog& commonDialog() const;

protected:
    void PropertyPage_SelectionChanged() override;
    void PropertyPage_ApplyChanges() override;

private:
    void txtFileName_ButtonClick();

    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
