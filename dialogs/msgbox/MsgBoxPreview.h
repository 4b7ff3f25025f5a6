// SPDX-License-Identifier: MIT
// A picture of a message box without running it: what the demo's pictures are made with.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/host/contract/HostTypes.h"
#include "kestcontrols_export.h"

#include <QImage>
#include <QString>
#include <memory>

namespace KestControls {

class StdFont;

// The arguments of UIMsgBox::KestMsgBox that change how the dialog looks.
struct MsgBoxPreviewArguments {
    QString Prompt;
    MsgBoxStyle Buttons = MsgBoxStyle::vbInformation;
    QString Title;
    std::shared_ptr<StdFont> MessageFont;
    bool RichText = false;
    float Width = 0;
    float Height = 0;
    OLE_COLOR BackColor = 0;
    OLE_COLOR ForeColor = 0;
    UILanguage Language = UILanguage::USEnglish;
};

// The dialog's client area as a showing with these arguments first shows it, Format_RGB32. No
// window appears on screen, nothing sounds and no modal loop runs.
KESTCONTROLS_TEST_EXPORT QImage renderMsgBox(const MsgBoxPreviewArguments& arguments);

} // namespace KestControls
