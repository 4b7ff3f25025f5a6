// SPDX-License-Identifier: MIT
#include "foundation/host/contract/ErrObject.h"

namespace KestControls {

// Keeps the last error in one object shared through Err; Raise records the KestError it builds and
// then throws that same error, so the fields already match when a handler catches it.
void ErrObject::Raise(int32_t number, const QString& source, const QString& description)
{
    const KestError error(number, description, source);
    set(error);
    throw error;
}

void ErrObject::set(const KestError& error)
{
    // The platform error code is left as it was; Clear resets it.
    m_number = error.Number();
    m_description = error.Description();
    m_source = error.Source();
}

void ErrObject::Clear()
{
    m_number = 0;
    m_description.clear();
    m_source.clear();
    m_lastDllError = 0;
}

ErrObject& Err()
{
    static ErrObject err;
    return err;
}

} // namespace KestControls
