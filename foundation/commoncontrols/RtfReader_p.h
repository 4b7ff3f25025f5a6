// SPDX-License-Identifier: MIT
// Reads the characters of an RTF file with their bold, italic, underline, strike-through and
// size, for loading a rich-text file into a rich-text box. Groups that hold no text of the
// document (font and colour tables, pictures, "\*" destinations, ...) are skipped and unknown
// control words ignored. The reader walks the bytes once, never past the end, and keeps its
// groups on the heap, so no input can make it crash or recurse.
#pragma once

#include "kestcontrols_export.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace KestControls {

class KESTCONTROLS_TEST_EXPORT RtfReader {
public:
    struct Run {
        QString text; // paragraphs end with '\n'
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikeThru = false;
        int halfPoints = 0; // 0: no size given
        bool operator==(const Run&) const = default;
    };

    // True when the bytes start as an RTF file does ("{\rtf").
    static bool isRtf(const QByteArray& data);
    // The text as runs of equal formatting, in order.
    static std::vector<Run> read(const QByteArray& data);

    RtfReader() = delete;
};

} // namespace KestControls
