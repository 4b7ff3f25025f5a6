// SPDX-License-Identifier: MIT
// KestFrame: a container panel drawn as three gradient bands, a header bar with text, an
// optional picture and an optional chevron, the body, and a footer bar with text. Its corners may
// be rounded, which also shapes its window. Colours come from one of twelve themes or from its own
// colour properties. An expandable frame collapses to its header bar and expands again by the
// chevron, by Esc or by State; it takes the focus only then, and shows it around the chevron,
// where Space presses it.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/host/contract/UserControl.h"

#include <memory>

namespace KestControls {

// Gives the frame its public face: property accessors, signals and the hooks its base class calls.
// Each property name is an overload pair, a const reader and a one-argument writer, and Q_PROPERTY
// publishes both under that name to code that works by name. Input and lifetime calls enter
// through the protected UserControl_ overrides, and signals carry events out with arguments a
// handler can change. The state behind them sits in one Private object, so new data for the frame
// changes neither this header nor the class layout.
class StdFont;
class StdPicture;
struct FramePalette;

// Final, so users extend it by connecting to its signals and not by deriving. The Q_PROPERTY types
// carry the KestControls:: prefix because moc records a type as text, and a lookup by name from
// outside the namespace needs the full one. Colours are published as uint32_t, so code that reads
// them through QMetaProperty gets a plain unsigned number.
class KESTCONTROLS_EXPORT KestFrame final : public UserControl {
    Q_OBJECT
    // Form files keep the controls placed in the frame inside its entry.
    Q_CLASSINFO("KestContainer", "true")
    Q_PROPERTY(QString HeaderText READ HeaderText WRITE HeaderText)
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> HeaderTextFont READ HeaderTextFont WRITE HeaderTextFont)
    Q_PROPERTY(KestControls::TextAlign HeaderTextAlign READ HeaderTextAlign WRITE HeaderTextAlign)
    Q_PROPERTY(uint32_t HeaderTextColor READ HeaderTextColor WRITE HeaderTextColor)
    Q_PROPERTY(KestControls::HeaderFooterStyleSize HeaderSize READ HeaderSize WRITE HeaderSize)
    Q_PROPERTY(bool HeaderVisible READ HeaderVisible WRITE HeaderVisible)
    Q_PROPERTY(uint32_t HeaderBackColor READ HeaderBackColor WRITE HeaderBackColor)
    Q_PROPERTY(uint32_t HeaderFadeColor READ HeaderFadeColor WRITE HeaderFadeColor)
    Q_PROPERTY(KestControls::FillStyle HeaderFillStyle READ HeaderFillStyle WRITE HeaderFillStyle)
    Q_PROPERTY(std::shared_ptr<KestControls::StdPicture> HeaderPicture READ HeaderPicture WRITE HeaderPicture)
    Q_PROPERTY(int16_t HeaderPictureSize READ HeaderPictureSize WRITE HeaderPictureSize)
    Q_PROPERTY(QString FooterText READ FooterText WRITE FooterText)
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> FooterTextFont READ FooterTextFont WRITE FooterTextFont)
    Q_PROPERTY(KestControls::TextAlign FooterTextAlign READ FooterTextAlign WRITE FooterTextAlign)
    Q_PROPERTY(uint32_t FooterTextColor READ FooterTextColor WRITE FooterTextColor)
    Q_PROPERTY(KestControls::HeaderFooterStyleSize FooterSize READ FooterSize WRITE FooterSize)
    Q_PROPERTY(bool FooterVisible READ FooterVisible WRITE FooterVisible)
    Q_PROPERTY(uint32_t FooterBackColor READ FooterBackColor WRITE FooterBackColor)
    Q_PROPERTY(uint32_t FooterFadeColor READ FooterFadeColor WRITE FooterFadeColor)
    Q_PROPERTY(KestControls::FillStyle FooterFillStyle READ FooterFillStyle WRITE FooterFillStyle)
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> ContainerTextFont READ ContainerTextFont WRITE
            ContainerTextFont)
    Q_PROPERTY(uint32_t ContainerBackColor READ ContainerBackColor WRITE ContainerBackColor)
    Q_PROPERTY(uint32_t ContainerFadeColor READ ContainerFadeColor WRITE ContainerFadeColor)
    Q_PROPERTY(KestControls::FillStyle ContainerFillStyle READ ContainerFillStyle WRITE ContainerFillStyle)
    Q_PROPERTY(uint32_t ContainerForeColor READ ContainerForeColor WRITE ContainerForeColor)
    Q_PROPERTY(uint32_t ContainerBorderColor READ ContainerBorderColor WRITE ContainerBorderColor)
    Q_PROPERTY(KestControls::TraceBorderStyle ContainerBorderStyle READ ContainerBorderStyle WRITE
            ContainerBorderStyle)
    Q_PROPERTY(
        KestControls::ShapeStyle ContainerShapeStyle READ ContainerShapeStyle WRITE ContainerShapeStyle)
    Q_PROPERTY(int16_t ContainerCornerRadius READ ContainerCornerRadius WRITE ContainerCornerRadius)
    Q_PROPERTY(std::shared_ptr<KestControls::StdPicture> ContainerPicture READ ContainerPicture WRITE
            ContainerPicture)
    Q_PROPERTY(int16_t ContainerPictureSize READ ContainerPictureSize WRITE ContainerPictureSize)
    Q_PROPERTY(bool UseCustomColors READ UseCustomColors WRITE UseCustomColors)
    Q_PROPERTY(KestControls::Theme Appearence READ Appearence WRITE Appearence)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)
    Q_PROPERTY(bool Expandable READ Expandable WRITE Expandable)
    Q_PROPERTY(int32_t ExpandHeight READ ExpandHeight WRITE ExpandHeight)
    Q_PROPERTY(KestControls::HeaderBarStates State READ State WRITE State)
    Q_PROPERTY(uint32_t CollapseButtonColor READ CollapseButtonColor WRITE CollapseButtonColor)

