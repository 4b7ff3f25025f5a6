// SPDX-License-Identifier: MIT
#include "foundation/host/contract/AmbientProperties.h"

#include "foundation/host/contract/StdFont.h"

#include <optional>

namespace KestControls {

// Holds the ambient values and reports changes by property name through one optional handler. The
// property setters compare with the current value, store the new one and only then call changed(),
// so a handler that reads the property back sees the new value. Fonts are cloned on the way in and
// on the way out.
class AmbientProperties::Private {
public:
    void changed(const char* name) const
    {
        // Without a handler the value is still stored, but the change is not replayed to one set
        // later.
        if (changeHandler)
            changeHandler(QString::fromLatin1(name));
    }

    bool userMode = true;
    std::shared_ptr<StdFont> font;
    OLE_COLOR backColor = 0x8000000F; // button face
    OLE_COLOR foreColor = 0x80000012; // button text
    std::optional<QString> displayName;
    std::function<void(const QString&)> changeHandler;
    std::function<QString()> defaultName;
};

AmbientProperties::AmbientProperties()
    : d(std::make_unique<Private>())
{
}
AmbientProperties::~AmbientProperties() = default;

bool AmbientProperties::UserMode() const
{
    return d->userMode;
}

OLE_COLOR AmbientProperties::BackColor() const
{
    return d->backColor;
}

OLE_COLOR AmbientProperties::ForeColor() const
{
    return d->foreColor;
}

void AmbientProperties::setChangeHandler(std::function<void(const QString&)> handler)
{
    d->changeHandler = std::move(handler);
}

void AmbientProperties::setDefaultName(std::function<QString()> name)
{
    d->defaultName = std::move(name);
}

void AmbientProperties::UserMode(bool userMode)
{
    if (userMode == d->userMode)
        return;
    d->userMode = userMode;
    d->changed("UserMode");
}

std::shared_ptr<StdFont> AmbientProperties::Font() const
{
    return d->font ? d->font->clone() : std::make_shared<StdFont>();
}

void AmbientProperties::Font(const std::shared_ptr<StdFont>& font)
{
    // Must run before the store below overwrites the old font. Two nulls count as the same; null
    // against a set font is a change.
    const bool same = (!font && !d->font) || (font && d->font && font->sameAs(*d->font));
    // The stored clone is cut off from the caller's object, so later edits to that object neither
    // alter the ambient font nor report a change.
    d->font = font ? font->clone() : nullptr;
    if (!same)
        d->changed("Font");
}

void AmbientProperties::BackColor(OLE_COLOR color)
{
    if (color == d->backColor)
        return;
    d->backColor = color;
    d->changed("BackColor");
}

void AmbientProperties::ForeColor(OLE_COLOR color)
{
    if (color == d->foreColor)
        return;
    d->foreColor = color;
    d->changed("ForeColor");
}

QString AmbientProperties::DisplayName() const
{
    if (d->displayName)
        return *d->displayName;
    return d->defaultName ? d->defaultName() : QString();
}

void AmbientProperties::DisplayName(const QString& name)
{
    // Read through the getter, so it may be the default name. If the default gives "Box1" and
    // "Box1" is set, nothing is reported, yet the name is now fixed and defaultName is no longer
    // asked.
    const QString before = DisplayName();
    d->displayName = name;
    if (name != before)
        d->changed("DisplayName");
}

} // namespace KestControls
