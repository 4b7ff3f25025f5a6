// SPDX-License-Identifier: MIT
#include "indicators/cpuusage/CpuUsageControl.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/Frame.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/PictureBox.h"
#include "foundation/host/children/TimerControl.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/ExtenderObject.h"
#include "foundation/host/contract/HostInput.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/messagebox/MessageBoxService.h"
#include "foundation/host/services/processorcounters/ProcessorCountersService.h"

#include "ProductInfo.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace KestControls {

using namespace gdi;

namespace {

constexpr OLE_COLOR kDefaultBarColor = 0x808080;
constexpr OLE_COLOR kDefaultBackColor = 0x000000;
constexpr OLE_COLOR kDefaultForeColor = 0x00FF00;
constexpr int32_t kFailed = -1;
constexpr int64_t kScale = 10'000; // four decimal places

__extension__ typedef __int128 Int128;

COLORREF translated(OLE_COLOR color)
{
    COLORREF rgb = 0;
    return OleTranslateColor(color, &rgb) ? rgb : 0;
}

// num / den rounded to the nearest, halves to even, as fixed-point numbers round; den > 0.
Int128 roundedDivision(Int128 num, Int128 den)
{
    Int128 q = num / den;
    Int128 r = num % den;
    if (r < 0) {
        r += den;
        --q;
    }
    const Int128 twice = 2 * r;
    if (twice > den || (twice == den && (q & 1) != 0))
        ++q;
    return q;
}

Int128 floorDivision(Int128 num, Int128 den)
{
    Int128 q = num / den;
    if ((num % den) != 0 && ((num < 0) != (den < 0)))
        --q;
    return q;
}

int whole(double v)
{
    return int(std::nearbyint(v));
}

void line(HDC hdc, int x1, int y1, int x2, int y2)
{
    MoveToEx(hdc, x1, y1);
    LineTo(hdc, x2, y2);
}

// The label has clicks of its own but no mouse events: this passes its presses, moves and
// releases on, at the place in the label, in the units its gauge counts in. The label's own
// handling (its clicks) goes on after it.
class LabelMouse final : public QObject {
public:
    using Forward = std::function<void(QEvent::Type, int16_t, int16_t, float, float)>;
    LabelMouse(Label* label, PictureBox* gauge, Forward forward)
        : QObject(label)
        , m_gauge(gauge)
        , m_forward(std::move(forward))
    {
        // Moves without a button reach the label, not the gauge behind it.
        label->setMouseTracking(true);
        label->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove
            && type != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int16_t button = type == QEvent::MouseMove ? HostInput::buttonsOf(mouse->buttons())
                                                         : HostInput::buttonOf(mouse->button());
        const ControlSurface& units = m_gauge->Surface();
        const float x = units.ScaleX(float(mouse->position().x()), ControlSurface::vbPixels);
        const float y = units.ScaleY(float(mouse->position().y()), ControlSurface::vbPixels);
        ErrorReport::guard([&] { m_forward(type, button, HostInput::shiftOf(mouse->modifiers()), x, y); });
        // A move is the label's alone: left to go on, it would reach the gauge a second time.
        return type == QEvent::MouseMove;
    }

private:
    PictureBox* const m_gauge;
    const Forward m_forward;
};

} // namespace

