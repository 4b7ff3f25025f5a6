// SPDX-License-Identifier: MIT
// KestProgressBar: an owner-drawn progress bar. The bar grows from the left (wider than tall) or
// from the bottom, over a background colour or picture, with an optional bar picture, 8-pixel
// segments, text in two colours (over the background and over the bar) and a flat, thin 3D or
// 3D border. Every frame is composed in a memory surface and copied to the control at once;
// the Draw event lets a handler paint the frame itself.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/core/Types.h"
#include "foundation/host/contract/UserControl.h"

#include <memory>

namespace KestControls {

class StdFont;
class StdPicture;
class PictureBox;

class KESTCONTROLS_EXPORT KestProgressBar final : public UserControl {
    Q_OBJECT
    Q_PROPERTY(KestControls::EVPRGAppearanceConstants Appearance READ Appearance WRITE Appearance)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(
        KestControls::EVPRGPictureModeConstants BackPictureMode READ BackPictureMode WRITE BackPictureMode)
    Q_PROPERTY(uint32_t BarColor READ BarColor WRITE BarColor)
    Q_PROPERTY(uint32_t BarForeColor READ BarForeColor WRITE BarForeColor)
    Q_PROPERTY(std::shared_ptr<KestControls::StdPicture> BarPicture READ BarPicture WRITE BarPicture)
    Q_PROPERTY(
        KestControls::EVPRGPictureModeConstants BarPictureMode READ BarPictureMode WRITE BarPictureMode)
    Q_PROPERTY(KestControls::EVPRGBorderStyleConstants BorderStyle READ BorderStyle WRITE BorderStyle)
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> Font READ Font WRITE Font)
    Q_PROPERTY(uint32_t ForeColor READ ForeColor WRITE ForeColor)
    Q_PROPERTY(int32_t Max READ Max WRITE Max)
    Q_PROPERTY(int32_t Min READ Min WRITE Min)
    Q_PROPERTY(double Percent READ Percent)
    Q_PROPERTY(std::shared_ptr<KestControls::StdPicture> Picture READ Picture WRITE Picture)
    Q_PROPERTY(bool Segments READ Segments WRITE Segments)
    Q_PROPERTY(bool ShowText READ ShowText WRITE ShowText)
    Q_PROPERTY(QString Text READ Text WRITE Text)
    Q_PROPERTY(KestControls::EVPRGHorizontalTextAlignConstants TextAlignX READ TextAlignX WRITE TextAlignX)
    Q_PROPERTY(KestControls::EVPRGVerticalTextAlignConstants TextAlignY READ TextAlignY WRITE TextAlignY)
    Q_PROPERTY(int32_t Value READ Value WRITE Value)
    Q_PROPERTY(bool XpStyle READ XpStyle WRITE XpStyle)

public:
    explicit KestProgressBar(QWidget* parent = nullptr, Creation how = Creation::New);
    ~KestProgressBar() override;

    EVPRGAppearanceConstants Appearance() const;
    void Appearance(EVPRGAppearanceConstants value);
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR value);
    EVPRGPictureModeConstants BackPictureMode() const;
    void BackPictureMode(EVPRGPictureModeConstants value);
    OLE_COLOR BarColor() const;
    void BarColor(OLE_COLOR value);
    OLE_COLOR BarForeColor() const;
    void BarForeColor(OLE_COLOR value);
    std::shared_ptr<StdPicture> BarPicture() const;
    void BarPicture(const std::shared_ptr<StdPicture>& value);
    EVPRGPictureModeConstants BarPictureMode() const;
    void BarPictureMode(EVPRGPictureModeConstants value);
    EVPRGBorderStyleConstants BorderStyle() const;
    void BorderStyle(EVPRGBorderStyleConstants value);
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& value);
    OLE_COLOR ForeColor() const;
    void ForeColor(OLE_COLOR value);
    int32_t Max() const;
    void Max(int32_t value);
    int32_t Min() const;
    void Min(int32_t value);
    // (Value - Min) / (Max - Min) clamped to 0..1, times 100. Error 11 when Max equals Min
    // (6 when Value equals Min as well).
    double Percent() const;
    std::shared_ptr<StdPicture> Picture() const;
    void Picture(const std::shared_ptr<StdPicture>& value);
    bool Segments() const;
    void Segments(bool value);
    bool ShowText() const;
    void ShowText(bool value);
    QString Text() const;
    void Text(const QString& value);
    EVPRGHorizontalTextAlignConstants TextAlignX() const;
    void TextAlignX(EVPRGHorizontalTextAlignConstants value);
    EVPRGVerticalTextAlignConstants TextAlignY() const;
    void TextAlignY(EVPRGVerticalTextAlignConstants value);
    int32_t Value() const;
    void Value(int32_t value);
    bool XpStyle() const;
    void XpStyle(bool value);

    // Lightens, darkens or (de)saturates the bar picture as shown, starting each time from the
    // picture as it was assigned. Shows at the next repaint.
    Q_INVOKABLE void ModifyBarPicture(double fLuminance = 1.0, double fSaturation = 1.0);
    Q_INVOKABLE void ModifyPicture(double fLuminance = 1.0, double fSaturation = 1.0);
    // Repaints, then refreshes the host surface.
    Q_INVOKABLE void Refresh();

    // The hidden picture boxes holding the background and bar pictures.
    PictureBox& picBack();
    PictureBox& picBar();

signals:
    // Raised before anything is drawn. A handler that sets bDoDefault to false replaces the
    // control's own drawing with whatever it drew on hdc.
    void Draw(int32_t hdc, int32_t lLeft, int32_t lTop, int32_t lWidth, int32_t lHeight, bool& bDoDefault);

protected:
    void UserControl_Initialize() override;
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;
    void UserControl_Paint() override;
    void UserControl_Terminate() override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
