// SPDX-License-Identifier: MIT
// KestFrame's registration: its members and the enumerations of the frame and its palettes.
#include "indicators/frame/KestFrame.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

// Describes the frame to the type library as constant tables and registers them while the program
// loads. Each enumeration goes through three steps: a value table, an Enumeration that names it,
// and a Registration object whose constructor does the work. The parameter tables feed the event
// entries of the member table, the class description joins that table to the Qt meta-object, and
// the last object registers the control with its factory. Objects in one source file are
// initialised from top to bottom, so the enumerations are registered before the control whose
// members name them.
constexpr TL::EnumValue kTextAlignValues[] = {
    { "xAlignLefttop", 0 },
    { "xAlignLeftMiddle", 1 },
    { "xAlignLeftBottom", 2 },
    { "xAlignRightTop", 3 },
    { "xAlignRightMiddle", 4 },
    { "xAlignRightBottom", 5 },
    { "xAlignCenterTop", 6 },
    { "xAlignCenterMiddle", 7 },
    { "xAlignCenterBottom", 8 },
};
// The name given here is the one the member table uses as a type, so HeaderTextAlign and
// FooterTextAlign depend on this exact spelling.
constexpr TL::Enumeration kTextAlign { "TextAlign", kTextAlignValues };
// A variable at namespace scope, so its constructor runs during start-up without a call from
// anywhere. If this code is linked from a static library and nothing refers to its object file,
// the linker may leave it out, and the registrations with it.
const TL::Registration registerTextAlign(kTextAlign);

// These numbers agree with GRADIENT_FILL_RECT_H and GRADIENT_FILL_RECT_V in the table further
// down, 0 for horizontal and 1 for vertical.
constexpr TL::EnumValue kFillStyleValues[] = { { "HorizontalFading", 0 }, { "VerticalFading", 1 } };
constexpr TL::Enumeration kFillStyle { "FillStyle", kFillStyleValues };
const TL::Registration registerFillStyle(kFillStyle);

// Shared by HeaderSize and FooterSize, although headerHeight and footerHeight turn the same size
// into pixels separately.
constexpr TL::EnumValue kSizeValues[] = { { "Small", 0 }, { "Medium", 1 }, { "Large", 2 } };
constexpr TL::Enumeration kSize { "HeaderFooterStyleSize", kSizeValues };
const TL::Registration registerSize(kSize);

// The numbers are those of the GDI pen styles, from PS_SOLID at 0 to PS_NULL at 5, which is why
// NONE comes last and not at 0. Zero therefore means a solid border.
constexpr TL::EnumValue kTraceValues[] = {
    { "SOLID", 0 },
    { "DASH", 1 },
    { "Dot", 2 },
    { "DASHDOT", 3 },
    { "DASHDOTDOT", 4 },
    { "NONE", 5 },
};
constexpr TL::Enumeration kTrace { "TraceBorderStyle", kTraceValues };
const TL::Registration registerTrace(kTrace);

constexpr TL::EnumValue kShapeValues[] = { { "Squared", 0 }, { "Rounded", 1 } };
constexpr TL::Enumeration kShape { "ShapeStyle", kShapeValues };
const TL::Registration registerShape(kShape);

// Zero is the collapsed state, so a value that was merely zeroed reads as collapsed and not as
// expanded.
constexpr TL::EnumValue kStateValues[] = { { "eBarcollapsed", 0 }, { "eBarExpanded", 1 } };
constexpr TL::Enumeration kState { "HeaderBarStates", kStateValues };
const TL::Registration registerState(kState);