class CpuUsageControl::Private {
public:
    explicit Private(CpuUsageControl* q)
        : q(q)
        , fraUsage(new Frame(q))
        , picUsage(new PictureBox(fraUsage))
        , lblCpuUsage(new Label(picUsage))
        , fraCPUHistory(new Frame(q))
        , picGraph(new PictureBox(fraCPUHistory))
        , tmrRefresh(new TimerControl(q))
    {
        fraUsage->setObjectName(QStringLiteral("fraUsage"));
        fraUsage->Caption(QStringLiteral("CPU Usage"));
        picUsage->setObjectName(QStringLiteral("picUsage"));
        lblCpuUsage->setObjectName(QStringLiteral("lblCpuUsage"));
        lblCpuUsage->Caption(QStringLiteral("0%"));
        lblCpuUsage->Alignment(Label::Center);
        lblCpuUsage->BackStyle(Label::Transparent);
        lblCpuUsage->ForeColor(kDefaultForeColor);
        // "System" is the platform's raster font; Qt resolves the family to the nearest it has.
        auto font = std::make_shared<StdFont>();
        font->Name(QStringLiteral("System"));
        font->Size(9.75f);
        font->Bold(true);
        lblCpuUsage->Font(font);
        lblCpuUsage->Move(0, 0, 990, 240);
        fraCPUHistory->setObjectName(QStringLiteral("fraCPUHistory"));
        fraCPUHistory->Caption(QStringLiteral("CPU Usage History"));
        picGraph->setObjectName(QStringLiteral("picGraph"));
        for (PictureBox* box : { picUsage, picGraph }) {
            box->AutoRedraw(true);
            box->BackColor(kDefaultBackColor);
        }
        tmrRefresh->setObjectName(QStringLiteral("tmrRefresh"));
        tmrRefresh->Enabled(false);
        tmrRefresh->Interval(500);
    }

    void applyColors();
    void draw(int32_t v);
    void redrawWithZero() { draw(0); }
    void layout();
    // One sample of the counters: the load in percent, or -1 when the counters cannot be read
    // or went backwards.
    int32_t sample();
    // Takes the counters as the previous reading; false when they cannot be read.
    bool takeBaseline();

    CpuUsageControl* const q;
    Frame* const fraUsage;
    PictureBox* const picUsage;
    Label* const lblCpuUsage;
    Frame* const fraCPUHistory;
    PictureBox* const picGraph;
    TimerControl* const tmrRefresh;

    OLE_COLOR barColor = kDefaultBarColor;
    OLE_COLOR backColor = kDefaultBackColor;
    OLE_COLOR foreColor = kDefaultForeColor;
    int32_t current = 0;
    std::vector<int32_t> history = std::vector<int32_t>(1, 0);
    std::optional<ProcessorCounters> previous;
};

void CpuUsageControl::Private::applyColors()
{
    const bool enabled = q->Surface().Enabled();
    const OLE_COLOR fore = enabled ? foreColor : OLE_COLOR(0x80000000u | COLOR_GRAYTEXT);
    const OLE_COLOR back = enabled ? backColor : OLE_COLOR(0x80000000u | COLOR_BTNFACE);
    for (PictureBox* box : { picGraph, picUsage }) {
        box->ForeColor(fore);
        box->BackColor(back);
    }
    lblCpuUsage->ForeColor(fore);
    lblCpuUsage->BackColor(back);
}

