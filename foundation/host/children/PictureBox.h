// SPDX-License-Identifier: MIT
// The host's picture box: a child window with its own surface. Its Picture is kept apart from
// its image: assigning Picture, or Cls, refills the image from the picture, while drawing on hDC
// changes only the image. With AutoSize the box takes the picture's size (its client area is
// the picture), hidden or not.
#pragma once

#include "foundation/core/Types.h"
#include "foundation/host/children/IntrinsicControl.h"
#include "foundation/host/contract/HostTypes.h"

#include <memory>

namespace KestControls {

class ControlSurface;
class StdFont;
class StdPicture;

class KESTCONTROLS_EXPORT PictureBox : public IntrinsicControl {
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE AutoSize)
    Q_PROPERTY(bool AutoRedraw READ AutoRedraw WRITE AutoRedraw)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(uint32_t ForeColor READ ForeColor WRITE ForeColor)
    Q_PROPERTY(int16_t BorderStyle READ BorderStyle WRITE BorderStyle)
    Q_PROPERTY(int16_t Appearance READ Appearance WRITE Appearance)
    Q_PROPERTY(int16_t ScaleMode READ ScaleMode WRITE ScaleMode)
    Q_PROPERTY(float ScaleWidth READ ScaleWidth WRITE ScaleWidth)
    Q_PROPERTY(float ScaleHeight READ ScaleHeight WRITE ScaleHeight)
    Q_PROPERTY(int16_t MousePointer READ MousePointer WRITE MousePointer)
    Q_PROPERTY(int32_t hDC READ hDC)
    Q_PROPERTY(int32_t hWnd READ hWnd)

public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    bool AutoSize() const;
    void AutoSize(bool autoSize);
    bool AutoRedraw() const;
    void AutoRedraw(bool autoRedraw);
    std::shared_ptr<StdPicture> Picture() const;
    void Picture(const std::shared_ptr<StdPicture>& picture);
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    OLE_COLOR ForeColor() const;
    void ForeColor(OLE_COLOR color);
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);
    // 1 (fixed single) and 3D appearance by default, as the host places a new picture box.
    int16_t BorderStyle() const;
    void BorderStyle(int16_t style);
    int16_t Appearance() const;
    void Appearance(int16_t appearance);
    int16_t ScaleMode() const;
    void ScaleMode(int16_t mode);
    float ScaleWidth() const;
    void ScaleWidth(float width);
    float ScaleHeight() const;
    void ScaleHeight(float height);
    int16_t MousePointer() const;
    void MousePointer(int16_t pointer);
    HDC hDC() const;
    HWND hWnd() const;

    void Cls();
    void Refresh();
    float TextWidth(const QString& text) const;
    float TextHeight(const QString& text) const;
    void SetFocus();

    // Everything else a surface has (ScaleX, MouseIcon, the image).
    ControlSurface& Surface();
    const ControlSurface& Surface() const;

signals:
    void Click();
    void DblClick();
    void MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void Paint();
    void Resize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
