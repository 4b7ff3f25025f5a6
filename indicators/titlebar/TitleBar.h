// SPDX-License-Identifier: MIT
// TitleBar: a coloured bar like a window caption, with a caption label, an optional icon at the
// left or the right and an optional cancel mark at the right end that raises Cancel when
// clicked. It is laid out from host children only and takes no focus.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/host/contract/UserControl.h"

#include <memory>

namespace KestControls {

class Image;
class Label;
class PictureBox;
class StdFont;
class StdPicture;

class KESTCONTROLS_EXPORT TitleBar final : public UserControl {
    Q_OBJECT
    Q_PROPERTY(int32_t hwnd READ hwnd)
    Q_PROPERTY(QString Caption READ Caption WRITE Caption)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(KestControls::CaptionAlignENUM AlignCaption READ AlignCaption WRITE AlignCaption)
    Q_PROPERTY(KestControls::AlignIconENUM AlignIcon READ AlignIcon WRITE AlignIcon)
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> Font READ Font WRITE Font)
    Q_PROPERTY(bool CancelButton READ CancelButton WRITE CancelButton)
    Q_PROPERTY(std::shared_ptr<KestControls::StdPicture> TitleBarIcon READ TitleBarIcon WRITE TitleBarIcon)
    Q_PROPERTY(KestControls::TitleBarBorderStyleENUM BorderStyle READ BorderStyle WRITE BorderStyle)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)
    Q_PROPERTY(uint32_t ForeColor READ ForeColor WRITE ForeColor)

public:
    explicit TitleBar(QWidget* parent = nullptr, Creation how = Creation::New);
    ~TitleBar() override;

    int32_t hwnd() const;
    QString Caption() const;
    void Caption(const QString& caption);
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    CaptionAlignENUM AlignCaption() const;
    void AlignCaption(CaptionAlignENUM align);
    AlignIconENUM AlignIcon() const;
    void AlignIcon(AlignIconENUM align);
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);
    bool CancelButton() const;
    void CancelButton(bool cancelButton);
    std::shared_ptr<StdPicture> TitleBarIcon() const;
    void TitleBarIcon(const std::shared_ptr<StdPicture>& icon);
    TitleBarBorderStyleENUM BorderStyle() const;
    void BorderStyle(TitleBarBorderStyleENUM style);
    bool Enabled() const;
    void Enabled(bool enabled);
    OLE_COLOR ForeColor() const;
    void ForeColor(OLE_COLOR color);

    PictureBox& picTitleBar() const;
    Label& lblTitle() const;
    Image& imgIcon() const;
    Image& imgCancel() const;

signals:
    void Cancel();
    void Click();
    void DblClick();
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);

protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;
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
