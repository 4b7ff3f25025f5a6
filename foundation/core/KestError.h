// SPDX-License-Identifier: MIT
// The run-time error raised by properties and methods, as the host's error object carries it.
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace KestControls {

namespace ErrorNumber {
constexpr int32_t InvalidProcedureCall = 5;
constexpr int32_t Overflow = 6;
constexpr int32_t DivisionByZero = 11;
constexpr int32_t TypeMismatch = 13;
constexpr int32_t FileNotFound = 53;
constexpr int32_t PathFileAccessError = 75;
constexpr int32_t ResourceNotFound = 326;
constexpr int32_t InvalidPropertyValue = 380;
constexpr int32_t ReadOnlyAtRunTime = 382;
constexpr int32_t InvalidPicture = 481;
} // namespace ErrorNumber

class KESTCONTROLS_EXPORT KestError : public std::runtime_error {
public:
    // An empty description takes the host's standard text for the number; the source
    // defaults to the product name.
    explicit KestError(int32_t number, const QString& description = {}, const QString& source = {});

    int32_t Number() const noexcept { return m_number; }
    QString Description() const { return m_description; }
    QString Source() const { return m_source; }

    // The host's own text for an error number ("Overflow", "Invalid Property Value", ...).
    static QString standardDescription(int32_t number);

private:
    int32_t m_number;
    QString m_description;
    QString m_source;
};

// Runs one step of a sequence in which a step that fails is left out and the next one runs: a
// KestError the step raises ends only that step. Nothing else is caught: any other exception is
// a fault (memory exhausted, a broken invariant, a test double's complaint), and it goes on to
// the caller or to the entry point's error report rather than vanish in the middle of a sequence.
template <class Step> void skipOnError(Step&& step)
{
    try {
        std::forward<Step>(step)();
    } catch (const KestError&) {
    }
}

} // namespace KestControls
