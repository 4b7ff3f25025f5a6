// SPDX-License-Identifier: MIT
// Filling the input box's form from Show's arguments, and drawing a filled form to an image
// without the modal loop (the demo's pictures use it).
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/host/contract/HostTypes.h"
#include "kestcontrols_export.h"

#include <QImage>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace KestControls {

class StdFont;
class StdPicture;
class frmKestInputBox;

struct InputBoxArguments {
    QString Prompt;
    QString Title;
    QString Value;
    QVariant Xpos;
    QVariant Ypos;
    std::optional<KestInputBoxIcon> IconType;
    bool SystemModal = false;
    int32_t AutoCloseAfterSecs = 0;
    std::shared_ptr<StdPicture> CustomIcon;
    QString PasswordChar;
    UILanguage Language = UILanguage::USEnglish;
};

// Loads the form and gives it the arguments: prompt, caption, value, place, icon, modality,
// automatic close and language. A step that cannot be done is left out; the others go on.
KESTCONTROLS_TEST_EXPORT void applyInputBoxArguments(
    frmKestInputBox& form, const InputBoxArguments& arguments);

// The dialog's client area as it looks when shown with these arguments (and, when given, the
// prompt's font and colour and the back colour), Format_RGB32. No window is shown.
struct InputBoxLook {
    std::optional<OLE_COLOR> ForeColour;
    std::optional<OLE_COLOR> BackColour;
    std::shared_ptr<StdFont> Font;
};
KESTCONTROLS_TEST_EXPORT QImage renderInputBox(
    const InputBoxArguments& arguments, const InputBoxLook& look = {});

} // namespace KestControls
