// SPDX-License-Identifier: MIT
// ModifyHLS's loop over a row for one vector width. pcDibSection.cpp includes this file once per
// instruction set, with KEST_HLS_ROW (the function's name), KEST_HLS_TARGET (its target
// attribute), KEST_HLS_LANES (pixels per vector: the instruction set's own width) and
// KEST_HLS_BLOCKS (vectors worked on side by side) defined, and kRoundShift declared. One
// function per instruction set rather than a template: GCC turns a vector wider than the
// instruction set of the function it is written in into scalar code before inlining, so each
// width is written inside a function built for it. Not installed; no include guard on purpose.
//
// Every lane performs exactly the operations of modifyPixel, in the same precision and order,
// with the branches turned into selections, so the results are bit for bit the same. Returns
// how many of the `count` pixels from `pixels` it changed: every whole step of
// KEST_HLS_BLOCKS × KEST_HLS_LANES pixels, or the steps before the first one in which a channel
// does not fit a byte. That step is left as it was, for the caller to go through pixel by pixel
// and stop at the right pixel.

KEST_HLS_TARGET int KEST_HLS_ROW(
    uint8_t* pixels, int count, double fHue, double fLuminance, double fSaturation)
{
    constexpr int kLanes = KEST_HLS_LANES;
    // Each step works on several vectors, one statement for all of them at a time: their
    // operations are independent, so the processor overlaps them instead of waiting on each
    // long chain of divisions and conversions in turn.
    constexpr int kBlocks = KEST_HLS_BLOCKS;
    constexpr int kStep = kBlocks * kLanes;
    using Floats = float __attribute__((vector_size(4 * kLanes)));
    using Doubles = double __attribute__((vector_size(8 * kLanes)));
    using Ints = int32_t __attribute__((vector_size(4 * kLanes)));
    using Words = uint32_t __attribute__((vector_size(4 * kLanes)));
    using Quarter = uint32_t __attribute__((vector_size(16)));
#define KEST_EACH(statement)                                                                                 \
    for (int k = 0; k < kBlocks; ++k) {                                                                      \
        statement;                                                                                           \
    }

    const Floats zero = Floats {} + 0.0f, one = Floats {} + 1.0f;
    // h × 1.0 in double precision, stored back in single precision, is h again.
    const bool unitHue = fHue == 1.0;
    uint32_t shiftBits;
    std::memcpy(&shiftBits, &kRoundShift, sizeof shiftBits);

    int done = 0;
    for (; done + kStep <= count; done += kStep, pixels += 4 * kStep) {
        Words in[kBlocks];
        Floats r[kBlocks], g[kBlocks], b[kBlocks], max[kBlocks], min[kBlocks], d[kBlocks];
        Floats l[kBlocks], s[kBlocks], q[kBlocks], h[kBlocks];
        Ints chromatic[kBlocks], redMax[kBlocks], greenMax[kBlocks];
        KEST_EACH(std::memcpy(&in[k], pixels + 4 * kLanes * k, sizeof in[k]))
        KEST_EACH(r[k] = __builtin_convertvector(Ints((in[k] >> 16) & 0xFFu), Floats) / 255.0f)
        KEST_EACH(g[k] = __builtin_convertvector(Ints((in[k] >> 8) & 0xFFu), Floats) / 255.0f)
        KEST_EACH(b[k] = __builtin_convertvector(Ints(in[k] & 0xFFu), Floats) / 255.0f)
        KEST_EACH(max[k] = r[k] > g[k] ? r[k] : g[k])
        KEST_EACH(max[k] = max[k] > b[k] ? max[k] : b[k])
        KEST_EACH(min[k] = r[k] < g[k] ? r[k] : g[k])
        KEST_EACH(min[k] = min[k] < b[k] ? min[k] : b[k])
        KEST_EACH(l[k] = (max[k] + min[k]) / 2.0f)
        KEST_EACH(chromatic[k] = max[k] != min[k])
        KEST_EACH(d[k] = max[k] - min[k])
        KEST_EACH(s[k] = d[k] / (l[k] <= 0.5f ? max[k] + min[k] : 2.0f - max[k] - min[k]))
        KEST_EACH(s[k] = chromatic[k] ? s[k] : zero)
        KEST_EACH(redMax[k] = r[k] == max[k])
        KEST_EACH(greenMax[k] = g[k] == max[k])
        KEST_EACH(q[k] = (redMax[k] ? g[k] - b[k] : (greenMax[k] ? b[k] - r[k] : r[k] - g[k])) / d[k])
        KEST_EACH(h[k] = redMax[k] ? q[k] : (greenMax[k] ? 2.0f + q[k] : 4.0f + q[k]))
        KEST_EACH(h[k] = chromatic[k] ? h[k] : zero)

        if (!unitHue)
            KEST_EACH(h[k] = __builtin_convertvector(__builtin_convertvector(h[k], Doubles) * fHue, Floats))
        KEST_EACH(l[k] = __builtin_convertvector(__builtin_convertvector(l[k], Doubles) * fLuminance, Floats))
        KEST_EACH(l[k] = l[k] > 1.0f ? one : l[k])
        KEST_EACH(
            s[k] = __builtin_convertvector(__builtin_convertvector(s[k], Doubles) * fSaturation, Floats))
        KEST_EACH(s[k] = s[k] > 1.0f ? one : s[k])

        // The channels. A grey pixel (s = 0) needs no selection of its own: m1 = m2 = l exactly,
        // so the slope is l too, t × 0 added to it. Only a t that is not finite (a hue factor
        // that overflows) would spoil that, and then the channel does not fit a byte and the
        // pixels go through modifyPixel, which takes the grey path.
        Floats m1[kBlocks], m2[kBlocks], base[kBlocks], t[kBlocks], slope[kBlocks];
        Floats lowOrSlope[kBlocks], slopeOrLow[kBlocks], outR[kBlocks], outG[kBlocks], outB[kBlocks];
        Ints first[kBlocks], second[kBlocks], below[kBlocks];
        KEST_EACH(m1[k] = l[k] <= 0.5f ? l[k] * (1.0f - s[k]) : l[k] - s[k] * (1.0f - l[k]))
        KEST_EACH(m2[k] = 2.0f * l[k] - m1[k])
        KEST_EACH(first[k] = h[k] < 1.0f)
        KEST_EACH(second[k] = h[k] < 3.0f)
        KEST_EACH(base[k] = first[k] ? zero : (second[k] ? zero + 2.0f : zero + 4.0f))
        KEST_EACH(below[k] = h[k] < base[k])
        KEST_EACH(t[k] = h[k] - base[k]) // h itself where the base is 0
        KEST_EACH(slope[k] = below[k] ? m1[k] - t[k] * (m2[k] - m1[k]) : m1[k] + t[k] * (m2[k] - m1[k]))
        KEST_EACH(lowOrSlope[k] = below[k] ? m1[k] : slope[k])
        KEST_EACH(slopeOrLow[k] = below[k] ? slope[k] : m1[k])
        KEST_EACH(outR[k] = first[k] ? m2[k] : (second[k] ? slopeOrLow[k] : lowOrSlope[k]))
        KEST_EACH(outG[k] = first[k] ? lowOrSlope[k] : (second[k] ? m2[k] : slopeOrLow[k]))
        KEST_EACH(outB[k] = first[k] ? slopeOrLow[k] : (second[k] ? lowOrSlope[k] : m2[k]))

        // To bytes as modifyPixel does: w = channel × 255 + kRoundShift, then w − kRoundShift.
        // A channel fits a byte exactly when w lies in [kRoundShift, kRoundShift + 255], where
        // the floats are consecutive whole numbers one bit pattern apart: the byte is then the
        // difference of the bit patterns, and anything else (too small, too large, not a
        // number) gives a difference above 255.
        Floats wr[kBlocks], wg[kBlocks], wb[kBlocks];
        Words red[kBlocks], green[kBlocks], blue[kBlocks];
        KEST_EACH(wr[k] = outR[k] * 255.0f + kRoundShift)
        KEST_EACH(wg[k] = outG[k] * 255.0f + kRoundShift)
        KEST_EACH(wb[k] = outB[k] * 255.0f + kRoundShift)
        KEST_EACH(std::memcpy(&red[k], &wr[k], sizeof red[k]))
        KEST_EACH(std::memcpy(&green[k], &wg[k], sizeof green[k]))
        KEST_EACH(std::memcpy(&blue[k], &wb[k], sizeof blue[k]))
        KEST_EACH(red[k] -= shiftBits)
        KEST_EACH(green[k] -= shiftBits)
        KEST_EACH(blue[k] -= shiftBits)

        // Does every lane fit? Fold the lanes together down to four, then test those.
        Words any = Words {};
        KEST_EACH(any |= red[k] | green[k] | blue[k])
#if KEST_HLS_LANES == 16
        using Half = uint32_t __attribute__((vector_size(32)));
        const Half half = __builtin_shufflevector(any, any, 0, 1, 2, 3, 4, 5, 6, 7)
            | __builtin_shufflevector(any, any, 8, 9, 10, 11, 12, 13, 14, 15);
        const Quarter folded = __builtin_shufflevector(half, half, 0, 1, 2, 3)
            | __builtin_shufflevector(half, half, 4, 5, 6, 7);
#elif KEST_HLS_LANES == 8
        const Quarter folded
            = __builtin_shufflevector(any, any, 0, 1, 2, 3) | __builtin_shufflevector(any, any, 4, 5, 6, 7);
#elif KEST_HLS_LANES == 4
        const Quarter folded = any;
#else
#error "4, 8 or 16 pixels per vector"
#endif
        uint64_t halves[2];
        std::memcpy(halves, &folded, sizeof halves);
        if (((halves[0] | halves[1]) & 0xFFFFFF00FFFFFF00u) != 0)
            return done;

        KEST_EACH(in[k] = (in[k] & 0xFF000000u) | (red[k] << 16) | (green[k] << 8) | blue[k])
        KEST_EACH(std::memcpy(pixels + 4 * kLanes * k, &in[k], sizeof in[k]))
    }
    return done;
#undef KEST_EACH
}
