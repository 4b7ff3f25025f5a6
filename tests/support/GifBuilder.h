// SPDX-License-Identifier: MIT
// Builds GIF files for tests and benchmarks: any screen, colour tables, frames with placement,
// delay, disposal and transparency. The image data is stored without compression (a clear code
// before the code table would grow), which every decoder reads and which keeps the builder
// small; sizes grow by an eighth over one byte per pixel.
#pragma once

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace KestTest {

struct GifFrameRecipe {
    int left = 0, top = 0, width = 1, height = 1;
    std::vector<uint8_t> pixels; // colour indexes, row by row; empty: all 0
    bool graphicControl = true;
    int delay = 10; // hundredths of a second
    int disposal = 0;
    bool transparency = false;
    int transparentIndex = 0;
    std::vector<uint32_t> localTable; // 0xRRGGBB; empty: none
};

struct GifRecipe {
    int width = 1, height = 1;
    std::vector<uint32_t> globalTable = { 0x000000, 0xFFFFFF }; // 0xRRGGBB; empty: none
    int backgroundIndex = 0;
    bool loopExtension = true; // the usual application extension ("NETSCAPE2.0", loop forever)
    QByteArray comment; // a comment extension before the first frame when not empty
    std::vector<GifFrameRecipe> frames;
    bool trailer = true;
};

namespace GifDetail {

inline int tableBits(size_t entries)
{
    int bits = 0;
    while ((size_t(2) << bits) < entries && bits < 7)
        ++bits;
    return bits; // the table holds 2^(bits+1) entries
}

inline void appendTable(QByteArray& out, const std::vector<uint32_t>& table)
{
    const int bits = tableBits(table.size());
    for (int i = 0; i < (2 << bits); ++i) {
        const uint32_t rgb = size_t(i) < table.size() ? table[size_t(i)] : 0;
        out.append(char((rgb >> 16) & 0xFF)).append(char((rgb >> 8) & 0xFF)).append(char(rgb & 0xFF));
    }
}

inline void appendWord(QByteArray& out, int value)
{
    out.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
}

inline void appendSubBlocks(QByteArray& out, const QByteArray& data)
{
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype n = std::min<qsizetype>(255, data.size() - at);
        out.append(char(n)).append(data.constData() + at, n);
    }
    out.append('\0');
}

// Codes of 9 bits for a minimum code size of 8, a clear code every 254 pixels so the code
// size never grows.
inline QByteArray lzwData(const std::vector<uint8_t>& pixels)
{
    QByteArray out;
    uint32_t buffer = 0;
    int bits = 0;
    auto put = [&](uint32_t code) {
        buffer |= code << bits;
        bits += 9;
        while (bits >= 8) {
            out.append(char(buffer & 0xFF));
            buffer >>= 8;
            bits -= 8;
        }
    };
    int sinceClear = 0;
    put(256);
    for (uint8_t pixel : pixels) {
        if (sinceClear == 254) {
            put(256);
            sinceClear = 0;
        }
        put(pixel);
        ++sinceClear;
    }
    put(257);
    if (bits > 0)
        out.append(char(buffer & 0xFF));
    return out;
}

} // namespace GifDetail

inline QByteArray buildGif(const GifRecipe& recipe)
{
    using namespace GifDetail;
    QByteArray out("GIF89a");
    appendWord(out, recipe.width);
    appendWord(out, recipe.height);
    const bool global = !recipe.globalTable.empty();
    out.append(char((global ? 0x80 : 0) | 0x70 | (global ? tableBits(recipe.globalTable.size()) : 0)));
    out.append(char(recipe.backgroundIndex)).append('\0');
    if (global)
        appendTable(out, recipe.globalTable);
    if (recipe.loopExtension) {
        out.append("\x21\xFF\x0BNETSCAPE2.0", 14);
        out.append("\x03\x01\x00\x00\x00", 5);
    }
    if (!recipe.comment.isEmpty()) {
        out.append("\x21\xFE", 2);
        appendSubBlocks(out, recipe.comment);
    }
    for (const GifFrameRecipe& frame : recipe.frames) {
        if (frame.graphicControl) {
            out.append("\x21\xF9\x04", 3);
            out.append(char(((frame.disposal & 7) << 2) | (frame.transparency ? 1 : 0)));
            appendWord(out, frame.delay);
            out.append(char(frame.transparentIndex)).append('\0');
        }
        out.append(',');
        appendWord(out, frame.left);
        appendWord(out, frame.top);
        appendWord(out, frame.width);
        appendWord(out, frame.height);
        const bool local = !frame.localTable.empty();
        out.append(char(local ? 0x80 | tableBits(frame.localTable.size()) : 0));
        if (local)
            appendTable(out, frame.localTable);
        out.append(char(8));
        std::vector<uint8_t> pixels = frame.pixels;
        pixels.resize(size_t(frame.width) * size_t(frame.height), 0);
        appendSubBlocks(out, lzwData(pixels));
    }
    if (recipe.trailer)
        out.append(char(0x3B));
    return out;
}

} // namespace KestTest
