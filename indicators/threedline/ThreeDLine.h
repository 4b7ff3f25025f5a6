// SPDX-License-Identifier: MIT
// ThreeDLine: an etched separator, a dark line with a light line one pixel beside it, lying
// horizontally or vertically. It keeps itself two pixels thick across the line and at least
// Length twips long along it. It raises no events and takes no focus.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/host/contract/UserControl.h"

#include <memory>

namespace KestControls {

class Line;

class KESTCONTROLS_EXPORT ThreeDLine final : public UserControl {
    Q_OBJECT
    Q_PROPERTY(int32_t Length READ Length WRITE Length)
    Q_PROPERTY(KestControls::LineOrient Orientation READ Orientation WRITE Orientation)

public:
    explicit ThreeDLine(QWidget* parent = nullptr, Creation how = Creation::New);
    ~ThreeDLine() override;

    // Twips along the line.
    int32_t Length() const;
    void Length(int32_t twips);
    // LineHorizontal or LineVertical; any other value raises 380 and changes nothing.
    LineOrient Orientation() const;
    void Orientation(LineOrient orientation);

    // Lays the two lines out again.
    Q_INVOKABLE void Redraw();

    Line& darkLine() const;
    Line& lightLine() const;

protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
