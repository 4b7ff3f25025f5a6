// SPDX-License-Identifier: MIT
// The About dialog that ISetup.ShowAbout shows: the shared About children, an OK button (the
// default and cancel button, which unloads the form) and an etched line above the legal
// warning. Its caption is "About " and the component's title.
#pragma once

#include "dialogs/about/VersionInfo.h"
#include "foundation/host/contract/Form.h"

#include <memory>

namespace KestControls {

class AboutContent;
class CommandButton;
class Line;

class KESTCONTROLS_TEST_EXPORT frmAbout final : public Form {
    Q_OBJECT

public:
    static constexpr float DesignWidth = 6030, DesignHeight = 3705;

    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

    AboutContent& content() const;
    CommandButton& cmdOK() const;
    Line& linGrey() const;
    Line& linWhite() const;

    // Fills the labels and the caption from `info`; a new form is filled from the component.
    void fill(const VersionInfo& info);

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