public:
    // With no arguments this makes a parentless frame with Creation::New. A caller that wants
    // another kind of creation has to give the parent first, even if it is nullptr.
    explicit KestFrame(QWidget* parent = nullptr, Creation how = Creation::New);
    // Must be defined where Private is complete: unique_ptr needs the full type to delete it, so a
    // destructor defaulted in this header would not compile.
    ~KestFrame() override;

    // The argument list picks the overload: HeaderText() reads and HeaderText(text) writes. Taking
    // the address is ambiguous until one is chosen with qOverload or static_cast.
    QString HeaderText() const;
    void HeaderText(const QString& value);
    // The forward declaration of StdFont is enough for a shared_ptr in this header. A caller that
    // uses the font's own members must include the font's header.
    std::shared_ptr<StdFont> HeaderTextFont() const;
    void HeaderTextFont(const std::shared_ptr<StdFont>& value);
    TextAlign HeaderTextAlign() const;
    void HeaderTextAlign(TextAlign value);
    // An OLE_COLOR may hold a system colour index instead of an RGB value, so two of them can look
    // the same and still compare unequal until both are translated.
    OLE_COLOR HeaderTextColor() const;
    void HeaderTextColor(OLE_COLOR value);
    HeaderFooterStyleSize HeaderSize() const;
    void HeaderSize(HeaderFooterStyleSize value);
    bool HeaderVisible() const;
    void HeaderVisible(bool value);
    OLE_COLOR HeaderBackColor() const;
    void HeaderBackColor(OLE_COLOR value);
    OLE_COLOR HeaderFadeColor() const;
    void HeaderFadeColor(OLE_COLOR value);
    FillStyle HeaderFillStyle() const;
    void HeaderFillStyle(FillStyle value);
    std::shared_ptr<StdPicture> HeaderPicture() const;
    void HeaderPicture(const std::shared_ptr<StdPicture>& value);
    // An int16_t ends at 32767, and a larger int passed to the writer is narrowed before the frame
    // sees it.
    int16_t HeaderPictureSize() const;
    void HeaderPictureSize(int16_t value);
    QString FooterText() const;
    void FooterText(const QString& value);
    std::shared_ptr<StdFont> FooterTextFont() const;
    void FooterTextFont(const std::shared_ptr<StdFont>& value);
    TextAlign FooterTextAlign() const;
    void FooterTextAlign(TextAlign value);
    OLE_COLOR FooterTextColor() const;
    void FooterTextColor(OLE_COLOR value);
    HeaderFooterStyleSize FooterSize() const;
    void FooterSize(HeaderFooterStyleSize value);
    bool FooterVisible() const;
    void FooterVisible(bool value);
    OLE_COLOR FooterBackColor() const;
    void FooterBackColor(OLE_COLOR value);
    OLE_COLOR FooterFadeColor() const;
    void FooterFadeColor(OLE_COLOR value);
    FillStyle FooterFillStyle() const;
    void FooterFillStyle(FillStyle value);
    std::shared_ptr<StdFont> ContainerTextFont() const;
    void ContainerTextFont(const std::shared_ptr<StdFont>& value);
    OLE_COLOR ContainerBackColor() const;
    void ContainerBackColor(OLE_COLOR value);
    OLE_COLOR ContainerFadeColor() const;
    void ContainerFadeColor(OLE_COLOR value);
    FillStyle ContainerFillStyle() const;
    void ContainerFillStyle(FillStyle value);
    OLE_COLOR ContainerForeColor() const;
    void ContainerForeColor(OLE_COLOR value);
    OLE_COLOR ContainerBorderColor() const;
    void ContainerBorderColor(OLE_COLOR value);
    TraceBorderStyle ContainerBorderStyle() const;
    void ContainerBorderStyle(TraceBorderStyle value);
    ShapeStyle ContainerShapeStyle() const;
    void ContainerShapeStyle(ShapeStyle value);
    int16_t ContainerCornerRadius() const;
    void ContainerCornerRadius(int16_t value);
    std::shared_ptr<StdPicture> ContainerPicture() const;
    void ContainerPicture(const std::shared_ptr<StdPicture>& value);
    int16_t ContainerPictureSize() const;
    void ContainerPictureSize(int16_t value);
    // While this is false the drawing colours come from palette(), so a new HeaderBackColor, for
    // example, has no visible effect until it is set to true.
    bool UseCustomColors() const;
    void UseCustomColors(bool value);
    Theme Appearence() const;
    void Appearence(Theme value);
    bool Enabled() const;
    void Enabled(bool value);
    bool Expandable() const;
    void Expandable(bool value);
    // Measured in twips, while bar heights and picture sizes are in pixels, so the two must be
    // converted before they are compared or added. At 96 dots per inch a pixel is 1440 / 96 = 15
    // twips, and 3000 twips are 200 pixels.
    int32_t ExpandHeight() const;
    void ExpandHeight(int32_t value);
    HeaderBarStates State() const;
    void State(HeaderBarStates value);
    OLE_COLOR CollapseButtonColor() const;
    void CollapseButtonColor(OLE_COLOR value);

    // The colours drawn with when UseCustomColors is false.
    const FramePalette& palette() const;
    // The text flags the header and footer texts are drawn with.
    uint32_t headerTextFlags() const;
    uint32_t footerTextFlags() const;
    // The chevron's hit rectangle as last drawn, in client pixels (empty before any).
    bool chevronHit(int x, int y) const;

    // Bar heights in pixels for a size; 0 for a value outside the three sizes.
    static int headerHeight(HeaderFooterStyleSize size);
    static int footerHeight(HeaderFooterStyleSize size);

