// SPDX-License-Identifier: MIT
// CpuUsageControl: the processor load of the whole machine, sampled twice a second while
// monitoring is on, shown as a column gauge with a percentage label beside a scrolling history
// graph (one pixel column per sample) over a grid. The load comes from the processor-counters
// service: idle time summed over the processors against elapsed time.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/core/Types.h"
#include "foundation/host/contract/UserControl.h"

#include <memory>
#include <vector>

namespace KestControls {

class Frame;
class Label;
class PictureBox;
class StdFont;
class StdPicture;
class TimerControl;

class KESTCONTROLS_EXPORT CpuUsageControl final : public UserControl {
    Q_OBJECT
    Q_PROPERTY(QString SystemName READ SystemName)
    Q_PROPERTY(int16_t PercentUsed READ PercentUsed)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(uint32_t ForeColor READ ForeColor WRITE ForeColor)
    Q_PROPERTY(uint32_t BarColor READ BarColor WRITE BarColor)
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> Font READ Font WRITE Font)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)
    Q_PROPERTY(int16_t MousePointer READ MousePointer WRITE MousePointer)
    Q_PROPERTY(std::shared_ptr<KestControls::StdPicture> MouseIcon READ MouseIcon WRITE MouseIcon)
    Q_PROPERTY(bool Actived READ Actived)
    Q_PROPERTY(KestControls::CPUBorderStyle BorderStyle READ BorderStyle WRITE BorderStyle)

public:
    explicit CpuUsageControl(QWidget* parent = nullptr, Creation how = Creation::New);
    ~CpuUsageControl() override;

    // The host's about box for the monitor.
    Q_INVOKABLE void AboutBox();
    // "Windows NT": the load is computed from idle-time counters, as on that family.
    QString SystemName() const;
    Q_INVOKABLE void StartMonitor();
    Q_INVOKABLE void StopMonitor();
    // The last sample in percent, or -1 after a failed sample.
    int16_t PercentUsed() const;
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR value);
    OLE_COLOR ForeColor() const;
    void ForeColor(OLE_COLOR value);
    OLE_COLOR BarColor() const;
    void BarColor(OLE_COLOR value);
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& value);
    bool Enabled() const;
    void Enabled(bool value);
    int16_t MousePointer() const;
    void MousePointer(int16_t value);
    std::shared_ptr<StdPicture> MouseIcon() const;
    void MouseIcon(const std::shared_ptr<StdPicture>& value);
    // True while monitoring is on.
    bool Actived() const;
    CPUBorderStyle BorderStyle() const;
    void BorderStyle(CPUBorderStyle value);

    // The children, as the control's code names them.
    Frame& fraUsage();
    PictureBox& picUsage();
    Label& lblCpuUsage();
    Frame& fraCPUHistory();
    PictureBox& picGraph();
    TimerControl& tmrRefresh();
    // The history as drawn: one height in pixels per column of picGraph, and one more.
    const std::vector<int32_t>& history() const;

    // The load in percent for a change of the counters (100-ns units), with the arithmetic of
    // fixed-point numbers of four decimal places: r = dIdle / dTime, load = 100 - 100 r /
    // processors + 0.5, rounded down. Kept within 0..100.
    static int32_t loadFor(int64_t dIdle, int64_t dTime, int32_t processors);

signals:
    void Change();
    void Click();
    void DblClick();
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void Started();
    void Stopped();

protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;
    void UserControl_Show() override;
    void UserControl_Terminate() override;

private:
    void tmrRefresh_Timer();
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
