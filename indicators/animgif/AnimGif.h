// SPDX-License-Identifier: MIT
// AnimGif: plays an animated GIF file. The file is split into its frames when FileName is set
// (or at the first Show or Resize after a form is read); while the form runs, a child timer
// composes the frames in file order, in an endless loop, on a composition surface (the GIF's
// screen, its width rounded up to 32 pixels) and copies it to the control. Each frame is shown
// for its own delay plus Delay milliseconds; a frame with disposal 2 clears the composition to
// BackColor before it is drawn, and transparent frames are laid over it with a colour-keyed
// mask. In the designer the control shows the file's first frame and never animates.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/core/Types.h"
#include "foundation/host/contract/UserControl.h"

#include <QVariant>
#include <memory>

namespace KestControls {

class TimerControl;

class KESTCONTROLS_EXPORT AnimGif final : public UserControl {
    Q_OBJECT
    Q_PROPERTY(int32_t Delay READ Delay WRITE Delay)
    Q_PROPERTY(int32_t NumberofFrames READ NumberofFrames)
    Q_PROPERTY(int32_t CurrentFrame READ CurrentFrame)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(KestControls::AnimGifBorderStyle BorderStyle READ BorderStyle WRITE BorderStyle)
    Q_PROPERTY(int32_t hwnd READ hwnd)
    Q_PROPERTY(int32_t hdc READ hdc)
    Q_PROPERTY(QString FileName READ FileName WRITE FileName)

public:
    explicit AnimGif(QWidget* parent = nullptr, Creation how = Creation::New);
    ~AnimGif() override;

    // Milliseconds added to every frame's own delay: above 1000 becomes 1000, below 1 becomes 1.
    int32_t Delay() const;
    void Delay(int32_t value);
    // The index of the last frame (9 for a file of 10 frames). After a file that could not be
    // split whole, the index of the last frame decoded (-1 for none).
    int32_t NumberofFrames() const;
    // The frame the next tick paints.
    int32_t CurrentFrame() const;
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR value);
    AnimGifBorderStyle BorderStyle() const;
    void BorderStyle(AnimGifBorderStyle value);
    HWND hwnd() const;
    HDC hdc() const;
    // Setting a file that exists loads it; one that does not raises 380 ("Sorry, you must first
    // select an Animated Gif file to Load"); "" clears the picture.
    QString FileName() const;
    void FileName(const QString& value);

    Q_INVOKABLE void Refresh();
    // Paints frame Frame once (without starting the timer). 380 when FileName names no file.
    Q_INVOKABLE QVariant PaintGif(int32_t Frame);
    Q_INVOKABLE void StartAnim();
    Q_INVOKABLE void StopAnim();

    TimerControl& Timer1();

signals:
    void Click();
    void DblClick();
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void Resize();
    void Paint();

protected:
    void UserControl_Initialize() override;
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;
    void UserControl_Show() override;
    void UserControl_Paint() override;
    void UserControl_Terminate() override;
    void UserControl_Click() override;
    void UserControl_DblClick() override;
    void UserControl_MouseDown(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_MouseMove(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_MouseUp(int16_t button, int16_t shift, float x, float y) override;

private:
    void Timer1_Timer();

    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
