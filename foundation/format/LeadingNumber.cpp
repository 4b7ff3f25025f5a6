// SPDX-License-Identifier: MIT
#include "foundation/format/LeadingNumber.h"

#include "foundation/core/KestError.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace KestControls {

namespace {

// A carriage return is not in the list, so it ends the number instead of being skipped.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int digitValue(QChar c, int radix)
{
    int value = -1;
    if (c >= u'0' && c <= u'9')
        value = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c.unicode() - u'A' + 10;
    // A digit too big for the radix ends the number like any other character, so &O18 reads as 1.
    return value >= 0 && value < radix ? value : -1;
}

double radixNumber(const QString& s, qsizetype at, int radix)
{
    uint64_t value = 0;
    for (; at < s.size(); ++at) {
        const int digit = digitValue(s.at(at), radix);
        if (digit < 0)
            break;
        value = value * uint64_t(radix) + uint64_t(digit);
        // Checking after each digit keeps value within 32 bits before the next multiplication, so
        // the 64-bit result cannot wrap.
        if (value > 0xFFFFFFFFu)
            throw KestError(ErrorNumber::Overflow);
    }
    // Values that fit 16 bits are read as signed 16-bit, larger ones as signed 32-bit: &HFFFF
    // gives -1, &H10000 gives 65536. The value decides, not the number of digits, so &H0000FFFF is
    // -1 too.
    if (value <= 0xFFFFu)
        return double(static_cast<int16_t>(static_cast<uint16_t>(value)));
    return double(static_cast<int32_t>(static_cast<uint32_t>(value)));
}

// Whether a C-form number that does not fit a double lies beyond it (rather than below it):
// the power of ten of its first significant digit plus its exponent is positive.
bool tooLarge(const QByteArray& number)
{
    const qsizetype e = number.indexOf('e');
    const QByteArray mantissa = e < 0 ? number : number.left(e);
    // Ends as 3 for "123.4" and as -1 for "0.05", where the zero after the point counts down.
    qint64 order = 0;
    bool significant = false;
    bool fraction = false;
    for (const char c : mantissa) {
        if (c == '.') {
            fraction = true;
        } else if (c >= '0' && c <= '9') {
            if (!fraction && (significant || c != '0')) {
                significant = true;
                ++order;
            } else if (fraction && !significant) {
                if (c != '0')
                    significant = true;
                else
                    --order;
            }
        }
    }
    if (!significant)
        return false;
    qint64 exponent = 0;
    if (e >= 0) {
        const bool negative = number.size() > e + 1 && number.at(e + 1) == '-';
        for (qsizetype i = e + 1; i < number.size(); ++i) {
            if (number.at(i) >= '0' && number.at(i) <= '9')
                exponent = std::min<qint64>(exponent * 10 + (number.at(i) - '0'), 1000000);
        }
        if (negative)
            exponent = -exponent;
    }
    // The sign is enough since Val asks only after the conversion failed: 1e400 gives 1 + 400,
    // 1e-400 gives 1 - 400.
    return order + exponent > 0;
}

} // namespace

double Val(const QString& text)
{
    QString s;
    s.reserve(text.size());
    // Blanks go everywhere, not just in front, so "1 2 3" reads as 123.
    for (const QChar c : text) {
        if (!isBlank(c))
            s.append(c);
    }

    if (s.size() >= 2 && s.at(0) == u'&') {
        const QChar prefix = s.at(1).toUpper();
        if (prefix == u'H')
            return radixNumber(s, 2, 16);
        if (prefix == u'O')
            return radixNumber(s, 2, 8);
        return 0.0;
    }

    // Gather the number in C form and let the C conversion do the (correct) rounding.
    QByteArray number;
    qsizetype at = 0;
    if (at < s.size() && (s.at(at) == u'+' || s.at(at) == u'-'))
        number.append(char(s.at(at++).unicode()));
    bool digits = false;
    bool point = false;
    for (; at < s.size(); ++at) {
        const QChar c = s.at(at);
        if (isDecimalDigit(c)) {
            digits = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
        number.append(char(c.unicode()));
    }
    if (!digits)
        return 0.0;
    // D works like E. The exponent is built apart and added only once a digit is found, so "12e+"
    // reads as 12 instead of failing the conversion.
    if (at < s.size() && QStringLiteral("EeDd").contains(s.at(at))) {
        qsizetype next = at + 1;
        QByteArray exponent("e");
        if (next < s.size() && (s.at(next) == u'+' || s.at(next) == u'-'))
            exponent.append(char(s.at(next++).unicode()));
        if (next < s.size() && isDecimalDigit(s.at(next))) {
            while (next < s.size() && isDecimalDigit(s.at(next)))
                exponent.append(char(s.at(next++).unicode()));
            number.append(exponent);
        }
    }

    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        // Out of range: too large is an overflow, too small reads as 0.
        if (tooLarge(number))
            throw KestError(ErrorNumber::Overflow);
        return 0.0;
    }
    // "-0" reads as plain 0.
    return value != 0.0 ? value : 0.0;
}

} // namespace KestControls
