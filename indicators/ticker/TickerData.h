// SPDX-License-Identifier: MIT
// One message of a Ticker: its text, colour and the host's value, and where the layout put it
// on the whole line (pixels).
#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

namespace KestControls {

struct TickerData {
    static constexpr int32_t ForeColour = -1;

    QString Text;
    // ForeColour draws in the control's ForeColor; anything else is an OLE colour.
    int32_t Colour = ForeColour;
    QVariant ItemData;
    int32_t Width = 0;
    int32_t Left = 0;
    // Left + Width, and the separator after it for every message but the last.
    int32_t Right = 0;
};

} // namespace KestControls