void CpuUsageControl::Private::draw(int32_t v)
{
    // 1. Pixels, and one sample per column of the graph and one more.
    picUsage->ScaleMode(ControlSurface::vbPixels);
    picGraph->ScaleMode(ControlSurface::vbPixels);
    const int columns = std::max(0, whole(picGraph->ScaleWidth()));
    history.resize(size_t(columns) + 1, 0);

    // 2. The label sits at the bottom of the gauge.
    const double gaugeHeight = picUsage->ScaleHeight();
    const float labelHeight = lblCpuUsage->Height() / Screen::TwipsPerPixelY();
    skipOnError([&] { lblCpuUsage->Top(float(gaugeHeight - labelHeight) * Screen::TwipsPerPixelY()); });

    const bool enabled = q->Surface().Enabled();
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    const COLORREF lit = translated(lblCpuUsage->ForeColor());

    // 3. The gauge: 101 bars from the top; later ones cover earlier ones, so the lit part
    // grows from the bottom.
    {
        const HDC hdc = picUsage->hDC();
        const HBRUSH litBrush = CreateSolidBrush(enabled ? lit : grey);
        const HBRUSH offBrush = CreateSolidBrush(enabled ? translated(barColor) : grey);
        for (int i = 0; i <= 100; ++i) {
            const int y = whole(gaugeHeight / 100.0 * i + 5);
            const bool on = v >= 100 - i && v != 0;
            FillRect(hdc, Rect { 5, y, 56, y + 2 }, on ? litBrush : offBrush); // (5, y)-(55, y + 1)
        }
        DeleteObject(litBrush);
        DeleteObject(offBrush);
    }

    // 4. The history moves one column left; the new sample comes in at the right.
    const double graphHeight = picGraph->ScaleHeight();
    std::rotate(history.begin(), history.begin() + 1, history.end());
    history.back() = whole(double(v) * (graphHeight / 100.0));

    // 5. The grid.
    picGraph->Cls();
    const HDC hdc = picGraph->hDC();
    const int width = whole(picGraph->ScaleWidth());
    const int height = whole(graphHeight);
    {
        const HPEN pen = CreatePen(PS_SOLID, 1, enabled ? translated(barColor) : grey);
        const HGDIOBJ old = SelectObject(hdc, pen);
        for (int i = 1; i <= 100; ++i)
            line(hdc, 0, 14 * i, width, 14 * i);
        for (int i = 1; i <= 100; ++i) {
            const int x = whole(i * (picGraph->ScaleWidth() / 100.0));
            line(hdc, x, 0, x, height);
        }
        SelectObject(hdc, old);
        DeleteObject(pen);
    }

    // 6. The history line.
    {
        const HPEN pen = CreatePen(PS_SOLID, 1, enabled ? lit : GetSysColor(COLOR_BTNFACE));
        const HGDIOBJ old = SelectObject(hdc, pen);
        for (int k = 0; k < columns; ++k)
            line(hdc, k, height - history[size_t(k)], k + 1, height - history[size_t(k) + 1]);
        SelectObject(hdc, old);
        DeleteObject(pen);
    }
}

void CpuUsageControl::Private::layout()
{
    const float tw = Screen::TwipsPerPixelX();
    const QRect client = q->Surface().clientRect();
    const float scaleWidth = float(client.width()) * tw;
    const float scaleHeight = float(client.height()) * Screen::TwipsPerPixelY();
    // A size that turns negative leaves that one assignment out.
    skipOnError([&] { fraUsage->Move(120, 90, 1250, scaleHeight - 90 - 90); });
    skipOnError([&] { picUsage->Move(120, 300, 990, fraUsage->Height() - 300 - 120); });
    const float historyLeft = fraUsage->Left() + fraUsage->Width() + 120;
    skipOnError([&] {
        fraCPUHistory->Move(historyLeft, fraUsage->Top(), scaleWidth - historyLeft - 120, fraUsage->Height());
    });
    skipOnError([&] {
        picGraph->Move(picUsage->Left(), picUsage->Top(), fraCPUHistory->Width() - picUsage->Left() - 120,
            picUsage->Height());
    });
    skipOnError([&] {
        lblCpuUsage->Width(picUsage->Surface().ScaleX(
            picUsage->ScaleWidth(), picUsage->ScaleMode(), ControlSurface::vbTwips));
    });
    picUsage->Cls();
    picGraph->Cls();
}

bool CpuUsageControl::Private::takeBaseline()
{
    previous = Services::get<ProcessorCountersService>().read();
    return previous.has_value();
}

int32_t CpuUsageControl::Private::sample()
{
    const std::optional<ProcessorCounters> now = Services::get<ProcessorCountersService>().read();
    if (!now || now->processors <= 0)
        return kFailed;
    const std::optional<ProcessorCounters> before = previous;
    previous = now;
    if (!before)
        return kFailed;
    int64_t dIdle = 0;
    int64_t dTime = 0;
    if (__builtin_sub_overflow(now->idleTime, before->idleTime, &dIdle)
        || __builtin_sub_overflow(now->systemTime, before->systemTime, &dTime) || dIdle < 0 || dTime < 0)
        return kFailed; // a counter went backwards (or wrapped): nothing can be measured
    // No time has passed, so nothing was measured: the value stands, but the mark of an earlier
    // failed sample is no value, and standing it would stop a restarted monitor at once.
    if (dTime == 0)
        return current == kFailed ? 0 : current;
    return loadFor(dIdle, dTime, now->processors);
}

