// SPDX-License-Identifier: MIT
#include "foundation/language/UIMod.h"

#include "foundation/gdi/Gdi.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/stayontop/StayOnTopService.h"
#include "foundation/language/ILanguage.h"

#include <QWidget>

namespace KestControls::UIMod {

QString TranslateCaption(UICaption ControlCaption, UILanguage Language, QString Parameter, UITextCase Format)
{
    ILanguage language;
    return language.Translate(ControlCaption, Language, Parameter, Format).toString();
}

int32_t SetTopMost(QWidget& window, bool OnTop)
{
    // window() climbs to the top-level widget, so any control inside a window may be passed.
    if (QWidget* top = window.window())
        Services::get<StayOnTopService>().setTopMost(*top, OnTop);
    // The result is 0 even when nothing was changed, so it can't be used to detect failure.
    return 0;
}

int32_t SetTopMost(HWND hwnd, bool OnTop)
{
    // Dereferencing the widget selects the QWidget overload, so this call doesn't recurse.
    if (QWidget* widget = gdi::widgetFromHandle(hwnd))
        SetTopMost(*widget, OnTop);
    return 0;
}

} // namespace KestControls::UIMod
