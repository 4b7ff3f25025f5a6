// SPDX-License-Identifier: MIT
#include "foundation/host/children/Label.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/ChildAppearance_p.h"
#include "foundation/host/children/ChildPaint.h"
#include "foundation/host/children/FollowedFont_p.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/HostGeometry.h"
#include "foundation/host/contract/HostInput.h"
#include "foundation/host/contract/MousePointer.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace KestControls {

namespace {

// Paints a text label and raises its mouse events. Caption, colours and font live in the
// ChildAppearance, which is given a callback that fits the label and then repaints it; AutoSize
// and WordWrap call fit directly. Wrapped or multi-line text is measured with the same flags it is
// drawn with, so a self-sized label matches its text. Mouse positions are converted from widget
// pixels to twips, and one ClickTracker, fed by press, release and double click, decides about
// Click and DblClick.
float twipsX(const QPointF& at)
{
    return float(at.x()) * Screen::TwipsPerPixelX();
}
float twipsY(const QPointF& at)
{
    return float(at.y()) * Screen::TwipsPerPixelY();
}

} // namespace

class Label::Private {
public:
    explicit Private(Label* label)
        : q(label)
    {
    }

    int textFlags() const
    {
        // Without the wrap flag, lines break only where the caption itself has a line break.
        return int(ChildPaint::horizontalOf(alignment)) | Qt::AlignTop | (wordWrap ? Qt::TextWordWrap : 0);
    }

    void fit()
    {
        if (!autoSize)
            return;
        const QFontMetrics metrics(q->font());
        const QString& caption = appearance.caption();
        QSize size;
        if (wordWrap) {
            // The current width limits the text, while the large height leaves room for its lines.
            // A width of 0 is raised to 1 so that the rectangle is not empty, and an empty caption
            // is measured as one space so that the label keeps the height of a line.
            const QRect bounds = metrics.boundingRect(QRect(0, 0, std::max(q->width(), 1), 100000),
                textFlags(), caption.isEmpty() ? QStringLiteral(" ") : caption);
            // Only the height follows the text: a label 80 pixels wide whose caption wraps into
            // three lines stays 80 wide.
            size = QSize(q->width(), bounds.height());
        } else if (caption.contains(QLatin1Char('\n'))) {
            // Line breaks start new lines when drawn: the label takes the widest and all of them.
            size = metrics.boundingRect(QRect(0, 0, 100000, 100000), textFlags(), caption).size();
        } else {
            // An empty caption gives width 0 but still the height of one line.
            size = QSize(metrics.horizontalAdvance(caption), metrics.height());
        }
        // The top left corner is kept, so a centred or right-aligned label also grows to the right
        // and downwards.
        setHostGeometry(q, QRect(q->pos(), size));
    }

    Label* q;
    bool autoSize = false;
    bool wordWrap = false;
    int16_t backStyle = Opaque;
    int16_t alignment = LeftJustify;
    int16_t mousePointer = 0;
    bool everyClickCounts = false;
    ChildAppearance appearance;
    HostInput::ClickTracker clicks;
};

Label::Label(QWidget* parent)
    : IntrinsicControl(parent)
    , d(std::make_unique<Private>(this))
{
    d->appearance.attach(this, [this] {
        d->fit();
        update();
    });
    setMouseTracking(true); // MouseMove also while no button is down
}

Label::~Label() = default;

QString Label::Caption() const
{
    return d->appearance.caption();
}
void Label::Caption(const QString& caption)
{
    d->appearance.setCaption(caption);
}

bool Label::AutoSize() const
{
    return d->autoSize;
}
void Label::AutoSize(bool autoSize)
{
    d->autoSize = autoSize;
    // Turning AutoSize off leaves the label at its last size, since fit then returns at once.
    d->fit();
}

bool Label::WordWrap() const
{
    return d->wordWrap;
}
void Label::WordWrap(bool wordWrap)
{
    d->wordWrap = wordWrap;
    // With AutoSize on, the width the label has now becomes the wrapping width; turning wrapping
    // off sizes it to its unwrapped text again.
    d->fit();
    update();
}