int32_t CpuUsageControl::loadFor(int64_t dIdle, int64_t dTime, int32_t processors)
{
    if (processors <= 0)
        return kFailed;
    // The counts are fixed-point numbers with four decimal places (count / 10000), so a count
    // is already its own scaled value.
    const Int128 r = dTime != 0 ? roundedDivision(Int128(dIdle) * kScale, dTime) : Int128(dIdle);
    // 100 - (100 r) / processors + 0.5, with four decimal places, then rounded down.
    const Int128 load
        = roundedDivision((100 * kScale + kScale / 2) * Int128(processors) - 100 * r, processors);
    const Int128 percent = floorDivision(load, kScale);
    // Idle time beyond what the processors can have (clock jitter between the two counters)
    // reads as an idle machine, never as the failed-sample mark; the other way round, a full one.
    return int32_t(std::clamp<Int128>(percent, 0, 100));
}

// ---- Construction and lifecycle ---------------------------------------------------------------

CpuUsageControl::CpuUsageControl(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>(this))
{
    connect(d->tmrRefresh, &TimerControl::Timer, this,
        [this] { ErrorReport::guard([this] { tmrRefresh_Timer(); }); });
    for (PictureBox* box : { d->picGraph, d->picUsage }) {
        connect(box, &PictureBox::Click, this, &CpuUsageControl::Click);
        connect(box, &PictureBox::DblClick, this, &CpuUsageControl::DblClick);
        connect(box, &PictureBox::MouseDown, this,
            [this](int16_t b, int16_t s, float x, float y) { emit MouseDown(b, s, x, y); });
        connect(box, &PictureBox::MouseMove, this,
            [this](int16_t b, int16_t s, float x, float y) { emit MouseMove(b, s, x, y); });
        connect(box, &PictureBox::MouseUp, this,
            [this](int16_t b, int16_t s, float x, float y) { emit MouseUp(b, s, x, y); });
    }
    new LabelMouse(
        d->lblCpuUsage, d->picUsage, [this](QEvent::Type type, int16_t b, int16_t s, float x, float y) {
            if (type == QEvent::MouseButtonPress)
                emit MouseDown(b, s, x, y);
            else if (type == QEvent::MouseMove)
                emit MouseMove(b, s, x, y);
            else
                emit MouseUp(b, s, x, y);
        });
    connect(d->lblCpuUsage, &Label::Click, this, &CpuUsageControl::Click);
    connect(d->lblCpuUsage, &Label::DblClick, this, &CpuUsageControl::DblClick);
    setCanGetFocus(false); // a monitor shows no focus
    initialize(how);
}

CpuUsageControl::~CpuUsageControl()
{
    terminate();
}

void CpuUsageControl::UserControl_InitProperties()
{
    BarColor(kDefaultBarColor);
    BackColor(kDefaultBackColor);
    Font(Ambient().Font());
    ForeColor(kDefaultForeColor);
}

void CpuUsageControl::UserControl_ReadProperties(PropertyBag& bag)
{
    BarColor(bag.ReadProperty(QStringLiteral("BarColor"), kDefaultBarColor));
    BackColor(bag.ReadProperty(QStringLiteral("BackColor"), kDefaultBackColor));
    Enabled(bag.ReadProperty(QStringLiteral("Enabled"), true));
    Font(bag.ReadProperty(QStringLiteral("Font"), Ambient().Font()));
    ForeColor(bag.ReadProperty(QStringLiteral("ForeColor"), kDefaultForeColor));
    MouseIcon(bag.ReadProperty(QStringLiteral("MouseIcon"), std::shared_ptr<StdPicture>()));
    MousePointer(bag.ReadProperty(QStringLiteral("MousePointer"), int16_t(0)));
    BorderStyle(CPUBorderStyle(bag.ReadProperty(QStringLiteral("BorderStyle"), int16_t(0))));
}

