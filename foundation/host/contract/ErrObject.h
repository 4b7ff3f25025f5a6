// SPDX-License-Identifier: MIT
// The host's error object: the last error raised or recorded, and Raise.
#pragma once

#include "foundation/core/KestError.h"
#include "kestcontrols_export.h"

#include <QString>
#include <cstdint>

namespace KestControls {

class KESTCONTROLS_EXPORT ErrObject {
public:
    int32_t Number() const { return m_number; }
    void Number(int32_t number) { m_number = number; }
    QString Description() const { return m_description; }
    void Description(const QString& description) { m_description = description; }
    QString Source() const { return m_source; }
    void Source(const QString& source) { m_source = source; }
    // The error code of the last failed platform call.
    int32_t LastDllError() const { return m_lastDllError; }
    void LastDllError(int32_t code) { m_lastDllError = code; }

    // Records the error and throws it as a KestError (empty texts take the standard ones).
    [[noreturn]] void Raise(int32_t number, const QString& source = {}, const QString& description = {});
    // What an error handler sees after catching `error`.
    void set(const KestError& error);
    void Clear();

private:
    int32_t m_number = 0;
    QString m_description;
    QString m_source;
    int32_t m_lastDllError = 0;
};

// The one error object of the user-interface thread.
KESTCONTROLS_EXPORT ErrObject& Err();

} // namespace KestControls
