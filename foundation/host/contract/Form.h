// SPDX-License-Identifier: MIT
// A form of the host: a dialog window that holds controls, shown modeless or modal, with the
// host's lifecycle (Load, Activate, QueryUnload, Unload). Dialog forms of the library derive
// from it; the form loader's top-level form is one too. The form is the container of the
// controls placed on it: their ambient properties come from it.
#pragma once

#include "foundation/host/contract/HostTypes.h"
#include "kestcontrols_export.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace KestControls {

class StdFont;
class UserControl;

class KESTCONTROLS_EXPORT Form : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE Caption)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(uint32_t ForeColor READ ForeColor WRITE ForeColor)

public:
    static constexpr int vbModeless = 0;
    static constexpr int vbModal = 1;
    // Why a form is being unloaded (QueryUnload's unloadMode).
    static constexpr int16_t vbFormControlMenu = 0; // the window's close button
    static constexpr int16_t vbFormCode = 1; // Unload called by code

    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Raises Load once; showing loads a form that is not loaded yet.
    void Load();
    // Load (once), then show and raise Activate; vbModal runs a nested event loop until the form
    // hides or unloads. Showing a form modally while it already is raises 400; a mode other
    // than 0 or 1 raises 5.
    void Show(int modal = vbModeless);
    void Hide();
    // QueryUnload and Unload may cancel; returns false when cancelled. The form hides (ending a
    // modal showing) and counts as unloaded; its owner releases it.
    bool Unload();
    bool isLoaded() const;
    // True while a modal showing of this form runs.
    bool isShownModal() const;

    QString Caption() const;
    void Caption(const QString& caption);
    // Place and size in twips, of the whole window: Width and Height include the title bar
    // and the frame, as the dialogs' layout arithmetic expects. Before the window is shown,
    // and off-screen, the frame is the style's (title-bar height, frame width); once shown, the
    // window system's.
    float Left() const;
    void Left(float twips);
    float Top() const;
    void Top(float twips);
    float Width() const;
    void Width(float twips);
    float Height() const;
    void Height(float twips);
    // The inside of the window (without title bar and frame), in twips.
    float ScaleWidth() const;
    float ScaleHeight() const;
    // Gives the form its design size, which is the size of its inside, in twips.
    void setDesignSize(float widthTwips, float heightTwips);
    // The form's own colours and font, which its controls see as their ambient ones; the back
    // colour also fills the form.
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    OLE_COLOR ForeColor() const;
    void ForeColor(OLE_COLOR color);
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);
    // False while the form is being designed: its controls see it as their ambient UserMode.
    bool UserMode() const;
    void UserMode(bool userMode);

    // Makes a control by its type name (Creation::Deferred), names it, gives it the form's
    // ambient properties, then its defaults (InitProperties). nullptr for an unknown type name;
    // a name already used on the form (without regard to case) raises 727.
    UserControl* Add(const QString& typeName, const QString& name);
    // Gives a control placed on this form the form's ambient properties (the form loader does
    // this between creating a control and reading its properties).
    void applyAmbient(UserControl& control) const;

    // Tests act inside a modal showing through this hook: the host posts it to the event loop
    // once the form is up. The hook serves the next modal showing only (a hook may set another
    // for a form it opens). A form still open after the hook returns is closed, and the
    // left-open handler is told (the test world makes that a failure). Under another time
    // source than real time (the TestKit's virtual time) a modal showing without a hook is
    // treated as one whose hook did nothing, so a test never hangs.
    using ModalHook = std::function<void(Form&)>;
    static void setModalHook(ModalHook hook);
    static void setLeftOpenHandler(std::function<void(Form&)> handler);

protected:
    virtual void Form_Load() { }
    virtual void Form_Activate() { }
    virtual void Form_QueryUnload(int16_t& /*cancel*/, int16_t /*unloadMode*/) { }
    virtual void Form_Unload(int16_t& /*cancel*/) { }
    virtual void Form_Resize() { }

    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // While the form runs, Enter and Escape reach its Default and Cancel command buttons (the
    // first visible, enabled one of each) before the control with the focus sees them; Enter
    // on a command button clicks that button. Without such a button the key is the control's,
    // and Escape that a control passes on clicks nothing and leaves the form open (the
    // dialog's own Escape would close it).
    void keyPressEvent(QKeyEvent* event) override;
    // Asks to close the form, as the window's close button does.
    void reject() override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
