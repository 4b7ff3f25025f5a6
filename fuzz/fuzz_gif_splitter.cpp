// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the GIF block parser and builds and decodes every frame it finds:
// no input may crash it, read past its end, or give a frame outside the file.
#include "indicators/animgif/GifSplitter_p.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Smaller than the control's limits, so that a run spends its time in the parser rather
    // than in allocating pictures.
    KestControls::GifSplitter::Limits limits;
    limits.maxScreenPixels = 256 * 256;
    limits.maxDecodedPixels = 1024 * 1024;
    limits.maxFrames = 64;
    KestControls::GifSplitter splitter(limits);
    splitter.parse(bytes);
    if (!splitter.bytes().isEmpty() && splitter.bytes().size() != bytes.size())
        std::abort(); // the repair changes bytes, never the length
    qsizetype previousEnd = 0;
    for (int k = 0; k < int(splitter.frames().size()); ++k) {
        const auto& frame = splitter.frames()[size_t(k)];
        if (frame.start <= previousEnd || frame.descriptor < frame.start || frame.end <= frame.descriptor
            || frame.end > bytes.size())
            std::abort();
        previousEnd = frame.end;
        const QImage image = splitter.decodeFrame(k);
        if (!image.isNull() && (image.width() != frame.width || image.height() != frame.height))
            std::abort();
    }
    return 0;
}
