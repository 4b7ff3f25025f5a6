// SPDX-License-Identifier: MIT
// What a control learns from its container: whether the form runs (UserMode) or is being
// designed, and the container's font, colours and the name it gives the control. The container
// (a form, the form loader) sets them; the control is told of each change through
// UserControl_AmbientChanged with the property's name.
#pragma once

#include "foundation/host/contract/HostTypes.h"
#include "kestcontrols_export.h"

#include <QString>
#include <functional>
#include <memory>

namespace KestControls {

class StdFont;

class KESTCONTROLS_EXPORT AmbientProperties {
public:
    AmbientProperties();
    ~AmbientProperties();
    AmbientProperties(const AmbientProperties&) = delete;
    AmbientProperties& operator=(const AmbientProperties&) = delete;

    // True while the form runs, false in the designer. True until the container says otherwise.
    bool UserMode() const;
    void UserMode(bool userMode);
    // A copy of the container's font (the application's font until the container sets one), so
    // a control that changes its own font never changes the container's.
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    OLE_COLOR ForeColor() const;
    void ForeColor(OLE_COLOR color);
    // The name the container uses for the control; its object name until set.
    QString DisplayName() const;
    void DisplayName(const QString& name);

    // ---- For the host --------------------------------------------------------------------------
    void setChangeHandler(std::function<void(const QString&)> handler);
    void setDefaultName(std::function<QString()> name);

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
