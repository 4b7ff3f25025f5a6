// SPDX-License-Identifier: MIT
// The host's line: a straight line between two points of its container, in twips. It takes no
// mouse input; the widget covers the line's bounding box and lets everything under it show.
#pragma once

#include "foundation/host/children/IntrinsicControl.h"
#include "foundation/host/contract/HostTypes.h"

#include <memory>

namespace KestControls {

class KESTCONTROLS_EXPORT Line : public IntrinsicControl {
    Q_OBJECT
    Q_PROPERTY(float X1 READ X1 WRITE X1)
    Q_PROPERTY(float Y1 READ Y1 WRITE Y1)
    Q_PROPERTY(float X2 READ X2 WRITE X2)
    Q_PROPERTY(float Y2 READ Y2 WRITE Y2)
    Q_PROPERTY(uint32_t BorderColor READ BorderColor WRITE BorderColor)
    Q_PROPERTY(int16_t BorderWidth READ BorderWidth WRITE BorderWidth)
    Q_PROPERTY(int16_t BorderStyle READ BorderStyle WRITE BorderStyle)

public:
    // Border styles: 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot,
    // 6 inside solid.
    explicit Line(QWidget* parent = nullptr);
    ~Line() override;

    float X1() const;
    void X1(float twips);
    float Y1() const;
    void Y1(float twips);
    float X2() const;
    void X2(float twips);
    float Y2() const;
    void Y2(float twips);
    OLE_COLOR BorderColor() const;
    void BorderColor(OLE_COLOR color);
    // Pixels, 1 to 8192; anything else raises 380.
    int16_t BorderWidth() const;
    void BorderWidth(int16_t width);
    // 0 to 6; anything else raises 380.
    int16_t BorderStyle() const;
    void BorderStyle(int16_t style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