int16_t Label::BackStyle() const
{
    return d->backStyle;
}
void Label::BackStyle(int16_t style)
{
    // Checked before the assignment, so a refused style leaves the old one in place.
    if (style != Transparent && style != Opaque)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->backStyle = style;
    update();
}

int16_t Label::Alignment() const
{
    return d->alignment;
}
void Label::Alignment(int16_t alignment)
{
    // The range test relies on LeftJustify being the lowest and Center the highest alignment
    // value.
    if (alignment < LeftJustify || alignment > Center)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->alignment = alignment;
    update();
}

OLE_COLOR Label::BackColor() const
{
    return d->appearance.backColor();
}
void Label::BackColor(OLE_COLOR color)
{
    d->appearance.setBackColor(color);
}
OLE_COLOR Label::ForeColor() const
{
    return d->appearance.foreColor();
}
void Label::ForeColor(OLE_COLOR color)
{
    d->appearance.setForeColor(color);
}

std::shared_ptr<StdFont> Label::Font() const
{
    return d->appearance.font();
}
void Label::Font(const std::shared_ptr<StdFont>& font)
{
    d->appearance.setFont(font);
}

int16_t Label::MousePointer() const
{
    return d->mousePointer;
}
void Label::MousePointer(int16_t pointer)
{
    if (!MousePointer::isValid(pointer))
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->mousePointer = pointer;
    // Custom is stored and reads back as set, but no shape is chosen for it here: like Default, it
    // shows the cursor inherited from the parent widget.
    if (pointer == MousePointer::Default || pointer == MousePointer::Custom)
        unsetCursor();
    else
        setCursor(MousePointer::shapeOf(pointer));
}

void Label::setEveryClickCounts(bool everyClickCounts)
{
    d->everyClickCounts = everyClickCounts;
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A transparent label skips the fill, so the parent's background shows behind the text.
    if (d->backStyle == Opaque)
        painter.fillRect(rect(), d->appearance.paintedBackColor());
    painter.setFont(font());
    if (!isEnabled()) {
        // A disabled caption is engraved, as the platform draws it: a highlight a pixel down and
        // to the right, the shadow colour over it.
        painter.setPen(gdi::toQColor(gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT)));
        // Draws the highlight copy only; the drawText shared by both branches then adds the shadow
        // copy on top.
        painter.drawText(rect().translated(1, 1), d->textFlags(), d->appearance.caption());
        painter.setPen(gdi::toQColor(gdi::GetSysColor(gdi::COLOR_BTNSHADOW)));
    } else {
        painter.setPen(d->appearance.paintedForeColor());
    }
    painter.drawText(rect(), d->textFlags(), d->appearance.caption());
}

void Label::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Recorded before MouseDown is raised, because a handler may delete the label and d with it.
    d->clicks.pressed(*event);
    const QPointF at = event->position();
    ErrorReport::guard([&] {
        emit MouseDown(HostInput::buttonOf(event->button()), HostInput::shiftOf(event->modifiers()),
            twipsX(at), twipsY(at));
    });
}

void Label::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    ErrorReport::guard([&] {
        // A move event has no button of its own, so the set of buttons held down is passed
        // instead.
        emit MouseMove(HostInput::buttonsOf(event->buttons()), HostInput::shiftOf(event->modifiers()),
            twipsX(at), twipsY(at));
    });
    // The container goes on seeing moves over its labels, as it did before they had the event.
    event->ignore();
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // A MouseUp handler may delete the label. The QPointer then turns null, and the test below
    // stops before d is used.
    const QPointer<Label> alive(this);
    const QPointF at = event->position();
    ErrorReport::guard([&] {
        emit MouseUp(HostInput::buttonOf(event->button()), HostInput::shiftOf(event->modifiers()), twipsX(at),
            twipsY(at));
    });
    if (alive && d->clicks.released(*event, rect()))
        ErrorReport::guard([this] { emit Click(); });
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // Qt sends a double click in place of the second press. With everyClickCounts set it is
    // recorded as an ordinary press, so its release can raise Click again, and DblClick is not
    // raised.
    if (d->everyClickCounts)
        d->clicks.pressed(*event);
    else if (d->clicks.doubleClicked(*event))
        ErrorReport::guard([this] { emit DblClick(); });
}

} // namespace KestControls