// The order is that of the cases in selectPalette. A theme added here needs a case there too;
// without one selectPalette returns false and leaves the palette as it was.
constexpr TL::EnumValue kThemeValues[] = {
    { "xThemeDarkBlue", 0 },
    { "xThemeMoney", 1 },
    { "xThemeMediaPlayer", 2 },
    { "xThemeMediaPlayer2", 3 },
    { "xThemeGreen", 4 },
    { "xThemeMetallic", 5 },
    { "xThemeOffice2003", 6 },
    { "xThemeOrange", 7 },
    { "xThemeTurquoise", 8 },
    { "xThemeGray", 9 },
    { "xThemeDarkBlue2", 10 },
    { "xThemeLightBlue", 11 },
};
constexpr TL::Enumeration kTheme { "Theme", kThemeValues };
const TL::Registration registerTheme(kTheme);

// The names and numbers are those of the Windows GradientFill modes, so they have to keep these
// values.
constexpr TL::EnumValue kGradientValues[] = { { "GRADIENT_FILL_RECT_H", 0 }, { "GRADIENT_FILL_RECT_V", 1 } };
constexpr TL::Enumeration kGradient { "GradientFillRectType", kGradientValues };
const TL::Registration registerGradient(kGradient);

constexpr TL::EnumValue kBorderLineValues[] = { { "ccNone", 0 }, { "ccFixedSingle", 1 } };
constexpr TL::Enumeration kBorderLine { "BorderLineStyle", kBorderLineValues };
const TL::Registration registerBorderLine(kBorderLine);

// The third field is true for each parameter in these tables, and the matching signal takes each
// of them by reference. Integer stands for int16_t here, and Single for float. A change to a
// signal's parameters has to be repeated in its table, in the same order.
constexpr TL::Parameter kKey[] = { { "KeyCode", "Integer", true }, { "Shift", "Integer", true } };
constexpr TL::Parameter kKeyAscii[] = { { "KeyAscii", "Integer", true } };
// The position is Single, as the signals pass float and not whole numbers.
constexpr TL::Parameter kMouse[] = {
    { "Button", "Integer", true },
    { "Shift", "Integer", true },
    { "X", "Single", true },
    { "Y", "Single", true },
};
// Differs from the key table only in the first name, but that name is what a handler's author
// sees, so the two are kept apart.
constexpr TL::Parameter kChevron[] = { { "Button", "Integer", true }, { "Shift", "Integer", true } };

// Shared by the header and footer entries, so the wording has to suit both bars.
constexpr const char* kAlignHelp = "Renvoie ou définit l'alignement du texte dans la zone concernée";
constexpr const char* kVisibleHelp
    = "Renvoie ou définit une valeur qui détermine si l'objet est visible ou masqué";

