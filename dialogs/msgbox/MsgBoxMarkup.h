// SPDX-License-Identifier: MIT
// The message box's markup: upper-case tags in a rich-text prompt that format the text between
// a start and an end tag and are then removed. The kinds are handled one after another (FONT,
// SIZE, COLOR, ALIGN, B, U, I, STRIKE, BULLET); within a kind the first remaining start tag
// pairs with the first end tag after it, so pairs of one kind never nest, and at most MaxPairs
// pairs of each kind are handled. A start tag without an end tag after it, or one whose pair
// reaches beyond MaxPosition, stops all processing: what was formatted stays and every tag left
// stays in the text as typed. A value that names no format (an unknown font size, an alignment
// other than LEFT, RIGHT or CENTER) formats nothing, but its tags are still removed.
//
// The prompt is outside input: the reader only searches the box's text and selects within it,
// whatever the text holds.
#pragma once

#include "kestcontrols_export.h"

#include <cstdint>

namespace KestControls {

class RichTextBox;

class KESTCONTROLS_TEST_EXPORT MsgBoxMarkup {
public:
    static constexpr int MaxPairs = 101;
    // The last character position (counted from 1) a tag pair may reach.
    static constexpr int32_t MaxPosition = 32767;

    // Applies the markup in the box's text through its selection members and puts the caret
    // back at the start. False when processing stopped before all tags were handled.
    static bool apply(RichTextBox& box);

    MsgBoxMarkup() = delete;
};

} // namespace KestControls
