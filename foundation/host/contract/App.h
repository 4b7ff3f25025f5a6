// SPDX-License-Identifier: MIT
// The host's App object: what the component knows about itself.
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <cstdint>

namespace KestControls {

class KESTCONTROLS_EXPORT App {
public:
    // The title; the product name until set.
    static QString Title();
    static void Title(const QString& title);
    static QString ProductName();
    // The folder of the component's file, and that file's name without "lib" and extensions.
    static QString Path();
    static QString EXEName();
    static int16_t Major();
    static int16_t Minor();
    static int16_t Revision();

    // Version-resource texts, as the build defines them.
    static QString FileDescription();
    static QString CompanyName();
    static QString LegalCopyright();
    static QString LegalTrademarks();
    static QString Comments();

    // Identifies the component's module (a value, not an address to use).
    static int32_t hInstance();
    static int32_t ThreadID();

    // The component's help file: its folder, its title and ".chm", until set.
    static QString HelpFile();
    static void HelpFile(const QString& path);

    App() = delete;
};

} // namespace KestControls
