// SPDX-License-Identifier: MIT
#include "foundation/host/contract/StdFont.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

namespace KestControls {

class StdFont::Private {
public:
    void load(const QFont& from)
    {
        name = from.family();
        size = from.pointSizeF() > 0 ? float(from.pointSizeF()) : 8.0f;
        weight = int16_t(std::clamp(int(from.weight()), 1, 1000));
        italic = from.italic();
        underline = from.underline();
        strikethrough = from.strikeOut();
    }

    void releaseHandle()
    {
        if (handle)
            gdi::DeleteObject(handle);
        handle = 0;
    }

    QString name;
    float size = 8.0f;
    int16_t weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int16_t charset = 0;
    mutable HFONT handle = 0;
    mutable bool stale = true;
};

StdFont::StdFont()
    : d(std::make_unique<Private>())
{
    d->load(QApplication::font());
}

StdFont::StdFont(const QFont& font)
    : d(std::make_unique<Private>())
{
    d->load(font);
}

StdFont::~StdFont()
{
    d->releaseHandle();
}

std::shared_ptr<StdFont> StdFont::fromQFont(const QFont& font)
{
    return std::make_shared<StdFont>(font);
}

std::shared_ptr<StdFont> StdFont::clone() const
{
    auto copy = std::make_shared<StdFont>();
    *copy->d = *d;
    copy->d->handle = 0;
    copy->d->stale = true;
    return copy;
}

// Every assignment notifies, changed or not, as the host's font object does; the handle is
// remade when next asked for.
void StdFont::changed(const QString& propertyName)
{
    d->stale = true;
    emit FontChanged(propertyName);
}

QString StdFont::Name() const
{
    return d->name;
}
void StdFont::Name(const QString& name)
{
    d->name = name;
    changed(QStringLiteral("Name"));
}

float StdFont::Size() const
{
    return d->size;
}
void StdFont::Size(float points)
{
    if (!std::isfinite(points) || points <= 0.0f)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->size = points;
    changed(QStringLiteral("Size"));
}

bool StdFont::Bold() const
{
    return d->weight > 550;
}
void StdFont::Bold(bool bold)
{
    d->weight = bold ? 700 : 400;
    changed(QStringLiteral("Bold"));
}

bool StdFont::Italic() const
{
    return d->italic;
}
void StdFont::Italic(bool italic)
{
    d->italic = italic;
    changed(QStringLiteral("Italic"));
}

bool StdFont::Underline() const
{
    return d->underline;
}
void StdFont::Underline(bool underline)
{
    d->underline = underline;
    changed(QStringLiteral("Underline"));
}

bool StdFont::Strikethrough() const
{
    return d->strikethrough;
}
void StdFont::Strikethrough(bool strikethrough)
{
    d->strikethrough = strikethrough;
    changed(QStringLiteral("Strikethrough"));
}

int16_t StdFont::Weight() const
{
    return d->weight;
}
void StdFont::Weight(int16_t weight)
{
    // 0 is "don't care": normal.
    d->weight = weight == 0 ? int16_t(400) : int16_t(std::clamp<int>(weight, 1, 1000));
    changed(QStringLiteral("Weight"));
}

int16_t StdFont::Charset() const
{
    return d->charset;
}
void StdFont::Charset(int16_t charset)
{
    d->charset = charset;
    changed(QStringLiteral("Charset"));
}

QFont StdFont::toQFont() const
{
    QFont font(d->name);
    font.setPointSizeF(d->size);
    font.setWeight(QFont::Weight(d->weight));
    font.setItalic(d->italic);
    font.setUnderline(d->underline);
    font.setStrikeOut(d->strikethrough);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

HFONT StdFont::hFont() const
{
    if (d->stale || !d->handle) {
        // Make the new one before letting the old go, so the two never share a handle value.
        const HFONT fresh = gdi::createFontFromQFont(toQFont());
        d->releaseHandle();
        d->handle = fresh;
        d->stale = false;
    }
    return d->handle;
}

bool StdFont::sameAs(const StdFont& other) const
{
    return d->name == other.d->name && d->size == other.d->size && d->weight == other.d->weight
        && d->italic == other.d->italic && d->underline == other.d->underline
        && d->strikethrough == other.d->strikethrough && d->charset == other.d->charset;
}

} // namespace KestControls
