// SPDX-License-Identifier: MIT
// The host's shape: a rectangle, square, oval, circle or rounded rectangle or square drawn
// inside its area, with a border and an optional background and fill. A square or circle is
// centred in the area with the smaller of its sides. It takes no mouse input: what lies under
// it still gets the clicks, and outside the figure everything under it shows.
#pragma once

#include "foundation/host/children/IntrinsicControl.h"
#include "foundation/host/contract/HostTypes.h"

#include <memory>

namespace KestControls {

class KESTCONTROLS_EXPORT ShapeControl : public IntrinsicControl {
    Q_OBJECT
    Q_PROPERTY(int16_t Shape READ Shape WRITE Shape)
    Q_PROPERTY(int16_t BackStyle READ BackStyle WRITE BackStyle)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(uint32_t BorderColor READ BorderColor WRITE BorderColor)
    Q_PROPERTY(int16_t BorderStyle READ BorderStyle WRITE BorderStyle)
    Q_PROPERTY(int16_t BorderWidth READ BorderWidth WRITE BorderWidth)
    Q_PROPERTY(uint32_t FillColor READ FillColor WRITE FillColor)
    Q_PROPERTY(int16_t FillStyle READ FillStyle WRITE FillStyle)

public:
    // Shape.
    static constexpr int16_t vbShapeRectangle = 0, vbShapeSquare = 1, vbShapeOval = 2, vbShapeCircle = 3,
                             vbShapeRoundedRectangle = 4, vbShapeRoundedSquare = 5;
    // BackStyle.
    static constexpr int16_t vbTransparent = 0, vbOpaque = 1;
    // FillStyle: solid, transparent, then the hatches (horizontal, vertical, upward and
    // downward diagonal, cross, diagonal cross).
    static constexpr int16_t vbFSSolid = 0, vbFSTransparent = 1, vbDiagonalCross = 7;

    explicit ShapeControl(QWidget* parent = nullptr);
    ~ShapeControl() override;

    // 0 to 5; anything else raises 380. A rectangle by default.
    int16_t Shape() const;
    void Shape(int16_t shape);
    // 0 transparent (the default) or 1 opaque, filling the figure with BackColor; else 380.
    int16_t BackStyle() const;
    void BackStyle(int16_t style);
    // Window background by default.
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    // Window text by default.
    OLE_COLOR BorderColor() const;
    void BorderColor(OLE_COLOR color);
    // As a line's: 0 transparent, 1 solid (the default) to 6 inside solid; else 380.
    int16_t BorderStyle() const;
    void BorderStyle(int16_t style);
    // Pixels, 1 to 8192, inside the figure's outline; anything else raises 380.
    int16_t BorderWidth() const;
    void BorderWidth(int16_t width);
    // Black by default.
    OLE_COLOR FillColor() const;
    void FillColor(OLE_COLOR color);
    // 0 to 7, transparent (1) by default; anything else raises 380.
    int16_t FillStyle() const;
    void FillStyle(int16_t style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
