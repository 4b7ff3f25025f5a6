// SPDX-License-Identifier: MIT
// The GIF block parser on files the tests build: the frame table, the transparent-colour
// repair, the frame files handed to the decoder, and what truncated, foreign or oversized input
// gives.
#include "indicators/animgif/GifSplitter_p.h"

#include "support/GifBuilder.h"

#include <gtest/gtest.h>

using namespace KestControls;
using namespace KestTest;

namespace {

GifFrameRecipe frame(int left, int top, int width, int height, int delay)
{
    GifFrameRecipe f;
    f.left = left;
    f.top = top;
    f.width = width;
    f.height = height;
    f.delay = delay;
    f.pixels.assign(size_t(width * height), 1);
    return f;
}

// Three frames between a loop extension and a comment: the second with a local table and
// transparency, the third without a graphic control block.
GifRecipe threeFrames()
{
    GifRecipe recipe;
    recipe.width = 20;
    recipe.height = 10;
    recipe.globalTable = { 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF };
    recipe.comment = QByteArray(300, 'c'); // two sub-blocks
    GifFrameRecipe second = frame(3, 2, 5, 4, 600);
    second.disposal = 2;
    second.transparency = true;
    second.transparentIndex = 2;
    second.localTable = { 0x101010, 0x202020, 0x303030, 0x404040, 0x505050 };
    GifFrameRecipe third = frame(0, 0, 1, 1, 0);
    third.graphicControl = false;
    recipe.frames = { frame(0, 0, 20, 10, 7), second, third };
    return recipe;
}

} // namespace

TEST(GifSplitter, RecordsEachFramesBlocks)
{
    const QByteArray file = buildGif(threeFrames());
    GifSplitter splitter;
    ASSERT_EQ(splitter.parse(file), GifSplitter::Outcome::Complete);
    EXPECT_EQ(splitter.screen().width, 20);
    EXPECT_EQ(splitter.screen().height, 10);
    EXPECT_TRUE(splitter.screen().globalTable);
    EXPECT_EQ(splitter.screen().tableSize, 1); // 4 entries
    const auto& frames = splitter.frames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].start, 13 + 12 + 1); // after the header and the global table
    for (size_t k = 0; k < frames.size(); ++k) {
        EXPECT_EQ(file[frames[k].descriptor - 1], ',') << k;
        EXPECT_EQ(file[frames[k].end - 1], '\0') << k;
        if (k > 0) {
            EXPECT_EQ(frames[k].start, frames[k - 1].end + 1) << k;
        }
    }
    EXPECT_EQ(file[frames[2].end], ';');

    EXPECT_EQ(frames[0].delay, 7);
    EXPECT_FALSE(frames[0].transparency);
    EXPECT_EQ(frames[0].lzwMinimumCodeSize, 8);
    const GifSplitter::Frame& second = frames[1];
    EXPECT_EQ((std::vector<int> { second.left, second.top, second.width, second.height }),
        (std::vector<int> { 3, 2, 5, 4 }));
    EXPECT_EQ(second.delay, 600);
    EXPECT_EQ(second.disposal, 2);
    EXPECT_TRUE(second.transparency);
    EXPECT_EQ(second.transparentIndex, 2);
    EXPECT_TRUE(second.localTable);
    EXPECT_EQ(second.localTableSize, 2); // 8 entries
    // The key comes from the frame's own table.
    EXPECT_TRUE(second.keyValid);
    EXPECT_EQ(second.keyColor, 0x303030u);
    EXPECT_EQ(frames[2].delay, 0);
    EXPECT_FALSE(frames[2].transparency);

    // Each frame file decodes to the frame's own size, its first pixel at the origin.
    for (int k = 0; k < 3; ++k) {
        const QImage image = splitter.decodeFrame(k);
        ASSERT_FALSE(image.isNull()) << k;
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_EQ(image.size(), QSize(frames[size_t(k)].width, frames[size_t(k)].height)) << k;
    }
    EXPECT_EQ(splitter.decodeFrame(1).pixel(0, 0), 0xFF202020u);
    EXPECT_EQ(splitter.decodeFrame(0).pixel(19, 9), 0xFF00FF00u);
}

