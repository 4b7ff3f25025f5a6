// SPDX-License-Identifier: MIT
// Banner: a header panel with a bold caption, a word-wrapped text below it and an icon at the
// right, framed by a single line or underlined by a double base line. It keeps the height of its
// panel and takes no focus.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/host/contract/UserControl.h"

#include <memory>

namespace KestControls {

class Label;
class Line;
class PictureBox;
class StdFont;
class StdPicture;

class KESTCONTROLS_EXPORT Banner final : public UserControl {
    Q_OBJECT
    Q_PROPERTY(int32_t hwnd READ hwnd)
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> CaptionFont READ CaptionFont WRITE CaptionFont)
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> TextFont READ TextFont WRITE TextFont)
    Q_PROPERTY(QString Caption READ Caption WRITE Caption)
    Q_PROPERTY(QString Text READ Text WRITE Text)
    Q_PROPERTY(std::shared_ptr<KestControls::StdPicture> Icon READ Icon WRITE Icon)
    Q_PROPERTY(KestControls::BorderStyleENUM Border READ Border WRITE Border)
    Q_PROPERTY(uint32_t BackColour READ BackColour WRITE BackColour)
    Q_PROPERTY(uint32_t ForeColour READ ForeColour WRITE ForeColour)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)

public:
    // The default text of a new banner.
    static const QString DefaultText;

    explicit Banner(QWidget* parent = nullptr, Creation how = Creation::New);
    ~Banner() override;

    int32_t hwnd() const;
    std::shared_ptr<StdFont> CaptionFont() const;
    void CaptionFont(const std::shared_ptr<StdFont>& font);
    std::shared_ptr<StdFont> TextFont() const;
    void TextFont(const std::shared_ptr<StdFont>& font);
    QString Caption() const;
    void Caption(const QString& caption);
    QString Text() const;
    void Text(const QString& text);
    std::shared_ptr<StdPicture> Icon() const;
    void Icon(const std::shared_ptr<StdPicture>& icon);
    // No Border, Fixed Single (a frame around the panel) or Base Line (a dark and a light line
    // at its bottom).
    BorderStyleENUM Border() const;
    void Border(BorderStyleENUM border);
    OLE_COLOR BackColour() const;
    void BackColour(OLE_COLOR colour);
    OLE_COLOR ForeColour() const;
    void ForeColour(OLE_COLOR colour);
    bool Enabled() const;
    void Enabled(bool enabled);

    PictureBox& picBanner() const;
    PictureBox& picIcon() const;
    Line& lnLower() const;
    Line& lnLower2() const;
    Label& lblText() const;
    Label& lblCaption() const;

signals:
    void Click();
    void DblClick();
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);

protected:
    void UserControl_Initialize() override;
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;
    void UserControl_Terminate() override;
    void UserControl_Click() override;
    void UserControl_DblClick() override;
    void UserControl_MouseDown(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_MouseMove(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_MouseUp(int16_t button, int16_t shift, float x, float y) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
