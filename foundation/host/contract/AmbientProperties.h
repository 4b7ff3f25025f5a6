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
#include <optional>

namespace KestControls {

class StdFont;

class KESTCONTROLS_EXPORT AmbientProperties
{
public:
    AmbientProperties();
    ~AmbientProperties();
    AmbientProperties(const AmbientProperties&) = delete;
    AmbientProperties& operator=(const AmbientProperties&) = delete;

    // True while the form runs, false in the designer. True until the container says otherwise.
    bool UserMode() const { return m_userMode; }
    void UserMode(bool userMode);
    // A copy of the container's font (the application's font until the container sets one), so
    // a control that changes its own font never changes the container's.
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);
    OLE_COLOR BackColor() const { return m_backColor; }
    void BackColor(OLE_COLOR color);
    OLE_COLOR ForeColor() const { return m_foreColor; }
    void ForeColor(OLE_COLOR color);
    // The name the container uses for the control; its object name until set.
    QString DisplayName() const;
    void DisplayName(const QString& name);

    // ---- For the host --------------------------------------------------------------------------
    void setChangeHandler(std::function<void(const QString&)> handler) { m_changed = std::move(handler); }
    void setDefaultName(std::function<QString()> name) { m_defaultName = std::move(name); }

private:
    void changed(const char* name);

    bool m_userMode = true;
    std::shared_ptr<StdFont> m_font;
    OLE_COLOR m_backColor = 0x8000000F; // button face
    OLE_COLOR m_foreColor = 0x80000012; // button text
    std::optional<QString> m_displayName;
    std::function<void(const QString&)> m_changed;
    std::function<QString()> m_defaultName;
};

} // namespace KestControls
