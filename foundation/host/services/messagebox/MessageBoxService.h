// SPDX-License-Identifier: MIT
// The host's own message box: a prompt, a style value as the host's MsgBox takes it (button
// set, icon, default button, Help button, modality) and a title; the answer is the clicked
// button's result (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No).
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace KestControls {

namespace MsgBoxStyleBits {
constexpr int32_t ButtonMask
    = 0x7; // 0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore, 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel
constexpr int32_t IconMask = 0x70; // 16 critical, 32 question, 48 exclamation, 64 information
constexpr int32_t DefaultMask = 0x300; // 0, 256, 512, 768: first to fourth button
constexpr int32_t Critical = 16;
constexpr int32_t Question = 32;
constexpr int32_t Exclamation = 48;
constexpr int32_t Information = 64;
constexpr int32_t SystemModal = 4096;
constexpr int32_t HelpButton = 16384;
} // namespace MsgBoxStyleBits

namespace MsgBoxResultValue {
constexpr int32_t OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
} // namespace MsgBoxResultValue

class KESTCONTROLS_EXPORT MessageBoxService {
public:
    using Service = MessageBoxService;
    static std::unique_ptr<MessageBoxService> makeDefault(); // QMessageBox

    virtual ~MessageBoxService();

    // Shows the box and returns the result of the button that ended it. An empty title stands
    // for the application's title.
    virtual int32_t show(const QString& prompt, int32_t style, const QString& title) = 0;

    // What a style value asks for.
    struct Decoded {
        std::vector<int32_t> buttons; // results, left to right
        int32_t icon = 0; // 0, 16, 32, 48 or 64
        int32_t defaultResult = 0; // the default button's result
        int32_t escapeResult = 0; // what Escape answers (Cancel where there is one)
        bool help = false;
        bool systemModal = false;
    };
    // A button set above 5 is taken as OK only, a default button beyond the set as the first,
    // an icon value the host does not know as none.
    static Decoded decode(int32_t style);
};

} // namespace KestControls