void CpuUsageControl::UserControl_WriteProperties(PropertyBag& bag)
{
    bag.WriteProperty(QStringLiteral("BarColor"), BarColor(), kDefaultBarColor);
    bag.WriteProperty(QStringLiteral("BackColor"), BackColor(), kDefaultBackColor);
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("Font"), Font(), Ambient().Font());
    bag.WriteProperty(QStringLiteral("ForeColor"), ForeColor(), kDefaultForeColor);
    bag.WriteProperty(QStringLiteral("MouseIcon"), MouseIcon(), std::shared_ptr<StdPicture>());
    bag.WriteProperty(QStringLiteral("MousePointer"), MousePointer(), int16_t(0));
    bag.WriteProperty(QStringLiteral("BorderStyle"), int16_t(BorderStyle()), int16_t(0));
}

void CpuUsageControl::UserControl_Resize()
{
    d->layout();
}

void CpuUsageControl::UserControl_Show()
{
    const QString tip = Extender().ToolTipText();
    d->picGraph->ToolTipText(tip);
    d->picUsage->ToolTipText(tip);
    d->lblCpuUsage->ToolTipText(tip);
}

void CpuUsageControl::UserControl_Terminate()
{
    d->tmrRefresh->Enabled(false);
}

void CpuUsageControl::tmrRefresh_Timer()
{
    d->current = d->sample();
    if (d->current == kFailed) {
        d->tmrRefresh->Enabled(false);
        d->lblCpuUsage->Caption(QStringLiteral("0%"));
        return;
    }
    QString shown = d->lblCpuUsage->Caption();
    shown.remove(QLatin1Char('%'));
    const int32_t remembered = shown.toInt();
    d->draw(d->current);
    d->lblCpuUsage->Caption(QString::number(d->current) + QLatin1Char('%'));
    if (d->current != remembered)
        emit Change();
}

// ---- Methods ----------------------------------------------------------------------------------

void CpuUsageControl::AboutBox()
{
    // The host has no about box of its own: its message box stands in, with the information icon.
    const QString text
        = QStringLiteral("Cpu Usage Monitor\n\n%1 %2\nPart of %1, controls for Qt Widgets applications.")
              .arg(QStringLiteral(KESTCONTROLS_PRODUCT_NAME), QStringLiteral(KESTCONTROLS_VERSION_STRING));
    Services::get<MessageBoxService>().show(
        text, MsgBoxStyleBits::Information, QStringLiteral("About Cpu Usage Monitor"));
}

QString CpuUsageControl::SystemName() const
{
    return QStringLiteral("Windows NT");
}

void CpuUsageControl::StartMonitor()
{
    // The original raised the thread's and process's scheduling priority here; that needs
    // privileges and does nothing for a sample every half second, so it is left out.
    d->takeBaseline();
    emit Started();
    d->tmrRefresh->Enabled(true);
    tmrRefresh_Timer();
}

void CpuUsageControl::StopMonitor()
{
    d->tmrRefresh->Enabled(false);
    std::fill(d->history.begin(), d->history.end(), 0);
    d->lblCpuUsage->Caption(QStringLiteral("0%"));
    d->draw(0);
    emit Stopped();
}

// ---- Properties ---------------------------------------------------------------------------------

int16_t CpuUsageControl::PercentUsed() const
{
    return int16_t(d->current);
}