// Names repeat the Q_PROPERTY and signal names letter for letter, Appearence included, and types
// are given by their type library names: Integer for int16_t, Long for int32_t. Ids are what a
// compiled client may hold in place of names, so an existing one should not be renumbered. Enabled
// has the standard id -514 and the stock events run from -600 to -607, while the frame's own
// properties use 1 to 37. Its own events count again from 1, so an id is unique only among members
// of the same kind.
constexpr TL::Member kMembers[] = {
    { TL::MemberKind::Property, "HeaderText", "String", TL::Access::ReadWrite, 1,
        "Renvoie ou définit le texte affiché dans la barre d'entête" },
    { TL::MemberKind::Property, "HeaderTextFont", "StdFont", TL::Access::ReadWrite, 2,
        "Police utilisée pour l'affichage dans l'entête" },
    { TL::MemberKind::Property, "HeaderTextAlign", "TextAlign", TL::Access::ReadWrite, 3, kAlignHelp },
    { TL::MemberKind::Property, "HeaderTextColor", "OLE_COLOR", TL::Access::ReadWrite, 4, nullptr },
    { TL::MemberKind::Property, "HeaderSize", "HeaderFooterStyleSize", TL::Access::ReadWrite, 5,
        "Renvoie ou définit la taille de l'entête" },
    { TL::MemberKind::Property, "HeaderVisible", "Boolean", TL::Access::ReadWrite, 6, kVisibleHelp },
    { TL::MemberKind::Property, "HeaderBackColor", "OLE_COLOR", TL::Access::ReadWrite, 7,
        "Renvoie ou définit la couleur utilisée pour l'entête" },
    { TL::MemberKind::Property, "HeaderFadeColor", "OLE_COLOR", TL::Access::ReadWrite, 8,
        "Renvoie ou définit la couleur utilisée pour le dégradé de l'entête" },
    { TL::MemberKind::Property, "HeaderFillStyle", "FillStyle", TL::Access::ReadWrite, 9,
        "Renvoie ou définit le type de dégradé utilisé pour l'entête" },
    { TL::MemberKind::Property, "HeaderPicture", "StdPicture", TL::Access::ReadWrite, 10,
        "Picture drawn at the left of the header." },
    { TL::MemberKind::Property, "HeaderPictureSize", "Integer", TL::Access::ReadWrite, 11,
        "Side of the square the header picture is drawn in, pixels." },
    { TL::MemberKind::Property, "FooterText", "String", TL::Access::ReadWrite, 12,
        "Renvoie ou définit le texte affiché dans la barre pied de frame" },
    { TL::MemberKind::Property, "FooterTextFont", "StdFont", TL::Access::ReadWrite, 13,
        "Police utilisée pour l'affichage" },
    { TL::MemberKind::Property, "FooterTextAlign", "TextAlign", TL::Access::ReadWrite, 14, kAlignHelp },
    { TL::MemberKind::Property, "FooterTextColor", "OLE_COLOR", TL::Access::ReadWrite, 15, nullptr },
    { TL::MemberKind::Property, "FooterSize", "HeaderFooterStyleSize", TL::Access::ReadWrite, 16,
        "Renvoie ou définit la taille du pied" },
    { TL::MemberKind::Property, "FooterVisible", "Boolean", TL::Access::ReadWrite, 17, kVisibleHelp },
    { TL::MemberKind::Property, "FooterBackColor", "OLE_COLOR", TL::Access::ReadWrite, 18,
        "Renvoie ou définit la couleur utilisée pour le pied" },
    { TL::MemberKind::Property, "FooterFadeColor", "OLE_COLOR", TL::Access::ReadWrite, 19,
        "Renvoie ou définit la couleur utilisée pour le dégradé du pied" },
    { TL::MemberKind::Property, "FooterFillStyle", "FillStyle", TL::Access::ReadWrite, 20,
        "Renvoie ou définit le type de dégradé utilisé pour le pied" },
    { TL::MemberKind::Property, "ContainerTextFont", "StdFont", TL::Access::ReadWrite, 21,
        "Police utilisée pour l'affichage de l'arrière plan" },
    { TL::MemberKind::Property, "ContainerBackColor", "OLE_COLOR", TL::Access::ReadWrite, 22,
        "Renvoie ou définit la couleur d'arrière plan de l'objet" },
    { TL::MemberKind::Property, "ContainerFadeColor", "OLE_COLOR", TL::Access::ReadWrite, 23,
        "Renvoie ou définit la couleur utilisée pour le dégradé de l'arrière plan " },
    { TL::MemberKind::Property, "ContainerFillStyle", "FillStyle", TL::Access::ReadWrite, 24,
        "Renvoie ou définit le type de dégradé utilisé pour l'arrière plan" },
    { TL::MemberKind::Property, "ContainerForeColor", "OLE_COLOR", TL::Access::ReadWrite, 25,
        "Renvoie ou définit la couleur utilisée pour l'affichage du texte ou des graphiques de l'arrière "
        "plan" },
    { TL::MemberKind::Property, "ContainerBorderColor", "OLE_COLOR", TL::Access::ReadWrite, 26,
        "Renvoie ou définit la couleur de la bordure" },
    { TL::MemberKind::Property, "ContainerBorderStyle", "TraceBorderStyle", TL::Access::ReadWrite, 27,
        "Renvoie ou définit le style de bordure" },
    { TL::MemberKind::Property, "ContainerShapeStyle", "ShapeStyle", TL::Access::ReadWrite, 28,
        "Renvoie ou définit la forme de l'objet" },
    { TL::MemberKind::Property, "ContainerCornerRadius", "Integer", TL::Access::ReadWrite, 29,
        "Renvoie ou définit la valeur de l'angle utilisée" },
    { TL::MemberKind::Property, "ContainerPicture", "StdPicture", TL::Access::ReadWrite, 30,
        "Picture drawn at the top left of the body." },
    { TL::MemberKind::Property, "ContainerPictureSize", "Integer", TL::Access::ReadWrite, 31,
        "Side of the square the body picture is drawn in, pixels." },
    { TL::MemberKind::Property, "UseCustomColors", "Boolean", TL::Access::ReadWrite, 32,
        "Renvoie ou définit si on utilises des couleurs personnalisées pour l'affichage de l'objet" },
    { TL::MemberKind::Property, "Appearence", "Theme", TL::Access::ReadWrite, 33,
        "Renvoie ou définit l'apparence de l'objet" },
    { TL::MemberKind::Property, "Enabled", "Boolean", TL::Access::ReadWrite, -514,
        "Enables or disables every control placed in the frame." },
    { TL::MemberKind::Property, "Expandable", "Boolean", TL::Access::ReadWrite, 34,
        "Renvoie / défint l'état du contrôle" },
    { TL::MemberKind::Property, "ExpandHeight", "Long", TL::Access::ReadWrite, 35,
        "The height of the expanded frame, twips." },
    { TL::MemberKind::Property, "State", "HeaderBarStates", TL::Access::ReadWrite, 36,
        "Expanded or collapsed." },
    { TL::MemberKind::Property, "CollapseButtonColor", "OLE_COLOR", TL::Access::ReadWrite, 37,
        "The chevron's colour with custom colours." },
    { TL::MemberKind::Event, "Click", nullptr, TL::Access::ReadWrite, -600, nullptr },
    { TL::MemberKind::Event, "DblClick", nullptr, TL::Access::ReadWrite, -601, nullptr },
    { TL::MemberKind::Event, "KeyDown", nullptr, TL::Access::ReadWrite, -602, nullptr, kKey },
    { TL::MemberKind::Event, "KeyPress", nullptr, TL::Access::ReadWrite, -603, nullptr, kKeyAscii },
    { TL::MemberKind::Event, "KeyUp", nullptr, TL::Access::ReadWrite, -604, nullptr, kKey },
    { TL::MemberKind::Event, "MouseDown", nullptr, TL::Access::ReadWrite, -605, nullptr, kMouse },
    { TL::MemberKind::Event, "MouseMove", nullptr, TL::Access::ReadWrite, -606, nullptr, kMouse },
    { TL::MemberKind::Event, "MouseUp", nullptr, TL::Access::ReadWrite, -607, nullptr, kMouse },
    { TL::MemberKind::Event, "OnChevron", nullptr, TL::Access::ReadWrite, 1, nullptr, kChevron },
    { TL::MemberKind::Event, "OffChevron", nullptr, TL::Access::ReadWrite, 2, nullptr, kChevron },
    { TL::MemberKind::Event, "Expanded", nullptr, TL::Access::ReadWrite, 3, nullptr },
    { TL::MemberKind::Event, "Collapsed", nullptr, TL::Access::ReadWrite, 4, nullptr },
};

// Holds the address of the meta-object that moc generates, not a copy. An address is a constant
// expression, so this description is complete before any registration constructor runs.
constexpr TL::Class kKestFrame { TL::ClassKind::Control, "KestFrame",
    "A themed container panel with a header, a body and a footer; it can collapse to its header.", kMembers,
    &KestFrame::staticMetaObject };
// Takes makeControl<KestFrame> as a function and does not call it here, so no frame is built by
// this line. That matters because it runs during start-up, when there may be no QApplication yet,
// and Qt does not allow a widget to be created before one exists.
const ControlRegistration registration { kKestFrame, makeControl<KestFrame>,
    { "StandardFont", "StandardColor", "About" } };

} // namespace

} // namespace KestControls
