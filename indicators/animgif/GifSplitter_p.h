// SPDX-License-Identifier: MIT
// Splits a GIF file (GIF87a/GIF89a) into its frames without decoding any image data itself:
// it walks the block structure, records each frame's placement, delay, disposal and
// transparency, repairs transparent entries that would hide opaque pixels, and builds for every
// frame a small GIF of its own that Qt's GIF decoder turns into a picture, all in memory.
//
// The bytes come from outside: every read is checked against the end of the file, and the
// sizes below bound what a file can make the library allocate.
#pragma once

#include "kestcontrols_export.h"

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <vector>

namespace KestControls {

class KESTCONTROLS_EXPORT GifSplitter {
public:
    struct Limits {
        qsizetype maxFileBytes = 64 * 1024 * 1024;
        int maxFrames = 10000;
        // The logical screen (the composition) and any one frame.
        int64_t maxScreenPixels = 4096 * 4096;
        // All frames of a file together, decoded.
        int64_t maxDecodedPixels = 64 * 1024 * 1024;
    };

    enum class Outcome {
        Complete,
        NotGif, // the first four bytes are not "GIF8"
        ReadPastEnd, // the header or block structure ends early
        TooLarge, // beyond the limits
    };

    struct Screen {
        uint16_t width = 0, height = 0;
        bool globalTable = false;
        uint8_t colorResolution = 0;
        bool sorted = false;
        uint8_t tableSize = 0;
        uint8_t backgroundIndex = 0;
        uint8_t aspect = 0;
    };

    struct Frame {
        // 1-based positions in the file: the frame's first block (its extensions), its image
        // separator, and the 0 that ends its image data.
        qsizetype start = 0, descriptor = 0, end = 0;
        uint16_t left = 0, top = 0, width = 0, height = 0;
        bool localTable = false, interlace = false, sorted = false;
        uint8_t localTableSize = 0;
        uint8_t lzwMinimumCodeSize = 0;
        uint16_t delay = 0; // hundredths of a second
        uint8_t transparentIndex = 0;
        uint8_t disposal = 0;
        bool userInput = false;
        bool transparency = false;
        // With transparency: the transparent entry of the frame's own table (as repaired), as
        // 0x00BBGGRR; keyValid is false when the index lies outside the table.
        bool keyValid = false;
        uint32_t keyColor = 0;
    };

    GifSplitter();
    explicit GifSplitter(const Limits& limits);

    // Parses `bytes` (a copy is kept and repaired). Frames parsed whole before a failure stay.
    Outcome parse(const QByteArray& bytes);

    const Screen& screen() const { return m_screen; }
    const std::vector<Frame>& frames() const { return m_frames; }
    // The file as repaired.
    const QByteArray& bytes() const { return m_bytes; }

    // Frame k as a GIF of its own: the file's header and global table, then the frame's
    // extensions, descriptor, local table and data, then the trailer. The screen is the
    // frame's size and the frame sits at its origin, so the decoded picture's top-left pixel
    // is the frame's.
    QByteArray frameFile(int k) const;
    // Frame k decoded: width x height, Format_RGB32, transparent pixels in the key colour.
    // A null image when the decoder cannot read it.
    QImage decodeFrame(int k) const;

    // Colour-table entries as 0xRRGGBB, for tests.
    static uint32_t entryAt(const QByteArray& bytes, qsizetype tablePosition, int index);

private:
    void parseFrames(qsizetype headerEnd);
    void repair(Frame& frame, qsizetype tablePosition, int entries);
    void findKey(Frame& frame) const;

    Limits m_limits;
    QByteArray m_bytes;
    Screen m_screen;
    std::vector<Frame> m_frames;
    qsizetype m_globalTablePosition = 0; // 1-based, 0 for none
    int m_globalEntries = 0;
    std::vector<qsizetype> m_localTablePositions; // per frame, 0 for none
};

} // namespace KestControls
