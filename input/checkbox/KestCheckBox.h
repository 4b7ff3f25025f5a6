// SPDX-License-Identifier: MIT
// KestCheckBox: an owner-drawn check box. A 16 x 16 glyph in one of three styles (square,
// diamond, round), with its own pictures for checked and unchecked in a normal, a hot (mouse
// over) and a pressed look, followed by its caption; the control sizes itself to the caption.
// A release of the mouse over the control toggles it and raises Click; so does Space while it
// has the focus, which it shows with a dotted rectangle round the caption.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/host/contract/HostTypes.h"
#include "foundation/host/contract/UserControl.h"

#include <memory>

namespace KestControls {

class Label;
class StdFont;
class StdPicture;
class TimerControl;

class KESTCONTROLS_EXPORT KestCheckBox final : public UserControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE Caption)
    Q_PROPERTY(uint32_t CaptionForeColor READ CaptionForeColor WRITE CaptionForeColor)
    Q_PROPERTY(uint32_t CaptionBackColor READ CaptionBackColor WRITE CaptionBackColor)
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> Font READ Font WRITE Font)
    Q_PROPERTY(KestControls::Value Value READ Value WRITE Value)
    Q_PROPERTY(KestControls::KestCheckBoxStyles CheckStyle READ CheckStyle WRITE CheckStyle)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)

public:
    explicit KestCheckBox(QWidget* parent = nullptr, Creation how = Creation::New);
    ~KestCheckBox() override;

    QString Caption() const;
    void Caption(const QString& caption);
    OLE_COLOR CaptionForeColor() const;
    void CaptionForeColor(OLE_COLOR color);
    OLE_COLOR CaptionBackColor() const;
    void CaptionBackColor(OLE_COLOR color);
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);
    // Any number other than 0 counts as checked; painting stores it as 1.
    KestControls::Value Value() const;
    void Value(KestControls::Value value);
    // Outside the three styles: error 326 (no such glyph resources); style and glyphs stay.
    KestCheckBoxStyles CheckStyle() const;
    void CheckStyle(KestCheckBoxStyles style);
    bool Enabled() const;
    void Enabled(bool enabled);

    Label& lblCaption() const;
    TimerControl& tmrMouseOver() const;
    // Checked normal, hot, pressed, then unchecked normal, hot, pressed.
    std::shared_ptr<StdPicture> glyph(int index) const;
    bool MouseIsOver() const;

signals:
    void Click();

protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;
    void UserControl_Show() override;
    void UserControl_Paint() override;
    void UserControl_MouseDown(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_MouseMove(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_MouseUp(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_DblClick() override;
    void UserControl_KeyDown(int16_t& keyCode, int16_t shift) override;
    void UserControl_KeyUp(int16_t& keyCode, int16_t shift) override;
    void UserControl_GotFocus() override;
    void UserControl_LostFocus() override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
