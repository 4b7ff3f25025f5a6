// The GIF block parser on files the tests build: the frame table, the transparent-colour
// repair, the frame files handed to the decoder, and what truncated, foreign or oversized input
// gives.
#include "indicators/animgif/GifSplitter_p.h"

#include "support/GifBuilder.h"

#include <gtest/gtest.h>

using namespace KestControls;
using namespace KestTest;
