// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the rich-text file reader: every input must give runs of text
// without crashing, hanging or reading past its end.
#include "foundation/commoncontrols/RtfReader_p.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    qsizetype characters = 0;
    for (const KestControls::RtfReader::Run& run : KestControls::RtfReader::read(bytes)) {
        if (run.text.isEmpty())
            std::abort(); // runs are made for characters only
        characters += run.text.size();
    }
    // No byte gives more than one character.
    if (characters > bytes.size())
        std::abort();
    return 0;
}
