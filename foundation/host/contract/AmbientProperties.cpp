#include "foundation/host/contract/AmbientProperties.h"

#include "foundation/host/contract/StdFont.h"

namespace KestControls {

AmbientProperties::AmbientProperties() = default;
AmbientProperties::~AmbientProperties() = default;

void AmbientProperties::changed(const char* name)
{
    if (m_changed)
        m_changed(QString::fromLatin1(name));
}

void AmbientProperties::UserMode(bool userMode)
{
    if (userMode == m_userMode)
        return;
    m_userMode = userMode;
    changed("UserMode");
}

std::shared_ptr<StdFont> AmbientProperties::Font() const
{
    return m_font ? m_font->Clone() : std::make_shared<StdFont>();
}

void AmbientProperties::Font(const std::shared_ptr<StdFont>& font)
{
    const bool same = (!font && !m_font) || (font && m_font && font->sameAs(*m_font));
    m_font = font ? font->Clone() : nullptr;
    if (!same)
        changed("Font");
}

void AmbientProperties::BackColor(OLE_COLOR color)
{
    if (color == m_backColor)
        return;
    m_backColor = color;
    changed("BackColor");
}

void AmbientProperties::ForeColor(OLE_COLOR color)
{
    if (color == m_foreColor)
        return;
    m_foreColor = color;
    changed("ForeColor");
}

QString AmbientProperties::DisplayName() const
{
    if (m_displayName)
        return *m_displayName;
    return m_defaultName ? m_defaultName() : QString();
}

void AmbientProperties::DisplayName(const QString& name)
{
    const QString before = DisplayName();
    m_displayName = name;
    if (name != before)
        changed("DisplayName");
}

} // namespace KestControls
