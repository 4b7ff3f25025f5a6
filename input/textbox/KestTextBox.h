// SPDX-License-Identifier: MIT
// KestTextBox: a single-line data-entry field with entry rules. It wraps a text box
// (txtTextBox), which holds the text, selection, font, colours and the other appearance
// properties, and an optional browse button (cmdButton, "..."). On top it adds numeric-only
// typing with a decimal symbol and a limit on decimals, formatting when the field is left,
// checks (mandatory, numeric range, minimum length) run on Enter and on leaving, reported by
// message box or by the ValidationError event, Enter to move to the next field, Esc to restore
// the text the field had when it was entered, and select-all on entry.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/core/Types.h"
#include "foundation/host/contract/UserControl.h"

#include <memory>

namespace KestControls {

class CommandButton;
class StdFont;
class TextBox;

class KESTCONTROLS_EXPORT KestTextBox final : public UserControl {
    Q_OBJECT
    Q_PROPERTY(bool GotFocus READ GotFocus)
    Q_PROPERTY(int32_t hwnd READ hwnd)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(bool FontBold READ FontBold WRITE FontBold)
    Q_PROPERTY(bool FontItalic READ FontItalic WRITE FontItalic)
    Q_PROPERTY(QString FontName READ FontName WRITE FontName)
    Q_PROPERTY(float FontSize READ FontSize WRITE FontSize)
    Q_PROPERTY(bool FontUnderline READ FontUnderline WRITE FontUnderline)
    Q_PROPERTY(uint32_t ForeColor READ ForeColor WRITE ForeColor)
    Q_PROPERTY(QString Text READ Text WRITE Text)
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> Font READ Font WRITE Font)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)
    Q_PROPERTY(bool Locked READ Locked WRITE Locked)
    Q_PROPERTY(int32_t Maxlength READ Maxlength WRITE Maxlength)
    Q_PROPERTY(QString PasswordChar READ PasswordChar WRITE PasswordChar)
    Q_PROPERTY(int16_t ScrollBars READ ScrollBars)
    Q_PROPERTY(bool MultiLine READ MultiLine)
    Q_PROPERTY(QString Tag READ Tag WRITE Tag)
    Q_PROPERTY(bool Numeric READ Numeric WRITE Numeric)
    Q_PROPERTY(bool VisibleErrors READ VisibleErrors WRITE VisibleErrors)
    Q_PROPERTY(bool Mandatory READ Mandatory WRITE Mandatory)
    Q_PROPERTY(bool AutoHighlight READ AutoHighlight WRITE AutoHighlight)
    Q_PROPERTY(bool AutoTab READ AutoTab WRITE AutoTab)
    Q_PROPERTY(bool AutoRestore READ AutoRestore WRITE AutoRestore)
    Q_PROPERTY(QString FormatString READ FormatString WRITE FormatString)
    Q_PROPERTY(int32_t MaxValue READ MaxValue WRITE MaxValue)
    Q_PROPERTY(int32_t MinValue READ MinValue WRITE MinValue)
    Q_PROPERTY(int32_t StringConversion READ StringConversion WRITE StringConversion)
    Q_PROPERTY(int16_t RequiredLength READ RequiredLength WRITE RequiredLength)
    Q_PROPERTY(KestControls::KestTextBoxAppearance Appearance READ Appearance WRITE Appearance)
    Q_PROPERTY(KestControls::KestTextBoxBorder BorderStyle READ BorderStyle WRITE BorderStyle)
    Q_PROPERTY(bool SuppressZero READ SuppressZero WRITE SuppressZero)
    Q_PROPERTY(bool AutoFormat READ AutoFormat WRITE AutoFormat)
    Q_PROPERTY(bool Button READ Button WRITE Button)
    Q_PROPERTY(int16_t DecimalPlaces READ DecimalPlaces WRITE DecimalPlaces)
    Q_PROPERTY(bool AutoTrim READ AutoTrim WRITE AutoTrim)
    Q_PROPERTY(QString DecimalSymbol READ DecimalSymbol WRITE DecimalSymbol)
    Q_PROPERTY(double Value READ Value)
    Q_PROPERTY(KestControls::KestTextBoxAlign Alignment READ Alignment WRITE Alignment)
    Q_PROPERTY(QString ToolTips READ ToolTips WRITE ToolTips)
    Q_PROPERTY(bool Validation READ Validation WRITE Validation)
    Q_PROPERTY(KestControls::KestTextBoxButtonAlign ButtonAlign READ ButtonAlign WRITE ButtonAlign)
    Q_PROPERTY(QString DialogCaption READ DialogCaption WRITE DialogCaption)
    Q_PROPERTY(int32_t SelLength READ SelLength WRITE SelLength)
    Q_PROPERTY(int32_t SelStart READ SelStart WRITE SelStart)
    Q_PROPERTY(QString SelText READ SelText WRITE SelText)

