// SPDX-License-Identifier: MIT
// The browse field that BrowseFile and BrowseFolder share: an edit field with a small drop-down
// button drawn at its right end. The field lays itself out from its font (one line high, a
// minimum width), draws the button raised or pressed (a triangle, or DropdownPicture drawn
// transparently), redraws it only when its state changes, opens the owner's dialog on a click
// or Alt+Down, and passes the text box's keys and mouse as its own events.
//
// A typed path is only text: nothing in the field opens or runs what is typed.
#pragma once

#include "foundation/host/contract/UserControl.h"

#include <memory>
#include <optional>

namespace KestControls {

class StdFont;
class StdPicture;
class TextBox;

class KESTCONTROLS_EXPORT BrowseField : public UserControl {
    Q_OBJECT
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)
    Q_PROPERTY(uint32_t ForeColor READ ForeColor WRITE ForeColor)
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> Font READ Font WRITE Font)
    Q_PROPERTY(QString Caption READ Caption WRITE Caption)
    Q_PROPERTY(bool Proper READ Proper WRITE Proper)
    Q_PROPERTY(bool Locked READ Locked WRITE Locked)
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE ToolTipText)
    Q_PROPERTY(int32_t SelLength READ SelLength WRITE SelLength)
    Q_PROPERTY(int32_t SelStart READ SelStart WRITE SelStart)
    Q_PROPERTY(QString SelText READ SelText WRITE SelText)
    Q_PROPERTY(
        std::shared_ptr<KestControls::StdPicture> DropdownPicture READ DropdownPicture WRITE DropdownPicture)
    Q_PROPERTY(uint32_t MaskColor READ MaskColor WRITE MaskColor)

public:
    static constexpr OLE_COLOR DefaultMaskColor = 0xC0C0C0;
    static constexpr int ButtonWidth = 15; // from the right edge to the button's left

    ~BrowseField() override;

    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    bool Enabled() const;
    void Enabled(bool enabled);
    OLE_COLOR ForeColor() const;
    void ForeColor(OLE_COLOR color);
    std::shared_ptr<StdFont> Font() const;
    // Nothing is ignored. The font is applied at once, and again whenever it reports a change.
    void Font(const std::shared_ptr<StdFont>& font);
    QString Caption() const;
    void Caption(const QString& caption);
    bool Proper() const;
    void Proper(bool proper);
    bool Locked() const;
    void Locked(bool locked);
    QString ToolTipText() const;
    void ToolTipText(const QString& text);
    int32_t SelLength() const;
    void SelLength(int32_t length);
    int32_t SelStart() const;
    void SelStart(int32_t start);
    QString SelText() const;
    void SelText(const QString& text);
    std::shared_ptr<StdPicture> DropdownPicture() const;
    void DropdownPicture(const std::shared_ptr<StdPicture>& picture);
    OLE_COLOR MaskColor() const;
    void MaskColor(OLE_COLOR color);

    Q_INVOKABLE void Refresh();
    // Draws the bitmap SrcBmp at (DestX, DestY) of DestDC, leaving out every pixel of the colour
    // TransColor (a COLORREF).
    Q_INVOKABLE void TransparentBlt(
        int32_t& DestDC, int32_t SrcBmp, int32_t DestX, int32_t DestY, int32_t TransColor);

    // The edit field.
    TextBox& textBox();
    // Whether the button is drawn pressed, and where it was drawn last (pixels).
    bool buttonPressed() const;
    QRect buttonRect() const;

signals:
    void Dropdown();
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyPress(int16_t& KeyAscii);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);

protected:
    // `textBoxName` names the edit field; the field is never narrower than `minimumWidth` pixels.
    BrowseField(QWidget* parent, const QString& textBoxName, int minimumWidth);

    // ---- For the two controls ----------------------------------------------------------------
    // A click on the control's own surface, and Alt+Down.
    virtual void buttonClicked() = 0;
    virtual void altDownPressed() = 0;
    // The user changed the text in the box.
    virtual void boxTextChanged(const QString& boxText) = 0;
    // Proper was set (after storing it).
    virtual void properChanged() = 0;

    // The box shows `text`; the caret stays where it was when the length did not change (a
    // converted path typed into the box).
    void writeBox(const QString& text);
    // Shared parts of persistence, in the controls' orders.
    void storeProper(bool proper);
    void applyFont();
    void drawDropButton(std::optional<bool> pressed = std::nullopt);

    void UserControl_Resize() override;
    void UserControl_Paint() override;
    void UserControl_Show() override;
    void UserControl_AmbientChanged(const QString& propertyName) override;
    void UserControl_MouseDown(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_MouseMove(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_MouseUp(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_Click() override;
    void UserControl_KeyDown(int16_t& keyCode, int16_t shift) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