// When the transparent entry's colour occurs elsewhere in its table, it becomes half the
// second largest of the values red + 256 green + 65536 blue (halves to even).
TEST(GifSplitter, RepairsATransparentEntryThatAnotherEntryShares)
{
    struct Case {
        std::vector<uint32_t> table;
        int transparent;
        uint32_t repaired; // 0xRRGGBB
    };
    const Case cases[] = {
        // values 0, 0, 0xFFFFFF, 255: second largest 255, 255 / 2 = 127.5 -> 128
        { { 0x000000, 0x000000, 0xFFFFFF, 0xFF0000 }, 0, 0x800000 },
        // no other entry shares it: unchanged
        { { 0x000000, 0x010101, 0xFFFFFF, 0xFF0000 }, 0, 0x000000 },
        // the largest twice: it counts as the second largest too
        { { 0x00FFFF, 0x123456, 0x123456, 0x00FFFF }, 1, 0x80FF7F },
    };
    for (const Case& c : cases) {
        for (const bool local : { false, true }) {
            GifRecipe recipe;
            recipe.width = recipe.height = 2;
            GifFrameRecipe f = frame(0, 0, 2, 2, 0);
            f.transparency = true;
            f.transparentIndex = c.transparent;
            (local ? f.localTable : recipe.globalTable) = c.table;
            recipe.frames = { f };
            const QByteArray file = buildGif(recipe);
            GifSplitter splitter;
            ASSERT_EQ(splitter.parse(file), GifSplitter::Outcome::Complete);
            const qsizetype table = local ? splitter.frames()[0].descriptor + 10 : 14;
            EXPECT_EQ(GifSplitter::entryAt(splitter.bytes(), table, c.transparent), c.repaired) << local;
            const uint32_t r = c.repaired >> 16, g = (c.repaired >> 8) & 0xFF, b = c.repaired & 0xFF;
            EXPECT_EQ(splitter.frames()[0].keyColor, r | g << 8 | b << 16) << local;
            EXPECT_EQ(GifSplitter::entryAt(file, table, c.transparent), c.table[size_t(c.transparent)])
                << "the caller's bytes stay as they were";
        }
    }
}

// Every prefix of a file parses without reading past its end, and keeps only frames completed
// in it, each of which decodes.
TEST(GifSplitter, EveryTruncationEndsCleanly)
{
    const QByteArray file = buildGif(threeFrames());
    GifSplitter whole;
    ASSERT_EQ(whole.parse(file), GifSplitter::Outcome::Complete);
    for (qsizetype length = 0; length < file.size(); ++length) {
        const QByteArray prefix = file.left(length);
        GifSplitter splitter;
        const GifSplitter::Outcome outcome = splitter.parse(prefix);
        if (length < 4) {
            EXPECT_EQ(outcome, GifSplitter::Outcome::NotGif) << length;
            continue;
        }
        size_t completed = 0;
        while (completed < whole.frames().size() && whole.frames()[completed].end <= length)
            ++completed;
        // A scan that reaches the last byte ends the file as its trailer would.
        EXPECT_TRUE(outcome == GifSplitter::Outcome::Complete || outcome == GifSplitter::Outcome::ReadPastEnd)
            << length;
        if (length < 25) {
            EXPECT_EQ(outcome, GifSplitter::Outcome::ReadPastEnd) << length; // inside the header
        }
        EXPECT_LE(splitter.frames().size(), completed) << length;
        for (size_t k = 0; k < splitter.frames().size(); ++k)
            EXPECT_FALSE(splitter.decodeFrame(int(k)).isNull()) << length << " frame " << k;
    }
}

TEST(GifSplitter, RefusesForeignAndOversizedFiles)
{
    GifSplitter splitter;
    EXPECT_EQ(splitter.parse("GIF7a-and-more-bytes"), GifSplitter::Outcome::NotGif);
    EXPECT_EQ(splitter.parse(QByteArray()), GifSplitter::Outcome::NotGif);
    EXPECT_EQ(splitter.parse("\x89PNG\r\n\x1A\n"), GifSplitter::Outcome::NotGif);

    GifSplitter::Limits limits;
    limits.maxFrames = 2;
    limits.maxScreenPixels = 400;
    limits.maxDecodedPixels = 600;
    GifRecipe recipe = threeFrames();
    GifSplitter limited(limits);
    EXPECT_EQ(limited.parse(buildGif(recipe)), GifSplitter::Outcome::TooLarge); // three frames
    EXPECT_EQ(limited.frames().size(), 2u);

    recipe.frames.pop_back();
    recipe.width = 21; // 210 pixels of screen are fine
    EXPECT_EQ(limited.parse(buildGif(recipe)), GifSplitter::Outcome::Complete);
    recipe.height = 20; // 420 are not
    EXPECT_EQ(limited.parse(buildGif(recipe)), GifSplitter::Outcome::TooLarge);
    EXPECT_TRUE(limited.frames().empty());

    recipe.height = 10;
    recipe.frames = { frame(0, 0, 20, 20, 0), frame(0, 0, 20, 20, 0) }; // 800 decoded pixels
    EXPECT_EQ(limited.parse(buildGif(recipe)), GifSplitter::Outcome::TooLarge);
    EXPECT_EQ(limited.frames().size(), 1u);

    limits.maxFileBytes = 100;
    GifSplitter small(limits);
    EXPECT_EQ(small.parse(buildGif(recipe)), GifSplitter::Outcome::TooLarge);
}
