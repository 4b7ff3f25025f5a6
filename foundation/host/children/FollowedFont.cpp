// SPDX-License-Identifier: MIT
#include "foundation/host/children/FollowedFont_p.h"

#include "foundation/core/KestError.h"
#include "foundation/host/contract/StdFont.h"

#include <QWidget>

namespace KestControls {

// Keeps a widget's font equal to a shared StdFont. attach must come first, because follow uses
// m_target unchecked; set then swaps the object and runs the change callback, which attach does
// not do for the starting font.
FollowedFont::~FollowedFont()
{
    QObject::disconnect(m_connection);
}

void FollowedFont::attach(QWidget* target, std::function<void()> changed)
{
    m_target = target;
    m_changed = std::move(changed);
    follow(StdFont::fromQFont(target->font()));
}

void FollowedFont::set(const std::shared_ptr<StdFont>& font)
{
    if (!font)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    follow(font);
    if (m_changed)
        m_changed();
}

void FollowedFont::follow(const std::shared_ptr<StdFont>& font)
{
    // Other owners may keep the old object alive, and its later changes would otherwise still
    // reach this widget.
    QObject::disconnect(m_connection);
    m_font = font;
    m_target->setFont(font->toQFont());
    m_connection = QObject::connect(font.get(), &StdFont::FontChanged, m_target, [this] {
        m_target->setFont(m_font->toQFont());
        if (m_changed)
            m_changed();
    });
}

} // namespace KestControls
