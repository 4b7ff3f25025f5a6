// SPDX-License-Identifier: MIT
#include "foundation/host/children/ChildAppearance_p.h"

#include "foundation/gdi/Gdi.h"

#include <QPalette>
#include <QWidget>

namespace KestControls {

void ChildAppearance::attach(QWidget* child, std::function<void()> textChanged)
{
    // The colour setters use this pointer without a check, so attach must run before them.
    m_child = child;
    m_textChanged = std::move(textChanged);
    // Passes the member, because the parameter has just been moved from. Caption and font changes
    // thus run the same callback.
    m_font.attach(child, m_textChanged);
}

void ChildAppearance::setCaption(const QString& caption)
{
    m_caption = caption;
    // The callback may be empty; the caption is then stored and nothing else happens.
    if (m_textChanged)
        m_textChanged();
}

void ChildAppearance::setBackColor(OLE_COLOR color)
{
    m_backColor = color;
    m_child->update();
}

void ChildAppearance::setForeColor(OLE_COLOR color)
{
    m_foreColor = color;
    m_child->update();
}

void ChildAppearance::setFont(const std::shared_ptr<StdFont>& font)
{
    m_font.set(font);
}

QColor ChildAppearance::paintedBackColor() const
{
    return gdi::toQColor(m_backColor, Qt::black);
}

QColor ChildAppearance::paintedForeColor() const
{
    return gdi::toQColor(m_foreColor, Qt::black);
}

void ChildAppearance::applyForeColor(QPalette& palette) const
{
    const QColor fore = paintedForeColor();
    // Set for both roles, since styles differ in which one they use for a caption.
    palette.setColor(QPalette::WindowText, fore);
    palette.setColor(QPalette::ButtonText, fore);
}

} // namespace KestControls