OLE_COLOR CpuUsageControl::BackColor() const
{
    return d->backColor;
}
void CpuUsageControl::BackColor(OLE_COLOR value)
{
    d->backColor = value;
    if (Surface().Enabled()) {
        d->picGraph->BackColor(value);
        d->picUsage->BackColor(value);
        d->lblCpuUsage->BackColor(value);
    }
    emit PropertyChanged(QStringLiteral("BackColor"));
    d->redrawWithZero();
}

OLE_COLOR CpuUsageControl::ForeColor() const
{
    return d->foreColor;
}
void CpuUsageControl::ForeColor(OLE_COLOR value)
{
    d->foreColor = value;
    if (Surface().Enabled()) {
        d->picGraph->ForeColor(value);
        d->picUsage->ForeColor(value);
        d->lblCpuUsage->ForeColor(value);
    }
    emit PropertyChanged(QStringLiteral("ForeColor"));
    d->redrawWithZero();
}

OLE_COLOR CpuUsageControl::BarColor() const
{
    return d->barColor;
}
void CpuUsageControl::BarColor(OLE_COLOR value)
{
    d->barColor = value;
    emit PropertyChanged(QStringLiteral("BarColor"));
    d->redrawWithZero();
}

std::shared_ptr<StdFont> CpuUsageControl::Font() const
{
    return d->lblCpuUsage->Font();
}
void CpuUsageControl::Font(const std::shared_ptr<StdFont>& value)
{
    d->lblCpuUsage->Font(value);
    emit PropertyChanged(QStringLiteral("Font"));
    d->redrawWithZero();
}

bool CpuUsageControl::Enabled() const
{
    return Surface().Enabled();
}
void CpuUsageControl::Enabled(bool value)
{
    Surface().Enabled(value);
    if (d->tmrRefresh->Enabled() && !value)
        d->tmrRefresh->Enabled(false); // monitoring ends without Stopped
    emit PropertyChanged(QStringLiteral("Enabled"));
    d->applyColors();
    d->redrawWithZero();
}

int16_t CpuUsageControl::MousePointer() const
{
    return d->picGraph->MousePointer();
}
void CpuUsageControl::MousePointer(int16_t value)
{
    d->picGraph->MousePointer(value);
    d->picUsage->MousePointer(value);
    d->lblCpuUsage->MousePointer(value);
    emit PropertyChanged(QStringLiteral("MousePointer"));
}

std::shared_ptr<StdPicture> CpuUsageControl::MouseIcon() const
{
    return d->picGraph->Surface().MouseIcon();
}
void CpuUsageControl::MouseIcon(const std::shared_ptr<StdPicture>& value)
{
    // The label has no icon of its own: it shows the pointer of the gauge it sits in.
    d->picGraph->Surface().MouseIcon(value);
    d->picUsage->Surface().MouseIcon(value);
    emit PropertyChanged(QStringLiteral("MouseIcon"));
}

bool CpuUsageControl::Actived() const
{
    return d->tmrRefresh->Enabled();
}

CPUBorderStyle CpuUsageControl::BorderStyle() const
{
    return CPUBorderStyle(Surface().BorderStyle());
}
void CpuUsageControl::BorderStyle(CPUBorderStyle value)
{
    Surface().BorderStyle(int16_t(value));
    emit PropertyChanged(QStringLiteral("BorderStyle"));
}

Frame& CpuUsageControl::fraUsage()
{
    return *d->fraUsage;
}
PictureBox& CpuUsageControl::picUsage()
{
    return *d->picUsage;
}
Label& CpuUsageControl::lblCpuUsage()
{
    return *d->lblCpuUsage;
}
Frame& CpuUsageControl::fraCPUHistory()
{
    return *d->fraCPUHistory;
}
PictureBox& CpuUsageControl::picGraph()
{
    return *d->picGraph;
}
TimerControl& CpuUsageControl::tmrRefresh()
{
    return *d->tmrRefresh;
}
const std::vector<int32_t>& CpuUsageControl::history() const
{
    return d->history;
}

} // namespace KestControls
