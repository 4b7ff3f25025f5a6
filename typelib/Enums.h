// Every public enumeration of the library, in one namespace known to the meta-object system.
// Enumerators whose listed names hold blanks or start with a digit lose the blanks (and take the
// enumeration's name as a prefix where they would start with a digit); the type library keeps
// the listed spelling.
#pragma once

#include "kestcontrols_export.h"

#include <QObject>
#include <cstdint>

namespace KestControls {
Q_NAMESPACE_EXPORT(KESTCONTROLS_EXPORT)

enum class UILanguage : int32_t {
    USEnglish = 0,
    UKEnglish = 1,
    French = 2,
    German = 3,
    Italian = 4,
    Spanish = 5,
};
Q_ENUM_NS(UILanguage)

// ---- KestProgressBar ----------------------------------------------------------------------
enum class EVPRGAppearanceConstants : int32_t { epbaFlat = 0, epba3DThin = 1, epba3D = 2 };
Q_ENUM_NS(EVPRGAppearanceConstants)
enum class EVPRGBorderStyleConstants : int32_t { epbsNone = 0, epbsInset = 1, epbsRaised = 2 };
Q_ENUM_NS(EVPRGBorderStyleConstants)
enum class EVPRGPictureModeConstants : int32_t { epbpStretch = 0, epbpTile = 1 };
Q_ENUM_NS(EVPRGPictureModeConstants)
enum class EVPRGHorizontalTextAlignConstants : int32_t { epbthLeft = 0, epbthCenter = 1, epbthRight = 2 };
Q_ENUM_NS(EVPRGHorizontalTextAlignConstants)
enum class EVPRGVerticalTextAlignConstants : int32_t { epbtvTop = 0, epbtvVCenter = 1, epbtvBottom = 2 };
Q_ENUM_NS(EVPRGVerticalTextAlignConstants)

// ---- KestTextBox ----------------------------------------------------------------------------
enum class KestTextBoxAppearance : int32_t { Flat = 0, KestTextBoxAppearance3D = 1 };
Q_ENUM_NS(KestTextBoxAppearance)
enum class KestTextBoxBorder : int32_t { NoBorder = 0, FixedSingle = 1 };
Q_ENUM_NS(KestTextBoxBorder)
enum class KestTextBoxAlign : int32_t { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };
Q_ENUM_NS(KestTextBoxAlign)
enum class KestTextBoxButtonAlign : int32_t { ButtonRight = 0, ButtonLeft = 1 };
Q_ENUM_NS(KestTextBoxButtonAlign)

// ---- DatePicker ----------------------------------------------------------------------------
enum class enuBorderStyle : int32_t { NoBorder = 0, FixedSingle = 1 };
Q_ENUM_NS(enuBorderStyle)

} // namespace KestControls
