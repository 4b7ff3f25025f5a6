// SPDX-License-Identifier: MIT
#include "indicators/animgif/GifSplitter_p.h"

#include <QBuffer>
#include <QImageReader>
#include <cmath>

namespace KestControls {

namespace {

// A read beyond the last byte, or a file beyond the limits: either ends the parse where it
// happens, keeping the frames completed before.
struct ReadPastEnd { };
struct TooLarge { };

constexpr uint8_t kImageSeparator = 0x2C;
constexpr uint8_t kExtensionIntroducer = 0x21;
constexpr uint8_t kTrailer = 0x3B;

// The file addressed by 1-based positions, every read checked.
class Reader {
public:
    explicit Reader(const QByteArray& bytes)
        : m_bytes(bytes)
    {
    }
    qsizetype length() const { return m_bytes.size(); }
    // Position 1 is m_bytes[0]. A position outside the array throws, which unwinds through
    // parseFrames into parse, so the parsing code needs no end checks of its own before a read.
    uint8_t at(qsizetype p) const
    {
        if (p < 1 || p > m_bytes.size())
            throw ReadPastEnd {};
        return uint8_t(m_bytes[p - 1]);
    }
    uint16_t word(qsizetype p) const { return uint16_t(at(p) | (at(p + 1) << 8)); }
    // Steps over data sub-blocks: p on the byte before a size byte, left on the byte before
    // the terminating 0.
    qsizetype skipSubBlocks(qsizetype p) const
    {
        // With p = 10, a size byte of 3 at 11 and a 0 at 15, p moves to 14 and stops. p grows by
        // at least 2 a pass, so data without a terminator ends in at() throwing.
        while (at(p + 1) != 0)
            p = p + at(p + 1) + 1;
        return p;
    }

private:
    // A reference, so the reader also sees what repair writes into m_bytes while parseFrames is
    // running, even if that write moves the array's storage.
    const QByteArray& m_bytes;
};

int tableEntries(uint8_t sizeBits)
{
    return 2 << (sizeBits & 7); // 2^(n+1)
}

} // namespace

GifSplitter::GifSplitter() = default;

GifSplitter::GifSplitter(const Limits& limits)
    : m_limits(limits)
{
}

uint32_t GifSplitter::entryAt(const QByteArray& bytes, qsizetype tablePosition, int index)
{
    const qsizetype at = tablePosition - 1 + 3 * qsizetype(index);
    // 0 is also the value of a black entry, so repair and findKey compare the index with the entry
    // count before they rely on the result.
    if (tablePosition < 1 || index < 0 || at + 3 > bytes.size())
        return 0;
    return uint32_t(uint8_t(bytes[at])) << 16 | uint32_t(uint8_t(bytes[at + 1])) << 8
        | uint8_t(bytes[at + 2]);
}

GifSplitter::Outcome GifSplitter::parse(const QByteArray& bytes)
{
    // Reset before the checks, so that a second parse carries nothing over and the two early
    // returns leave no bytes and no frames.
    m_bytes.clear();
    m_screen = {};
    m_frames.clear();
    m_localTablePositions.clear();
    m_globalTablePosition = 0;
    m_globalEntries = 0;
    if (bytes.size() > m_limits.maxFileBytes)
        return Outcome::TooLarge;
    if (!bytes.startsWith("GIF8"))
        return Outcome::NotGif;
    // The storage is shared with the caller's array until repair writes; its call to data()
    // detaches this copy, so the caller's bytes stay as they were.
    m_bytes = bytes;
    Outcome outcome = Outcome::Complete;
    try {
        const Reader r(m_bytes);
        m_screen.width = r.word(7);
        m_screen.height = r.word(9);
        const uint8_t packed = r.at(11);
        m_screen.backgroundIndex = r.at(12);
        m_screen.aspect = r.at(13);
        m_screen.globalTable = packed & 0x80;
        m_screen.colorResolution = (packed >> 4) & 7;
        m_screen.sorted = packed & 0x08;
        m_screen.tableSize = packed & 7;
        if (int64_t(m_screen.width) * m_screen.height > m_limits.maxScreenPixels)
            throw TooLarge {};
        qsizetype headerEnd = 13;
        if (m_screen.globalTable) {
            m_globalEntries = tableEntries(m_screen.tableSize);
            // A size field of 7 means 256 entries of 3 bytes: 13 + 768 = 781, with the table at
            // positions 14 to 781.
            headerEnd += 3 * m_globalEntries;
            r.at(headerEnd); // the whole table is there
            // Set after the check above, so a nonzero position means the whole table can be read
            // and written.
            m_globalTablePosition = 14;
        }
        parseFrames(headerEnd);
    } catch (const ReadPastEnd&) {
        outcome = Outcome::ReadPastEnd;
    } catch (const TooLarge&) {
        outcome = Outcome::TooLarge;
    }
    // Keys from the tables as they stand once every repair is made: the frame files are built
    // from those bytes too.
    for (Frame& frame : m_frames)
        findKey(frame);
    return outcome;
}

// One pass of the outer loop handles one frame. The frame is stored after its last data block has
// been walked, so an exception on the way drops that frame and keeps those before it.
void GifSplitter::parseFrames(qsizetype headerEnd)
{
    const Reader r(m_bytes);
    const qsizetype length = r.length();
    int64_t decodedPixels = 0;
    qsizetype c = headerEnd + 1;
    while (c <= length) {
        Frame frame;
        frame.start = c;
        // Extensions up to the image separator.
        qsizetype p = c;
        for (;;) {
            const uint8_t byte = r.at(p);
            if (byte == kImageSeparator)
                break;
            if (byte == kExtensionIntroducer) {
                switch (r.at(p + 1)) {
                case 0xFF: // application
                    p = p + 14 + r.at(p + 14);
                    p = r.skipSubBlocks(p);
                    break;
                case 0xFE: // comment: leaves p on the terminating 0
                    p = r.skipSubBlocks(p + 1) + 1;
                    break;
                case 0xF9: { // graphic control
                    const uint8_t packed = r.at(p + 3);
                    frame.delay = r.word(p + 4);
                    frame.transparentIndex = r.at(p + 6);
                    // A packed byte of 0x09 gives disposal 2 with transparency on. If several of
                    // these blocks precede an image, the last one counts.
                    frame.disposal = (packed >> 2) & 7;
                    frame.userInput = packed & 0x02;
                    frame.transparency = packed & 0x01;
                    p = p + 7;
                    break;
                }
                case 0x01: // plain text
                    p = r.skipSubBlocks(p + 14);
                    break;
                default:
                    break;
                }
            }
            // Comment and graphic control blocks leave p on their final 0, so this reaches the
            // next block. The other two leave it one byte earlier; the 0 then matches neither test
            // and is stepped over on the next pass.
            p = p + 1;
            if (r.at(p) == kTrailer || p >= length)
                break;
        }
        // Tells the loop's two exits apart: at the trailer or the last byte there is no image to
        // follow, and the extensions just read are dropped with `frame`.
        if (r.at(p) == kTrailer || p >= length)
            return;
        if (int(m_frames.size()) >= m_limits.maxFrames)
            throw TooLarge {};

        // The image descriptor, its local table and its data.
        frame.descriptor = p;
        frame.left = r.word(p + 1);
        frame.top = r.word(p + 3);
        frame.width = r.word(p + 5);
        frame.height = r.word(p + 7);
        const uint8_t packed = r.at(p + 9);
        frame.localTable = packed & 0x80;
        frame.interlace = packed & 0x40;
        frame.sorted = packed & 0x20;
        frame.localTableSize = packed & 7;
        const int64_t pixels = int64_t(frame.width) * frame.height;
        // Counted from the descriptor, before any decoding. The sum cannot overflow, because the
        // first frame to pass the limit ends the parse.
        decodedPixels += pixels;
        if (pixels > m_limits.maxScreenPixels || decodedPixels > m_limits.maxDecodedPixels)
            throw TooLarge {};
        qsizetype localTable = 0;
        int localEntries = 0;
        if (frame.localTable) {
            localEntries = tableEntries(frame.localTableSize);
            localTable = p + 10;
            r.at(p + 9 + 3 * localEntries); // the whole table is there
            // Moves p on by the table's length, so the code size is at p + 10 with or without a
            // local table.
            p += 3 * localEntries;
        }
        frame.lzwMinimumCodeSize = r.at(p + 10);
        p = p + 10;
        p = r.skipSubBlocks(p);

        if (frame.transparency) {
            if (frame.localTable)
                repair(frame, localTable, localEntries);
            else if (m_globalTablePosition)
                repair(frame, m_globalTablePosition, m_globalEntries);
        }

        frame.end = p + 1;
        m_frames.push_back(frame);
        // Kept in step with m_frames: findKey looks up the position by the frame's index.
        m_localTablePositions.push_back(localTable);
        c = p + 2;
        // Bytes after the trailer are ignored. A file that ends without a trailer leaves the loop
        // normally and still counts as complete.
        if (c <= length && r.at(c) == kTrailer)
            return;
    }
}

// Gives the transparent entry a new colour when another entry has the same one, since opaque
// pixels of that other entry would equal the key. A change to the global table affects the other
// frames that use it, earlier ones included.
void GifSplitter::repair(Frame& frame, qsizetype tablePosition, int entries)
{
    const int k = frame.transparentIndex;
    if (k >= entries)
        return;
    const uint32_t key = entryAt(m_bytes, tablePosition, k);
    bool shared = false;
    uint32_t largest = 0, second = 0;
    for (int i = 0; i < entries; ++i) {
        const uint32_t rgb = entryAt(m_bytes, tablePosition, i);
        if (i != k && rgb == key)
            shared = true;
        // red + 256 x green + 65536 x blue
        const uint32_t value = (rgb >> 16) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
        if (value > largest) {
            second = largest;
            largest = value;
        } else if (value >= second) {
            second = value;
        }
    }
    if (!shared)
        return;
    // For black, red, white and a transparent white, largest and second are both 0xFFFFFF. Half is
    // 8388607.5, which rounds to the even 0x800000, so the entry becomes red 0, green 0, blue 128.
    const auto v = uint32_t(std::nearbyint(second / 2.0));
    char* entry = m_bytes.data() + tablePosition - 1 + 3 * k;
    entry[0] = char(v & 0xFF);
    entry[1] = char((v >> 8) & 0xFF);
    entry[2] = char((v >> 16) & 0xFF);
}

void GifSplitter::findKey(Frame& frame) const
{
    if (!frame.transparency)
        return;
    // Pointer arithmetic: `frame` must be an element of m_frames, not a copy.
    const auto index = size_t(&frame - m_frames.data());
    const qsizetype local = index < m_localTablePositions.size() ? m_localTablePositions[index] : 0;
    const qsizetype table = frame.localTable ? local : m_globalTablePosition;
    const int entries = frame.localTable ? tableEntries(frame.localTableSize) : m_globalEntries;
    frame.keyValid = table != 0 && frame.transparentIndex < entries;
    if (!frame.keyValid)
        return;
    const uint32_t rgb = entryAt(m_bytes, table, frame.transparentIndex);
    // Swaps red and blue: 0x112233 becomes 0x332211.
    frame.keyColor = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

QByteArray GifSplitter::frameFile(int k) const
{
    if (k < 0 || k >= int(m_frames.size()))
        return {};
    const Frame& frame = m_frames[size_t(k)];
    // The first frame starts right after the header and global table, so this is the length of
    // both.
    const qsizetype headerLength = m_frames.front().start - 1;
    // Leaves out the 0 at frame.end, which is appended below.
    const qsizetype frameLength = frame.end - frame.start;
    QByteArray file;
    file.reserve(headerLength + frameLength + 2);
    file.append(m_bytes.constData(), headerLength);
    file.append(m_bytes.constData() + frame.start - 1, frameLength);
    file.append('\0');
    file.append(char(kTrailer));
    // The frame's size as the screen, the frame at its origin.
    char* bytes = file.data();
    bytes[6] = char(frame.width & 0xFF);
    bytes[7] = char(frame.width >> 8);
    bytes[8] = char(frame.height & 0xFF);
    bytes[9] = char(frame.height >> 8);
    // 0-based offset of the image separator in the new file; the four bytes after it are left and
    // top.
    const qsizetype descriptor = headerLength + (frame.descriptor - frame.start);
    for (int i = 1; i <= 4; ++i)
        bytes[descriptor + i] = 0;
    return file;
}

QImage GifSplitter::decodeFrame(int k) const
{
    // QBuffer works on this array itself, so it has to outlive the reader. A file that is not
    // empty also proves k valid for the lookup below.
    QByteArray file = frameFile(k);
    if (file.isEmpty())
        return {};
    const Frame& frame = m_frames[size_t(k)];
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    QImage image = reader.read();
    if (image.isNull() || image.width() != frame.width || image.height() != frame.height)
        return {};
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    // The decoder leaves transparent pixels without alpha; they take the key colour, so the
    // keyed copy finds them.
    image.convertTo(QImage::Format_ARGB32);
    // Turns 0x00BBGGRR into an opaque 0xFFRRGGBB. Without a valid key keyColor is still 0, so
    // transparent pixels become black.
    const QRgb key = 0xFF000000u | ((frame.keyColor & 0xFF) << 16) | (frame.keyColor & 0xFF00)
        | ((frame.keyColor >> 16) & 0xFF);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qAlpha(line[x]) == 0 ? key : (line[x] | 0xFF000000u);
    }
    // Relabels the pixels without converting them, which works because both formats are 32 bits
    // wide and the loop has set each alpha byte to 0xFF.
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

} // namespace KestControls
