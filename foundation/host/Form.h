// A form of the host: a dialog window that holds controls, shown modeless or modal, with the
// host's lifecycle (Load, Activate, QueryUnload, Unload). Dialog forms of the library derive
// from it; the form loader's top-level form is one too.
#pragma once

#include "foundation/host/HostTypes.h"
#include "kestcontrols_export.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace KestControls {

class UserControl;

class KESTCONTROLS_EXPORT Form : public QDialog
{
    Q_OBJECT

public:
    static constexpr int vbModeless = 0;
    static constexpr int vbModal = 1;

    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Load (once), then show; vbModal runs a nested event loop until the form hides or unloads.
    void Show(int modal = vbModeless);
    void Hide();
    // QueryUnload and Unload may cancel; returns false when cancelled.
    bool Unload();
    bool isLoaded() const;

    // Makes a control by its type name (Creation::Deferred), names it and gives it defaults.
    // nullptr for an unknown type name.
    UserControl* Add(const QString& typeName, const QString& name);

    // Tests act inside a modal showing through this hook: the host posts it to the event loop
    // once the form is up. A form still open after the hook returns is closed, and the
    // left-open handler is told (the test world makes that a failure).
    using ModalHook = std::function<void(Form&)>;
    static void SetModalHook(ModalHook hook);
    static void SetLeftOpenHandler(std::function<void(Form&)> handler);

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int16_t& /*cancel*/, int16_t /*unloadMode*/) {}
    virtual void Form_Unload(int16_t& /*cancel*/) {}
    virtual void Form_Resize() {}

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
