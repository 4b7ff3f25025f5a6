// SPDX-License-Identifier: MIT
// The "General" property page of the KestMsgBox control: title, prompt (typed, or loaded from a
// file), the button set, icon and default button, system modality, the Help button with its
// file and topic, the automatic close and the size of the rich-text message area. It shows the
// first selected control's settings and writes them back to it on Apply.
#pragma once

#include "foundation/host/pages/PropertyPage.h"

#include <memory>

namespace KestControls {

class CheckBox;
class ComboBox;
class CommandButton;
class CommonDialog;
class Frame;
class Label;
class RichTextBox;
class TextBox;

class KESTCONTROLS_EXPORT KestMsgBoxProp final : public PropertyPage {
    Q_OBJECT

public:
    explicit KestMsgBoxProp(QWidget* parent = nullptr);
    ~KestMsgBoxProp() override;

    // The children, as the page's code names them.
    Frame& fraOptions() const;
    Label& Label5() const;
    TextBox& txtTitle() const;
    Label& Label8() const;
    RichTextBox& txtPrompt() const;
    CommandButton& cmdOpen() const;
    CheckBox& chkRichText() const;
    Frame& fraStyle() const;
    Label& Label1() const;
    ComboBox& cboButtons() const;
    Label& Label2() const;
    ComboBox& cboStyle() const;
    Label& Label3() const;
    ComboBox& cboDefault() const;
    CheckBox& chkSystemModal() const;
    CheckBox& chkHelpButton() const;
    Label& Label6() const;
    TextBox& txtHelpFile() const;
    Label& Label7() const;
    TextBox& txtContextID() const;
    Frame& fraAdvanced() const;
    CheckBox& chkAutoClose() const;
    TextBox& txtAutoCloseAfterSecs() const;
    Label& Label4() const;
    Label& Label9() const;
    TextBox& txtHeight() const;
    Label& Label10() const;
    TextBox& txtWidth() const;
    CommonDialog& commonDialog() const;

protected:
    void PropertyPage_SelectionChanged() override;
    void PropertyPage_ApplyChanges() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdOpen_Click();

    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
