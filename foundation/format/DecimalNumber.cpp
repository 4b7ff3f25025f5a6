// SPDX-License-Identifier: MIT
#include "foundation/format/DecimalNumber_p.h"

#include <cmath>
#include <cstdlib>

namespace KestControls::FormatDetail {

DecimalNumber DecimalNumber::fromDouble(double value, int significantDigits)
{
    DecimalNumber number;
    // "d.dddde+XX": always the C locale.
    const QByteArray text = QByteArray::number(std::fabs(value), 'e', significantDigits - 1);
    const qsizetype e = text.indexOf('e');
    if (e < 1)
        return number;
    number.m_digits = text.left(1) + text.mid(2, e - 2);
    number.m_point = std::atoi(text.constData() + e + 1) + 1;
    number.trimTrailingZeros();
    return number;
}

void DecimalNumber::shift(int places)
{
    if (!isZero())
        m_point += places;
}

void DecimalNumber::roundToFraction(int fractionDigits)
{
    const qsizetype keep = qsizetype(m_point) + fractionDigits;
    if (keep >= m_digits.size())
        return;
    if (keep < 0) {
        m_digits.clear();
        m_point = 0;
        return;
    }
    const bool up = m_digits.at(keep) >= '5';
    m_digits.truncate(keep);
    if (up) {
        qsizetype i = keep - 1;
        while (i >= 0 && m_digits.at(i) == '9') {
            m_digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            m_digits[i] = char(m_digits.at(i) + 1);
        } else {
            // Every kept digit was 9 (or none was kept): the carry adds a new leading 1.
            m_digits.prepend('1');
            ++m_point;
        }
    }
    trimTrailingZeros();
}

int DecimalNumber::toScientific(int integerDigits, int fractionDigits)
{
    if (isZero())
        return 0;
    int exponent = m_point - integerDigits;
    m_point = integerDigits;
    roundToFraction(fractionDigits);
    if (m_point > integerDigits) {
        exponent += m_point - integerDigits;
        m_point = integerDigits;
    }
    return exponent;
}

QByteArray DecimalNumber::integerDigits() const
{
    if (isZero() || m_point <= 0)
        return {};
    QByteArray digits = m_digits.left(m_point);
    if (digits.size() < m_point)
        digits.append(QByteArray(m_point - digits.size(), '0'));
    return digits;
}

QByteArray DecimalNumber::fractionDigits(int count) const
{
    QByteArray digits(count, '0');
    for (int i = 0; i < count; ++i) {
        const qsizetype at = qsizetype(m_point) + i;
        if (at >= 0 && at < m_digits.size())
            digits[i] = m_digits.at(at);
    }
    return digits;
}

void DecimalNumber::trimTrailingZeros()
{
    qsizetype size = m_digits.size();
    while (size > 0 && m_digits.at(size - 1) == '0')
        --size;
    m_digits.truncate(size);
    if (m_digits.isEmpty())
        m_point = 0;
}

} // namespace KestControls::FormatDetail
