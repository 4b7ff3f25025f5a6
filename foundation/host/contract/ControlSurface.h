// SPDX-License-Identifier: MIT
// The host surface of a control or picture box: the window (hWnd), its drawing surface (hDC)
// and the members a control's code reaches as its own surface's (BackColor, Font, ScaleWidth,
// Refresh, Cls, ...). Every surface is backed by a persistent image sized to the client area;
// drawing on hDC at any moment lands in that image and schedules an update, and the widget's
// paintEvent only copies the image to the screen.
#pragma once

#include "foundation/core/Types.h"
#include "foundation/gdi/WindowTarget.h"
#include "foundation/host/contract/HostTypes.h"
#include "kestcontrols_export.h"

#include <QString>
#include <functional>
#include <memory>

class QImage;
class QPainter;
class QPointF;
class QRect;
class QWidget;

namespace KestControls {

class StdFont;
class StdPicture;

class KESTCONTROLS_EXPORT ControlSurface final : public gdi::WindowTarget {
public:
    // Scale modes.
    static constexpr int16_t vbUser = 0, vbTwips = 1, vbPoints = 2, vbPixels = 3, vbCharacters = 4,
                             vbInches = 5, vbMillimeters = 6, vbCentimeters = 7, vbHimetric = 8,
                             vbContainerPosition = 9, vbContainerSize = 10;
    static constexpr OLE_COLOR DefaultBackColor = 0x8000000F; // button face
    static constexpr OLE_COLOR DefaultForeColor = 0x80000012; // button text

    // `borderStyle` 0 (none) or 1 (fixed single) is the owner's default border.
    explicit ControlSurface(QWidget* widget, int16_t borderStyle = 0);
    ~ControlSurface() override;
    ControlSurface(const ControlSurface&) = delete;
    ControlSurface& operator=(const ControlSurface&) = delete;

    HWND hWnd() const;
    // The window's surface, kept for the surface's whole life.
    HDC hDC() const;

    // The whole extent in twips; setting resizes the widget.
    float Width() const;
    void Width(float twips);
    float Height() const;
    void Height(float twips);

    // The client area in ScaleMode units; setting either switches to a user scale (0 raises 380).
    int16_t ScaleMode() const;
    void ScaleMode(int16_t mode);
    float ScaleWidth() const;
    void ScaleWidth(float width);
    float ScaleHeight() const;
    void ScaleHeight(float height);
    // Converts a width or height between scale modes; -1 for `toScale` is this ScaleMode.
    float ScaleX(float width, int16_t fromScale = vbHimetric, int16_t toScale = -1) const;
    float ScaleY(float height, int16_t fromScale = vbHimetric, int16_t toScale = -1) const;

    // Setting BackColor erases the surface (Cls).
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    OLE_COLOR ForeColor() const;
    void ForeColor(OLE_COLOR color);
    // Selected into hDC, and reselected when the font object changes.
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);
    // The background picture, drawn at the top left whenever the surface is erased.
    std::shared_ptr<StdPicture> Picture() const;
    void Picture(const std::shared_ptr<StdPicture>& picture);
    // 0 none, 1 fixed single (with Appearance 1 a 3D sunken edge of 2 pixels, 0 a flat line).
    int16_t BorderStyle() const;
    void BorderStyle(int16_t style);
    int16_t Appearance() const;
    void Appearance(int16_t appearance);
    bool Enabled() const;
    void Enabled(bool enabled);
    // 0 to 15 and 99 (MouseIcon); others raise 380.
    int16_t MousePointer() const;
    void MousePointer(int16_t pointer);
    std::shared_ptr<StdPicture> MouseIcon() const;
    void MouseIcon(const std::shared_ptr<StdPicture>& icon);
    // With AutoRedraw false the owner's Paint is raised (after erasing) whenever the surface
    // must be redrawn; with it true the image alone is what shows.
    bool AutoRedraw() const;
    void AutoRedraw(bool autoRedraw);

    void Refresh();
    // Refills the image with BackColor and Picture.
    void Cls();
    // The text's extent with Font, in ScaleMode units (lines separated by line breaks).
    float TextWidth(const QString& text) const;
    float TextHeight(const QString& text) const;
    void SetFocus();

    // ---- For the host's widgets --------------------------------------------------------------
    QWidget* widget() const;
    // The persistent image, sized to the client area.
    const QImage& image();
    // The client area in widget coordinates (inside the border).
    QRect clientRect() const;
    // Makes the image fit the client area (hidden widgets get no resize events). True when the
    // size changed.
    bool syncImageSize();
    // The owner's Paint; Refresh and raisePaint call it when AutoRedraw is false.
    void setPaintHandler(std::function<void()> handler);
    // Erases and raises Paint when AutoRedraw is false, then schedules an update.
    void raisePaint();
    // Copies the image and draws the border: all a paintEvent does.
    void paint(QPainter& painter);
    // A position in widget pixels as ScaleMode units of the client area.
    QPointF toScaleUnits(const QPointF& widgetPosition) const;

    // gdi::WindowTarget
    QImage* targetImage() override;
    void targetChanged(const QRect& area) override;
    QWidget* targetWidget() override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
