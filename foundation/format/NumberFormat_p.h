// SPDX-License-Identifier: MIT
// Numbers: the digit-placeholder renderer and the general (unformatted) display.
#pragma once

#include "foundation/format/DecimalNumber_p.h"
#include "foundation/format/FormatSection_p.h"

#include <QLocale>
#include <QString>

namespace KestControls::FormatDetail {

struct NumberText {
    QString text;
    bool zero = false; // every digit shown is zero (so no minus sign belongs in front)
};

// Renders a magnitude with a section of digit placeholders; the caller adds any sign.
NumberText renderNumber(const FormatSection& section, DecimalNumber magnitude, const QLocale& locale);

// The general display of a number: up to 'significantDigits' digits, in scientific notation
// ("1E+20", "1.5E-05") when the decimal exponent is below -4 or reaches that many digits.
QString generalNumber(double value, int significantDigits, const QLocale& locale);

} // namespace KestControls::FormatDetail
