// SPDX-License-Identifier: MIT
// The host's mouse-pointer numbers as Qt cursor shapes.
#pragma once

#include <Qt>
#include <cstdint>

namespace KestControls::MousePointer {

constexpr int16_t Default = 0;
constexpr int16_t Hourglass = 11;
constexpr int16_t Custom = 99;

// 0 to 15 and 99 are the host's numbers.
inline bool isValid(int16_t pointer)
{
    return (pointer >= 0 && pointer <= 15) || pointer == Custom;
}

// The shape of a valid pointer other than Default and Custom.
inline Qt::CursorShape shapeOf(int16_t pointer)
{
    switch (pointer) {
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    case 5:
    case 15:
        return Qt::SizeAllCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 10:
        return Qt::UpArrowCursor;
    case 11:
        return Qt::WaitCursor;
    case 12:
        return Qt::ForbiddenCursor;
    case 13:
        return Qt::BusyCursor;
    case 14:
        return Qt::WhatsThisCursor;
    default: // 1 arrow, 4 icon
        return Qt::ArrowCursor;
    }
}

} // namespace KestControls::MousePointer
