// SPDX-License-Identifier: MIT
#include "foundation/host/contract/ExtenderObject.h"

#include "foundation/core/KestError.h"
#include "foundation/host/contract/HostGeometry.h"
#include "foundation/host/contract/Screen.h"

#include <cmath>

namespace KestControls {

// Gives a container's view of a control through a weak pointer, so the object may outlive the
// control: getters then return empty or zero values and setters do nothing. Positions pass through
// clientOrigin and the Screen conversions in both directions, so Left and Move agree on where zero
// is.
ExtenderObject::ExtenderObject(QWidget* control)
    : m_control(control)
{
}

QString ExtenderObject::Name() const
{
    return m_control ? m_control->objectName() : QString();
}

QString ExtenderObject::typeName() const
{
    if (!m_control)
        return {};
    const QString name = QString::fromLatin1(m_control->metaObject()->className());
    // Drops the namespace: "KestControls::PictureBox" becomes "PictureBox", and a name without
    // colons is returned whole.
    const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
    return colons < 0 ? name : name.mid(colons + 2);
}

QString ExtenderObject::ToolTipText() const
{
    return m_control ? m_control->toolTip() : QString();
}
void ExtenderObject::ToolTipText(const QString& text)
{
    if (m_control)
        m_control->setToolTip(text);
}

bool ExtenderObject::Visible() const
{
    // Tests the control's own hidden state, so a control that is not hidden itself still counts as
    // visible while its container is hidden.
    return m_control && !m_control->isHidden();
}
void ExtenderObject::Visible(bool visible)
{
    if (m_control)
        m_control->setVisible(visible);
}

QWidget* ExtenderObject::Parent() const
{
    return m_control ? m_control->parentWidget() : nullptr;
}

namespace {

// Places are in the container's client coordinates, which start inside its border.
QPoint clientOrigin(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    // A window's position is not relative to its parent's contents, so its origin is zero. In a
    // container with a 2-pixel border, a control at x 12 is 10 pixels from the client edge.
    return parent && !control->isWindow() ? parent->contentsRect().topLeft() : QPoint();
}

} // namespace

float ExtenderObject::Left() const
{
    return m_control ? Screen::twipsX(m_control->x() - clientOrigin(m_control).x()) : 0.0f;
}
float ExtenderObject::Top() const
{
    return m_control ? Screen::twipsY(m_control->y() - clientOrigin(m_control).y()) : 0.0f;
}
float ExtenderObject::Width() const
{
    return m_control ? Screen::twipsX(m_control->width()) : 0.0f;
}
float ExtenderObject::Height() const
{
    return m_control ? Screen::twipsY(m_control->height()) : 0.0f;
}

void ExtenderObject::Move(
    float left, std::optional<float> top, std::optional<float> width, std::optional<float> height)
{
    // Comes before the checks, so bad values raise nothing once the control is gone.
    if (!m_control)
        return;
    // Only sizes must not be negative; a position may be, which puts the control partly outside
    // its container.
    const auto invalid = [](const std::optional<float>& v) { return v && (*v < 0.0f || !std::isfinite(*v)); };
    // All values are checked before the geometry is touched, so a refused call changes nothing.
    if (!std::isfinite(left) || (top && !std::isfinite(*top)) || invalid(width) || invalid(height))
        throw KestError(ErrorNumber::InvalidPropertyValue);
    QRect geometry = m_control->geometry();
    const QPoint origin = clientOrigin(m_control);
    // Moving the rectangle keeps its size, so a width or height left out stays as it was. An
    // omitted top keeps the raw widget y, which already includes the origin.
    geometry.moveTo(
        Screen::pixelsX(left) + origin.x(), top ? Screen::pixelsY(*top) + origin.y() : geometry.y());
    if (width)
        geometry.setWidth(Screen::pixelsX(*width));
    if (height)
        geometry.setHeight(Screen::pixelsY(*height));
    setHostGeometry(m_control, geometry);
}

std::vector<ExtenderObject> ExtenderObject::siblings() const
{
    std::vector<ExtenderObject> siblings;
    QWidget* parent = Parent();
    if (!parent)
        return siblings;
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Dialogs and other windows can be children of the container without being placed on it,
        // so they are left out.
        if (widget && widget != m_control && !widget->isWindow())
            siblings.emplace_back(widget);
    }
    return siblings;
}

} // namespace KestControls
