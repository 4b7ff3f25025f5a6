// SPDX-License-Identifier: MIT
// Every public enumeration of the library, in one namespace known to the meta-object system.
// Enumerators whose listed names hold blanks or start with a digit lose the blanks (and take the
// enumeration's name as a prefix where they would start with a digit); the type library keeps
// the listed spelling.
#pragma once

#include "kestcontrols_export.h"

#include <QObject>
#include <cstdint>

namespace KestControls {
// Gives each enumeration a fixed 32-bit underlying type and explicit numbers, and registers it so
// that its names can be looked up at run time. This macro makes the namespace itself a meta-object
// and has to be present for the Q_ENUM_NS lines to work. Each of those follows the definition it
// registers. The enumerations are scoped, which lets names such as NoBorder and FixedSingle recur
// without clashing. Code that stores or exchanges the plain numbers depends on them, so existing
// values should not be renumbered.
Q_NAMESPACE_EXPORT(KESTCONTROLS_EXPORT)

enum class UILanguage : int32_t {
    // The numbers are written out so that inserting a language cannot shift the ones after it.
    USEnglish = 0,
    UKEnglish = 1,
    French = 2,
    German = 3,
    Italian = 4,
    Spanish = 5,
};
// Registration makes the enumerator names available through QMetaEnum; an enumeration without this
// line still compiles but has no names at run time.
Q_ENUM_NS(UILanguage)

// ---- KestProgressBar ----------------------------------------------------------------------
enum class EVPRGAppearanceConstants : int32_t { epbaFlat = 0, epba3DThin = 1, epba3D = 2 };
Q_ENUM_NS(EVPRGAppearanceConstants)
enum class EVPRGBorderStyleConstants : int32_t { epbsNone = 0, epbsInset = 1, epbsRaised = 2 };
Q_ENUM_NS(EVPRGBorderStyleConstants)
enum class EVPRGPictureModeConstants : int32_t { epbpStretch = 0, epbpTile = 1 };
Q_ENUM_NS(EVPRGPictureModeConstants)
enum class EVPRGHorizontalTextAlignConstants : int32_t { epbthLeft = 0, epbthCenter = 1, epbthRight = 2 };
// Here the centre is 1 and right is 2. KestTextBoxAlign has these two the other way round, so a
// number cannot be carried from one to the other.
Q_ENUM_NS(EVPRGHorizontalTextAlignConstants)
enum class EVPRGVerticalTextAlignConstants : int32_t { epbtvTop = 0, epbtvVCenter = 1, epbtvBottom = 2 };
Q_ENUM_NS(EVPRGVerticalTextAlignConstants)

// ---- FolderList's list view -----------------------------------------------------------------
enum class ListArrangeConstants : int32_t { lvwNone = 0, lvwAutoLeft = 1, lvwAutoTop = 2 };
Q_ENUM_NS(ListArrangeConstants)
enum class ListLabelEditConstants : int32_t { lvwAutomatic = 0, lvwManual = 1 };
// Automatic is 0 here but 1 in OLEDragConstants, so a zero means the opposite in the two types.
Q_ENUM_NS(ListLabelEditConstants)
enum class ListSortOrderConstants : int32_t { lvwAscending = 0, lvwDescending = 1 };
Q_ENUM_NS(ListSortOrderConstants)
enum class ListViewConstants : int32_t { lvwIcon = 0, lvwSmallIcon = 1, lvwList = 2, lvwReport = 3 };
Q_ENUM_NS(ListViewConstants)
enum class OLEDropConstants : int32_t { ccOLEDropNone = 0, ccOLEDropManual = 1 };
Q_ENUM_NS(OLEDropConstants)
enum class OLEDragConstants : int32_t { ccOLEDragManual = 0, ccOLEDragAutomatic = 1 };
// Manual is 0 for dragging and 1 for dropping, where 0 means none. Convert by name, not by number.
Q_ENUM_NS(OLEDragConstants)
// ---- AnimGif -------------------------------------------------------------------------------
enum class AnimGifBorderStyle : int32_t { NoBorder = 0, FixedSingle = 1 };
// The border enumerations with just NoBorder and FixedSingle share their numbers but stay separate
// types, so one does not convert to another without a cast.
Q_ENUM_NS(AnimGifBorderStyle)

// ---- CpuUsageControl -------------------------------------------------------------------------
enum class CPUBorderStyle : int32_t { NoBorder = 0, FixedSingle = 1 };
Q_ENUM_NS(CPUBorderStyle)

// ---- Ticker ----------------------------------------------------------------------------------
enum class TickerBorderStyle : int32_t { NoBorder = 0, FixedSingle = 1 };
Q_ENUM_NS(TickerBorderStyle)

// ---- KestTextBox ----------------------------------------------------------------------------
enum class KestTextBoxAppearance : int32_t { Flat = 0, KestTextBoxAppearance3D = 1 };
// The enumerators are scoped, yet the second still repeats the type name because "3D" alone is not
// a valid identifier.
Q_ENUM_NS(KestTextBoxAppearance)
enum class KestTextBoxBorder : int32_t { NoBorder = 0, FixedSingle = 1 };
Q_ENUM_NS(KestTextBoxBorder)
enum class KestTextBoxAlign : int32_t { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };
// Right comes before centre: 1 is right and 2 is centre.
Q_ENUM_NS(KestTextBoxAlign)
enum class KestTextBoxButtonAlign : int32_t { ButtonRight = 0, ButtonLeft = 1 };
// Right is 0 here, while AlignIconENUM has left as 0.
Q_ENUM_NS(KestTextBoxButtonAlign)

// ---- DatePicker ----------------------------------------------------------------------------
enum class enuBorderStyle : int32_t { NoBorder = 0, FixedSingle = 1 };
Q_ENUM_NS(enuBorderStyle)

// ---- KestHorSlider, KestVerSlider and Button --------------------------------------------------
enum class HorSliderBorderStyle : int32_t { NoBorder = 0, FixedSingle = 1 };
Q_ENUM_NS(HorSliderBorderStyle)
enum class VerSliderBorderStyle : int32_t { NoBorder = 0, FixedSingle = 1 };
Q_ENUM_NS(VerSliderBorderStyle)
enum class HorSliderAppearance : int32_t { Flat = 0, HorSliderAppearance3D = 1 };
Q_ENUM_NS(HorSliderAppearance)
enum class VerSliderAppearance : int32_t { Flat = 0, VerSliderAppearance3D = 1 };
Q_ENUM_NS(VerSliderAppearance)
enum class SymbolType : int32_t { Minus = 0, Plus = 1 };
Q_ENUM_NS(SymbolType)

// ---- Splitter --------------------------------------------------------------------------------
enum class SplitterAppearanceConstants : int32_t { vbFlat = 0, vb3D = 1 };
Q_ENUM_NS(SplitterAppearanceConstants)
enum class SplitterBorderConstants : int32_t { vbBSNone = 0, vbFixedSingle = 1 };
Q_ENUM_NS(SplitterBorderConstants)
enum class SplitterOrientationConstants : int32_t { vbHorizontal = 0, vbVertical = 1 };
Q_ENUM_NS(SplitterOrientationConstants)

// ---- KestCheckBox ----------------------------------------------------------------------------
// A check box's state; any other number is kept and reads as checked.
enum class Value : int32_t { Unchecked = 0, Checked = 1 };
// The fixed underlying type makes it valid to hold a number without an enumerator, such as 2. Code
// that tests for Checked alone would miss those, so compare with Unchecked instead.
Q_ENUM_NS(Value)
enum class KestCheckBoxStyles : int32_t { kcbDefault = 0, kcbDiamond = 1, kcbRound = 2 };
Q_ENUM_NS(KestCheckBoxStyles)

// ---- FolderTree (the tree view's own constants) -------------------------------------------
enum class AppearanceConstants : int32_t { ccFlat = 0, cc3D = 1 };
Q_ENUM_NS(AppearanceConstants)
enum class BorderStyleConstants : int32_t { ccNone = 0, ccFixedSingle = 1 };
Q_ENUM_NS(BorderStyleConstants)
enum class LabelEditConstants : int32_t { tvwAutomatic = 0, tvwManual = 1 };
Q_ENUM_NS(LabelEditConstants)
enum class TreeLineStyleConstants : int32_t { tvwTreeLines = 0, tvwRootLines = 1 };
Q_ENUM_NS(TreeLineStyleConstants)

// ---- Input box -----------------------------------------------------------------------------
enum class KestInputBoxIcon : int32_t {
    // Numbering starts at 1, so a zero-initialised value names no icon.
    InformationIcon = 1,
    CriticalIcon = 2,
    ExclamationIcon = 3,
    QuestionIcon = 4,
    PasswordIcon = 5,
    WindowsIcon = 6,
    GlobeIcon = 7,
    UserIcon = 8,
    HelpIcon = 9,
};
Q_ENUM_NS(KestInputBoxIcon)
enum class KestInputBoxResponse : int32_t { InputCancelled = 0, InputOK = 1 };
// Cancelled is 0, so a zero-initialised response reads as cancelled.
Q_ENUM_NS(KestInputBoxResponse)
// The icon of a pop-up balloon.
enum class BalloonIcon : int32_t { NONE = 0, Information = 1, Critical = 2, Exclamation = 3 };
// Unlike KestInputBoxIcon this has a name for 0. Values 1 to 3 stand for the same icons in both
// types, but 4 and above exist only there.
Q_ENUM_NS(BalloonIcon)

// ---- Message box ---------------------------------------------------------------------------
// A style value adds one of each group: button set, icon, default button, and the two flags.
enum class MsgBoxStyle : int32_t {
    // The button sets are the consecutive numbers 0 to 5, not flags. Read them back with a mask
    // over the low bits: vbYesNoCancel is 3, which also equals vbOKCancel | vbAbortRetryIgnore.
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    // Icons count in steps of 16 and are not independent bits: vbExclamation, 48, is 16 + 32.
    // Testing the vbCritical bit alone would therefore also match vbExclamation; mask with 0x70
    // and compare the result.
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    // Shares the number 0 with vbOKOnly, so the two compare equal and a lookup of the name by
    // value cannot tell them apart.
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    // Default buttons count in steps of 256, and vbDefaultButton4, 768, is 256 + 512. Mask with
    // 0x300 before comparing.
    vbDefaultButton4 = 768,
    // This and vbMsgBoxHelpButton are single bits, so each can be tested directly.
    vbSystemModal = 4096,
    vbMsgBoxHelpButton = 16384,
};
Q_ENUM_NS(MsgBoxStyle)
constexpr MsgBoxStyle operator|(MsgBoxStyle a, MsgBoxStyle b)
{
    // The result usually has no enumerator of its own, which the fixed underlying type allows.
    // vbYesNo | vbQuestion | vbDefaultButton2 is 4 + 32 + 256 = 292. Combine one value from each
    // group at most: two icons would merge into a different one.
    return MsgBoxStyle(int32_t(a) | int32_t(b));
}
// What a message box answers; the engine also gives 9 (Help was the last button clicked) and
// 0 (closed without an answer).
enum class MsgBoxResult : int32_t {
    // Starts at 1, which leaves 0 free for a box closed without an answer. A switch over the named
    // results needs a default for 0 and 9.
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};
Q_ENUM_NS(MsgBoxResult)

// ---- KestFrame and its palettes -------------------------------------------------------------
enum class TextAlign : int32_t {
    // The number is 3 times the column plus the row, with columns left 0, right 1, centre 2 and
    // rows top 0, middle 1, bottom 2. xAlignRightMiddle is 3 * 1 + 1 = 4. The centre column comes
    // last, not between left and right.
    xAlignLefttop = 0,
    xAlignLeftMiddle = 1,
    xAlignLeftBottom = 2,
    xAlignRightTop = 3,
    xAlignRightMiddle = 4,
    xAlignRightBottom = 5,
    xAlignCenterTop = 6,
    xAlignCenterMiddle = 7,
    xAlignCenterBottom = 8,
};
Q_ENUM_NS(TextAlign)
enum class FillStyle : int32_t { HorizontalFading = 0, VerticalFading = 1 };
Q_ENUM_NS(FillStyle)
enum class HeaderFooterStyleSize : int32_t { Small = 0, Medium = 1, Large = 2 };
Q_ENUM_NS(HeaderFooterStyleSize)
enum class TraceBorderStyle : int32_t { SOLID = 0, DASH = 1, Dot = 2, DASHDOT = 3, DASHDOTDOT = 4, NONE = 5 };
// NONE is the last value, not 0, so a zero-initialised style is SOLID.
Q_ENUM_NS(TraceBorderStyle)
enum class ShapeStyle : int32_t { Squared = 0, Rounded = 1 };
Q_ENUM_NS(ShapeStyle)
enum class HeaderBarStates : int32_t { eBarcollapsed = 0, eBarExpanded = 1 };
Q_ENUM_NS(HeaderBarStates)
enum class Theme : int32_t {
    // The values run from 0 to 11 without a gap; a new theme belongs at the end, so that stored
    // numbers keep their meaning.
    xThemeDarkBlue = 0,
    xThemeMoney = 1,
    xThemeMediaPlayer = 2,
    xThemeMediaPlayer2 = 3,
    xThemeGreen = 4,
    xThemeMetallic = 5,
    xThemeOffice2003 = 6,
    xThemeOrange = 7,
    xThemeTurquoise = 8,
    xThemeGray = 9,
    xThemeDarkBlue2 = 10,
    xThemeLightBlue = 11,
};
Q_ENUM_NS(Theme)
enum class GradientFillRectType : int32_t { GRADIENT_FILL_RECT_H = 0, GRADIENT_FILL_RECT_V = 1 };
Q_ENUM_NS(GradientFillRectType)
enum class BorderLineStyle : int32_t { ccNone = 0, ccFixedSingle = 1 };
Q_ENUM_NS(BorderLineStyle)

// ---- TitleBar and Banner ----------------------------------------------------------------------
enum class CaptionAlignENUM : int32_t { AlignTop = 0, AlignMiddle = 1, AlignBottom = 2 };
Q_ENUM_NS(CaptionAlignENUM)
enum class AlignIconENUM : int32_t { AlignLeft = 0, AlignRight = 1 };
Q_ENUM_NS(AlignIconENUM)
enum class TitleBarBorderStyleENUM : int32_t { NoBorder = 0, FixedSingle = 1 };
Q_ENUM_NS(TitleBarBorderStyleENUM)
enum class BorderStyleENUM : int32_t { NoBorder = 0, FixedSingle = 1, BaseLine = 2 };
// Has BaseLine in addition to the two values of TitleBarBorderStyleENUM, so a 2 from here has no
// name there.
Q_ENUM_NS(BorderStyleENUM)

// ---- LogoBar and ThreeDLine -------------------------------------------------------------------
enum class LogoBarBorderStyleENUM : int32_t { NoBorder = 0, FixedSingle = 1 };
Q_ENUM_NS(LogoBarBorderStyleENUM)
enum class LineOrient : int32_t { LineHorizontal = 0, LineVertical = 1 };
Q_ENUM_NS(LineOrient)

// Which of the platform's file dialogs a BrowseFile field opens.
enum class DialogType : int32_t { OpenFile = 0, SaveFile = 1 };
Q_ENUM_NS(DialogType)

// The topmost folder of a BrowseFolder field's dialog; any other value roots it at the desktop.
enum class SpecialFolders : int32_t {
    // Zero is the custom folder, not the desktop, so a zero-initialised value does not get the
    // desktop fallback.
    BFCustom = 0,
    BFDesktop = 1,
    BFMyComputer = 2,
    BFMyDocuments = 3,
    BFNetwork = 4,
    BFProgramGroups = 5,
    BFFavorites = 6,
    BFRecent = 7,
};
Q_ENUM_NS(SpecialFolders)

} // namespace KestControls
