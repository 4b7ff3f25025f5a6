// SPDX-License-Identifier: MIT
// The magnitude of a number as decimal digits, for the format facility's rounding and layout.
#pragma once

#include <QByteArray>

namespace KestControls::FormatDetail {

// value = 0.d1 d2 d3 ... x 10^pointPosition(), digits without leading or trailing zeros (none
// at all for zero). A double is first taken to 15 significant digits (7 for single precision),
// as the classic display does, so rounding works on the digits a user would see: 2.675 rounds
// to 2.68 although its binary value lies just below.
class DecimalNumber {
public:
    static DecimalNumber fromDouble(double value, int significantDigits = 15);

    bool isZero() const { return m_digits.isEmpty(); }
    const QByteArray& digits() const { return m_digits; }
    int pointPosition() const { return m_point; }

    // Multiplies by 10^places (percent and thousands scaling stay exact this way).
    void shift(int places);
    // Rounds to the given number of decimals, halves away from zero.
    void roundToFraction(int fractionDigits);
    // Leaves integerDigits digits before the point (rounded to fractionDigits after it) and
    // returns the power of ten taken out; zero stays zero with exponent 0.
    int toScientific(int integerDigits, int fractionDigits);

    // The digits before the point: empty when the integer part is zero.
    QByteArray integerDigits() const;
    // The first count digits after the point, padded with zeros.
    QByteArray fractionDigits(int count) const;

private:
    void trimTrailingZeros();

    QByteArray m_digits;
    int m_point = 0;
};

} // namespace KestControls::FormatDetail
