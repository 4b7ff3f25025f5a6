// SPDX-License-Identifier: MIT
// The "About" property page that ends the property sheet of most controls: the component's
// banner (a click opens its web page), name, version and copyright, a legal warning and a
// "System Info" button that starts the platform's system-information program.
#pragma once

#include "foundation/host/pages/PropertyPage.h"

#include <memory>

namespace KestControls {

class CommandButton;
class Label;
class PictureBox;

class KESTCONTROLS_EXPORT About final : public PropertyPage {
    Q_OBJECT

public:
    static constexpr float DesignWidth = 6495, DesignHeight = 6495;

    explicit About(QWidget* parent = nullptr);
    ~About() override;

    // The children, as the page's code names them.
    PictureBox& picBanner() const;
    PictureBox& picIcon() const;
    Label& lblCaption() const;
    Label& lblInfoText() const;
    Label& lblTitle() const;
    Label& lblVersion() const;
    Label& lblCopyright() const;
    Label& lblDisclaimer() const;
    CommandButton& cmdSysInfo() const;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
