// SPDX-License-Identifier: MIT
// How the host reports an error nobody can catch: in design mode (a property set in the
// designer) and at entry points from Qt's event loop (event handlers, timer ticks), where an
// exception must never pass. The report is the host message box with the critical icon and a
// Help button, titled with the product name, showing the error's description.
#pragma once

#include "foundation/core/KestError.h"
#include "kestcontrols_export.h"

#include <exception>
#include <utility>

namespace KestControls {

class KESTCONTROLS_EXPORT ErrorReport {
public:
    static constexpr int32_t Style = 16 + 16384; // critical icon, Help button

    // Shows `text` as the host shows an error.
    static void show(const QString& text);
    static void show(const KestError& error);

    // At run time (userMode) throws `error` to the caller; in design mode shows `designText`
    // (the error's description when empty) instead.
    static void raise(bool userMode, const KestError& error, const QString& designText = {});

    // Runs an entry point from Qt: a KestError (or any other std::exception) is reported, never
    // passed on into the event loop.
    template <class Body> static void guard(Body&& body) noexcept
    {
        try {
            std::forward<Body>(body)();
        } catch (const KestError& error) {
            report(error);
        } catch (const std::exception& error) {
            report(error);
        }
    }

private:
    static void report(const KestError& error) noexcept;
    static void report(const std::exception& error) noexcept;
};

} // namespace KestControls