public:
    // The design size and the children's places, in twips.
    static constexpr float DesignWidth = 1470, DesignHeight = 330;
    static constexpr float TextBoxWidth = 1455, TextBoxHeight = 315;
    static constexpr float ButtonWidth = 255, ButtonHeight = 315;
    // The button stands this much lower than the text box, and is this much shorter.
    static constexpr float ButtonOffset = 20;

    // The background of a mandatory field (tool-tip background) and of any other.
    static constexpr OLE_COLOR MandatoryBackColor = 0x80000018;
    static constexpr OLE_COLOR NormalBackColor = 0x80000005;

    explicit KestTextBox(QWidget* parent = nullptr, Creation how = Creation::New);
    ~KestTextBox() override;

    // True from the moment the field receives the focus until it loses it.
    bool GotFocus() const;
    HWND hwnd() const;
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    bool FontBold() const;
    void FontBold(bool bold);
    bool FontItalic() const;
    void FontItalic(bool italic);
    QString FontName() const;
    void FontName(const QString& name);
    float FontSize() const;
    void FontSize(float points);
    bool FontUnderline() const;
    void FontUnderline(bool underline);
    OLE_COLOR ForeColor() const;
    void ForeColor(OLE_COLOR color);
    // Setting shows FormatText of the value.
    QString Text() const;
    void Text(const QString& text);
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);
    // Setting enables or disables the button too.
    bool Enabled() const;
    void Enabled(bool enabled);
    bool Locked() const;
    void Locked(bool locked);
    int32_t Maxlength() const;
    void Maxlength(int32_t length);
    QString PasswordChar() const;
    void PasswordChar(const QString& character);
    int16_t ScrollBars() const;
    bool MultiLine() const;
    QString Tag() const;
    void Tag(const QString& tag);
    // Setting re-formats the current text.
    bool Numeric() const;
    void Numeric(bool numeric);
    bool VisibleErrors() const;
    void VisibleErrors(bool visible);
    // Setting paints the background: tool-tip colour when mandatory, window colour otherwise.
    bool Mandatory() const;
    void Mandatory(bool mandatory);
    bool AutoHighlight() const;
    void AutoHighlight(bool on);
    bool AutoTab() const;
    void AutoTab(bool on);
    bool AutoRestore() const;
    void AutoRestore(bool on);
    QString FormatString() const;
    void FormatString(const QString& format);
    // MaxValue = MinValue = 0 means no range.
    int32_t MaxValue() const;
    void MaxValue(int32_t value);
    int32_t MinValue() const;
    void MinValue(int32_t value);
    // 1 upper case, 2 lower case, 3 proper case.
    int32_t StringConversion() const;
    void StringConversion(int32_t conversion);
    // 0 or -1: no minimum. Below -1 raises 380 at run time (the designer shows the error).
    int16_t RequiredLength() const;
    void RequiredLength(int16_t length);
    KestTextBoxAppearance Appearance() const;
    void Appearance(KestTextBoxAppearance appearance);
    KestTextBoxBorder BorderStyle() const;
    void BorderStyle(KestTextBoxBorder style);
    bool SuppressZero() const;
    void SuppressZero(bool on);
    bool AutoFormat() const;
    void AutoFormat(bool on);
    bool Button() const;
    void Button(bool shown);
    // -1: any number of decimals. Below -1 raises 380 at run time (the designer shows the error);
    // otherwise the current text is re-formatted.
    int16_t DecimalPlaces() const;
    void DecimalPlaces(int16_t places);
    bool AutoTrim() const;
    void AutoTrim(bool on);
    // At most one character is kept; setting re-formats the current text.
    QString DecimalSymbol() const;
    void DecimalSymbol(const QString& symbol);
    // The leading number of the trimmed text, read with DecimalSymbol as the decimal point.
    double Value() const;
    KestTextBoxAlign Alignment() const;
    void Alignment(KestTextBoxAlign alignment);
    // The tool tip of the text box and of the button.
    QString ToolTips() const;
    void ToolTips(const QString& text);
    bool Validation() const;
    void Validation(bool on);
    KestTextBoxButtonAlign ButtonAlign() const;
    void ButtonAlign(KestTextBoxButtonAlign align);
    QString DialogCaption() const;
    void DialogCaption(const QString& caption);
    int32_t SelLength() const;
    void SelLength(int32_t length);
    int32_t SelStart() const;
    void SelStart(int32_t start);
    QString SelText() const;
    void SelText(const QString& text);

    // Selects the whole text.
    Q_INVOKABLE void Highlight();
    // `dblValue` shown with `intDecPlace` decimals (none when 0 or less), rounded half away from
    // zero, with `strDecimalSymbol` as the decimal point. An empty symbol becomes "." and a
    // longer one is cut to its first character; the caller's variable receives the change.
    Q_INVOKABLE QString FixDecimalPlace(double& dblValue, int16_t& intDecPlace, QString& strDecimalSymbol);
    Q_INVOKABLE QString FixDecimalPlace(double& dblValue, int16_t& intDecPlace);

    // The text to show for `text` after leaving the field (trimmed, formatted, converted, fixed to
    // the decimals); `text` itself may change on the way.
    QString FormatText(QString& text) const;
    // The checks of a field being left or confirmed with Enter; true when it passes.
    bool ValidateField();
    // Places the text box and the button for the current size and ButtonAlign.
    void LayoutButton();

    TextBox& txtTextBox();
    CommandButton& cmdButton();

signals:
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);
    void Change();
    void Click();
    void DblClick();
    void KeyPress(int16_t& KeyAscii);
    void ValidationError(QString& strError);
    void CarrageReturn();
    void ButtonClick();

protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;

private:
    void txtTextBox_KeyPress(int16_t& keyAscii);
    void txtTextBox_GotFocus();
    void txtTextBox_LostFocus();

    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
