// SPDX-License-Identifier: MIT
// Splitter: divides an area between two other controls of its container, named by Panel1 and
// Panel2, with a bar that is dragged to move the split. The control covers the area the panels
// share but shows only its bar; it places and sizes the panels (the first above or left of the
// bar) whenever the bar, its own size or a setting changes. The split is kept as a ratio, so it
// survives resizing; all its lengths are in pixels. Esc during a drag puts the bar back.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/host/contract/HostTypes.h"
#include "foundation/host/contract/UserControl.h"

#include <memory>

namespace KestControls {

class PictureBox;

class KESTCONTROLS_EXPORT Splitter final : public UserControl {
    Q_OBJECT
    Q_PROPERTY(KestControls::SplitterAppearanceConstants Appearance READ Appearance WRITE Appearance)
    Q_PROPERTY(KestControls::SplitterBorderConstants BorderStyle READ BorderStyle WRITE BorderStyle)
    Q_PROPERTY(uint32_t SplitterColor READ SplitterColor WRITE SplitterColor)
    Q_PROPERTY(KestControls::SplitterOrientationConstants Orientation READ Orientation WRITE Orientation)
    Q_PROPERTY(int16_t SplitterSize READ SplitterSize WRITE SplitterSize)
    Q_PROPERTY(float SplitterRatio READ SplitterRatio WRITE SplitterRatio)
    Q_PROPERTY(QString Panel1 READ Panel1 WRITE Panel1)
    Q_PROPERTY(QString Panel2 READ Panel2 WRITE Panel2)
    Q_PROPERTY(int32_t MinSize1 READ MinSize1 WRITE MinSize1)
    Q_PROPERTY(int32_t MinSize2 READ MinSize2 WRITE MinSize2)
    Q_PROPERTY(int32_t MinSizeAux READ MinSizeAux WRITE MinSizeAux)
    Q_PROPERTY(bool ShowWhileDragging READ ShowWhileDragging WRITE ShowWhileDragging)
    Q_PROPERTY(KestControls::SplitterAppearanceConstants SplitterAppearance READ SplitterAppearance WRITE
            SplitterAppearance)
    Q_PROPERTY(KestControls::SplitterBorderConstants SplitterBorder READ SplitterBorder WRITE SplitterBorder)

public:
    explicit Splitter(QWidget* parent = nullptr, Creation how = Creation::New);
    ~Splitter() override;

    // The control's own look; stored and saved (the control shows only its bar).
    SplitterAppearanceConstants Appearance() const;
    void Appearance(SplitterAppearanceConstants appearance);
    SplitterBorderConstants BorderStyle() const;
    void BorderStyle(SplitterBorderConstants border);
    OLE_COLOR SplitterColor() const;
    void SplitterColor(OLE_COLOR color);
    SplitterOrientationConstants Orientation() const;
    void Orientation(SplitterOrientationConstants orientation);
    // The bar's thickness; 0 or less is ignored.
    int16_t SplitterSize() const;
    void SplitterSize(int16_t size);
    // The bar's centre as a fraction of the length; outside 0 to 1 is ignored.
    float SplitterRatio() const;
    void SplitterRatio(float ratio);
    // Names of two controls on the same container (without regard to case); "" is none.
    QString Panel1() const;
    void Panel1(const QString& name);
    QString Panel2() const;
    void Panel2(const QString& name);
    // Least lengths of the panels and across the split; a negative value is ignored.
    int32_t MinSize1() const;
    void MinSize1(int32_t size);
    int32_t MinSize2() const;
    void MinSize2(int32_t size);
    int32_t MinSizeAux() const;
    void MinSizeAux(int32_t size);
    bool ShowWhileDragging() const;
    void ShowWhileDragging(bool show);
    // The bar's appearance while it is dragged.
    SplitterAppearanceConstants SplitterAppearance() const;
    void SplitterAppearance(SplitterAppearanceConstants appearance);
    SplitterBorderConstants SplitterBorder() const;
    void SplitterBorder(SplitterBorderConstants border);

    PictureBox& picSplitter() const;
    bool Dragging() const;
    bool LayoutEnabled() const;
    int32_t MinTotalSize() const;
    int32_t CrossSize() const;

signals:
    void Resize();

protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;
    void UserControl_Show() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