signals:
    void Click();
    void DblClick();
    // The arguments are non-const references, so a handler can write a new value back to the
    // emitting code. That works only with a direct connection: Qt cannot queue such arguments for
    // another thread.
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyPress(int16_t& KeyAscii);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
    // Carries button and shift but no position; a handler that needs to test a point can ask
    // chevronHit with client pixels.
    void OnChevron(int16_t& Button, int16_t& Shift);
    void OffChevron(int16_t& Button, int16_t& Shift);
    void Expanded();
    void Collapsed();

protected:
    void UserControl_Initialize() override;
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    // The counterpart of UserControl_ReadProperties: a value comes back only if both use the same
    // name for it, so a new property has to be added to both.
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Show() override;
    void UserControl_Paint() override;
    void UserControl_Terminate() override;
    void UserControl_Click() override;
    void UserControl_DblClick() override;
    // keyCode is a reference and shift a copy. A change to the key code can therefore reach the
    // caller, while a change a KeyDown handler makes to Shift ends in this override.
    void UserControl_KeyDown(int16_t& keyCode, int16_t shift) override;
    void UserControl_KeyPress(int16_t& keyAscii) override;
    void UserControl_KeyUp(int16_t& keyCode, int16_t shift) override;
    // All four values are copies, so what a MouseDown handler writes into its arguments does not
    // travel back to the base class.
    void UserControl_MouseDown(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_MouseMove(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_MouseUp(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_GotFocus() override;
    void UserControl_LostFocus() override;
    // Qt delivers events here before the more specific handlers, and the return value tells it
    // whether the event was recognised.
    bool event(QEvent* event) override;

private:
    // Gives the frame's Enabled to every held control that has an Enabled of its own.
    void passEnabledOn();

    class Private;
    // The pointer itself is const: it is set once in the constructor and cannot be moved or
    // replaced, so it stays the same for the life of the frame.
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
