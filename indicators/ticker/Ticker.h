// SPDX-License-Identifier: MIT
// Ticker: short messages in one line, separated by a separator text, standing still from the
// left edge or scrolling leftwards in an endless loop. Each message has its own colour and value
// and is a hot spot (moving over it and clicking it raise events with its index); the left
// button drags the scrolling line sideways. In the designer it shows the product name. Each
// scroll step is drawn off-screen and copied to the control in one piece.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/core/Types.h"
#include "foundation/host/contract/UserControl.h"
#include "indicators/ticker/TickerData.h"

#include <QVariant>
#include <memory>
#include <span>
#include <vector>

namespace KestControls {

class StdFont;
class TimerControl;

class KESTCONTROLS_EXPORT Ticker final : public UserControl {
    Q_OBJECT
    Q_PROPERTY(KestControls::TickerBorderStyle BorderStyle READ BorderStyle WRITE BorderStyle)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(uint32_t ForeColor READ ForeColor WRITE ForeColor)
    Q_PROPERTY(int16_t Interval READ Interval WRITE Interval)
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> Font READ Font WRITE Font)
    Q_PROPERTY(int16_t Speed READ Speed WRITE Speed)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)
    Q_PROPERTY(QString Separator READ Separator WRITE Separator)
    Q_PROPERTY(bool Scroll READ Scroll WRITE Scroll)
    Q_PROPERTY(bool MousePan READ MousePan WRITE MousePan)

public:
    static constexpr int MaxHotSpots = 1024;
    // A message as drawn in the last paint: its index and its extent in pixels.
    struct HotSpot {
        int32_t index;
        int32_t left;
        int32_t right;
    };

    explicit Ticker(QWidget* parent = nullptr, Creation how = Creation::New);
    ~Ticker() override;

    TickerBorderStyle BorderStyle() const;
    void BorderStyle(TickerBorderStyle value);
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR value);
    OLE_COLOR ForeColor() const;
    void ForeColor(OLE_COLOR value);
    int16_t Interval() const;
    void Interval(int16_t value);
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& value);
    // Pixels per tick; 0 or less is ignored.
    int16_t Speed() const;
    void Speed(int16_t value);
    // Kept and saved; it changes nothing else.
    bool Enabled() const;
    void Enabled(bool value);
    QString Separator() const;
    void Separator(const QString& value);
    // Not saved.
    bool Scroll() const;
    void Scroll(bool value);
    bool MousePan() const;
    void MousePan(bool value);

    // Indexed by a 16- or 32-bit position (1-based) or a key string; any other index, or one
    // that names no message, reads as empty (0 for ItemColor) and sets nothing.
    Q_INVOKABLE QVariant ItemData(const QVariant& Index) const;
    Q_INVOKABLE void ItemData(const QVariant& Index, const QVariant& value);
    Q_INVOKABLE int32_t ItemColor(const QVariant& Index) const;
    Q_INVOKABLE void ItemColor(const QVariant& Index, int32_t value);
    Q_INVOKABLE QString List(const QVariant& Index) const;
    Q_INVOKABLE void List(const QVariant& Index, const QString& value);

    Q_INVOKABLE void Refresh();
    // Pauses or resumes a scrolling line.
    Q_INVOKABLE QVariant ToggleScroll();
    Q_INVOKABLE void AddItem(const QString& Text, const QString& Key = QString(), int32_t Index = 0);
    // The first 1-based position whose text matches without regard to case, 0 for none, -1 for
    // an empty list.
    Q_INVOKABLE int32_t FindItem(const QString& Text) const;
    Q_INVOKABLE bool FindKey(const QString& Key) const;
    Q_INVOKABLE void RemoveItem(const QVariant& Index);
    Q_INVOKABLE int32_t ListCount() const;
    Q_INVOKABLE void Clear();

    // ---- For tests and tools ------------------------------------------------------------------
    TimerControl& tmrScroll();
    // The message at a 1-based position, or nullptr.
    const TickerData* itemAt(int32_t position) const;
    QString separatorText() const;
    int32_t separatorWidth() const;
    int32_t lineWidth() const;
    int32_t scrollOffset() const;
    const std::vector<HotSpot>& hotSpots() const;
    // The message index at (x, y) in pixels as the last paint drew it, -1 for none.
    int32_t hitTest(float x, float y) const;
    // Places messages one after another: each starts where the last ended, and all but the last
    // are followed by the separator. Returns the line width.
    static int32_t layOutLine(std::span<TickerData* const> messages, int32_t separatorWidth);
    // The separator as drawn: padded with a blank each side when it has other characters, as it
    // is when it has only blanks, one blank when empty.
    static QString separatorTextFor(const QString& separator);

signals:
    void HotSpotClick(int32_t Index);
    void HotSpotMove(int32_t Index);
    void MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void Click();
    void DblClick();

protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;
    void UserControl_Paint() override;
    void UserControl_Terminate() override;
    void UserControl_MouseDown(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_MouseMove(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_MouseUp(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_Click() override;
    void UserControl_DblClick() override;

private:
    void tmrScroll_Timer();
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
