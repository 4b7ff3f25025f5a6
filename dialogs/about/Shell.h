// SPDX-License-Identifier: MIT
// Starts external programs and opens web pages for the About page and dialog. Programs are
// started with an argument vector through the program-starting service, never through a shell,
// so nothing in a command can change which program runs or what else runs.
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <cstdint>

namespace KestControls {

class KESTCONTROLS_TEST_EXPORT Shell {
public:
    // The error a failed start raises: the run time's object-error base + 1.
    static constexpr int32_t InvokeError = int32_t(0x80040001u);

    // Starts strProgEXE (leading and trailing blanks removed) with strCommand as its one
    // argument (none when it is empty), when a file exists there; a missing program is not
    // started and nothing is reported. An existing program that fails to start raises
    // InvokeError. strCaption is not used. The pointer shows the hourglass meanwhile.
    void InvokeEXE(const QString& strCaption, const QString& strProgEXE, const QString& strCommand);

    // Opens url in the desktop's browser. Only http and https URLs with a host are opened; an
    // empty text, any other scheme ("file:", "javascript:", a program path) or a malformed URL is
    // refused. True when the browser was asked to open it.
    bool InvokeIE(const QString& url);
};

} // namespace KestControls
