// SPDX-License-Identifier: MIT
// The one system-colour table: each index maps to a role of the running application's palette,
// or to a fixed value where the palette has no such colour. The fixed value also stands in for
// the palette before the application object exists.
#include "foundation/gdi/GdiObjects_p.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

namespace KestControls::gdi {

namespace {

// Resolves colour numbers to concrete COLORREF or QColor values. translateColor separates plain
// RGB values from system-colour references and passes the references to systemColor, which looks
// the index up in a table built on first use. OleTranslateColor and toQColor build on
// translateColor and treat CLR_INVALID as failure, while GetSysColor asks systemColor directly.
// The table stores palette roles rather than resolved colours, so each lookup reads the
// application palette as it is at that moment.
struct SystemColorEntry {
    bool present = false;
    std::optional<QPalette::ColorRole> role;
    QPalette::ColorGroup group = QPalette::Active;
    COLORREF fixed = 0; // the colour without a palette
};

// COLOR_MENUBAR is the highest index filled in below. The fill writes are not bounds-checked, so
// an entry with a higher index needs this size raised first.
constexpr int kTableSize = COLOR_MENUBAR + 1;

const std::array<SystemColorEntry, kTableSize>& systemColorTable()
{
    // Value-initialised entries keep present == false, so an index that is not filled in below
    // reports no colour instead of black.
    static const std::array<SystemColorEntry, kTableSize> table = [] {
        std::array<SystemColorEntry, kTableSize> t {};
        auto role = [&t](int index, QPalette::ColorRole r, COLORREF fixed,
                        QPalette::ColorGroup group = QPalette::Active) {
            t[size_t(index)] = { true, r, group, fixed };
        };
        // Without a role the entry never consults the palette, so this value holds even while the
        // application runs.
        auto fixed = [&t](int index, COLORREF value) {
            t[size_t(index)] = { true, std::nullopt, QPalette::Active, value };
        };
        role(COLOR_SCROLLBAR, QPalette::Window, RGB(200, 200, 200));
        fixed(COLOR_BACKGROUND, RGB(0, 128, 128));
        role(COLOR_ACTIVECAPTION, QPalette::Highlight, RGB(10, 36, 106));
        role(COLOR_INACTIVECAPTION, QPalette::Dark, RGB(128, 128, 128));
        role(COLOR_MENU, QPalette::Window, RGB(212, 208, 200));
        role(COLOR_WINDOW, QPalette::Base, RGB(255, 255, 255));
        role(COLOR_WINDOWFRAME, QPalette::WindowText, RGB(0, 0, 0));
        role(COLOR_MENUTEXT, QPalette::WindowText, RGB(0, 0, 0));
        role(COLOR_WINDOWTEXT, QPalette::Text, RGB(0, 0, 0));
        role(COLOR_CAPTIONTEXT, QPalette::HighlightedText, RGB(255, 255, 255));
        role(COLOR_ACTIVEBORDER, QPalette::Button, RGB(212, 208, 200));
        role(COLOR_INACTIVEBORDER, QPalette::Button, RGB(212, 208, 200));
        role(COLOR_APPWORKSPACE, QPalette::Mid, RGB(128, 128, 128));
        role(COLOR_HIGHLIGHT, QPalette::Highlight, RGB(10, 36, 106));
        role(COLOR_HIGHLIGHTTEXT, QPalette::HighlightedText, RGB(255, 255, 255));
        role(COLOR_BTNFACE, QPalette::Button, RGB(212, 208, 200));
        role(COLOR_BTNSHADOW, QPalette::Dark, RGB(128, 128, 128));
        // The placeholder role is translucent; disabled text is the opaque grey text.
        role(COLOR_GRAYTEXT, QPalette::Text, RGB(128, 128, 128), QPalette::Disabled);
        role(COLOR_BTNTEXT, QPalette::ButtonText, RGB(0, 0, 0));
        role(COLOR_INACTIVECAPTIONTEXT, QPalette::Midlight, RGB(212, 208, 200));
        role(COLOR_BTNHIGHLIGHT, QPalette::Light, RGB(255, 255, 255));
        role(COLOR_3DDKSHADOW, QPalette::Shadow, RGB(64, 64, 64));
        role(COLOR_3DLIGHT, QPalette::Midlight, RGB(212, 208, 200));
        role(COLOR_INFOTEXT, QPalette::ToolTipText, RGB(0, 0, 0));
        role(COLOR_INFOBK, QPalette::ToolTipBase, RGB(255, 255, 225));
        // Index 25 has no colour.
        role(COLOR_HOTLIGHT, QPalette::Link, RGB(0, 0, 128));
        fixed(COLOR_GRADIENTACTIVECAPTION, RGB(166, 202, 240));
        fixed(COLOR_GRADIENTINACTIVECAPTION, RGB(192, 192, 192));
        role(COLOR_MENUHILIGHT, QPalette::Highlight, RGB(10, 36, 106));
        role(COLOR_MENUBAR, QPalette::Window, RGB(212, 208, 200));
        return t;
    }();
    return table;
}

} // namespace

std::optional<COLORREF> systemColor(int index)
{
    if (index < 0 || index >= kTableSize)
        return std::nullopt;
    const SystemColorEntry& entry = systemColorTable()[size_t(index)];
    if (!entry.present)
        return std::nullopt;
    // qGuiApp has to be tested before the palette is read, since colours can be asked for before
    // the application object exists.
    if (!entry.role || !qGuiApp)
        return entry.fixed;
    return toColorRef(QGuiApplication::palette().color(entry.group, *entry.role).rgb());
}

// An index without a colour gives 0, the same value as real black; systemColor keeps the two
// apart.
COLORREF GetSysColor(int index)
{
    return systemColor(index).value_or(0);
}

COLORREF translateColor(OLE_COLOR color, COLORREF untranslatable)
{
    // Only the low byte selects the index. A flagged value whose low byte is 25 or 200 yields
    // `untranslatable`: the first is a gap in the table, the second lies past its end.
    if (color & kSystemColorFlag)
        return systemColor(int(color & 0xFF)).value_or(untranslatable);
    return color & 0xFFFFFF;
}

bool OleTranslateColor(OLE_COLOR color, COLORREF* out)
{
    const COLORREF result = translateColor(color);
    // A plain colour is masked to 24 bits and so cannot be mistaken for CLR_INVALID. On failure
    // `out` keeps its old value; a null `out` just tests the colour.
    if (result == CLR_INVALID)
        return false;
    if (out)
        *out = result;
    return true;
}

QColor qColorOf(COLORREF color)
{
    if (color == CLR_INVALID)
        return {};
    // Red sits in the lowest byte: 0xE1FFFF gives red 255, green 255, blue 225.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QColor toQColor(OLE_COLOR color, const QColor& untranslatable)
{
    const COLORREF rgb = translateColor(color);
    return rgb == CLR_INVALID ? untranslatable : qColorOf(rgb);
}

} // namespace KestControls::gdi
