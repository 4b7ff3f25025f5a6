// SPDX-License-Identifier: MIT
// The Language property page: six option buttons, one per interface language in UILanguage
// order, each with its national flag beside it. It shows the Language of the first selected
// control and writes the chosen one back to it on Apply.
#pragma once

#include "foundation/host/pages/PropertyPage.h"

#include <memory>

namespace KestControls {

class Frame;
class Label;
class OptionButton;
class PictureBox;

class KESTCONTROLS_EXPORT LanguagePage final : public PropertyPage {
    Q_OBJECT

public:
    static constexpr int16_t LanguageCount = 6;

    explicit LanguagePage(QWidget* parent = nullptr);
    ~LanguagePage() override;

    Frame& fraGeneral();
    Label& lblLanguage();
    OptionButton& optLanguage(int16_t index);
    PictureBox& picFlag(int16_t index);

protected:
    void PropertyPage_SelectionChanged() override;
    void PropertyPage_ApplyChanges() override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
