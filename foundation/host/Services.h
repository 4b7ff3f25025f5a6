// The platform services the controls call, each an interface with a real implementation on Qt
// and a test double. Applications get the real ones; the test world installs the doubles.
#pragma once

#include "kestcontrols_export.h"

#include <memory>

namespace KestControls {

class BeepDouble;
class BeepService;
class MessageBoxDouble;
class MessageBoxService;
class VisualStylesService;

class KESTCONTROLS_EXPORT Services
{
public:
    static MessageBoxService& messageBox();
    static BeepService& beep();
    static VisualStylesService& visualStyles();

    // Replace one service (a test's own scripted version, say).
    static void setMessageBox(std::shared_ptr<MessageBoxService> service);
    static void setBeep(std::shared_ptr<BeepService> service);
    static void setVisualStyles(std::shared_ptr<VisualStylesService> service);

    // Fresh doubles for every service (visual styles stay on the running QStyle, which the test
    // world pins).
    static void InstallTestDoubles();
    static void InstallReal();

    // The installed doubles, or nullptr while another implementation runs.
    static MessageBoxDouble* messageBoxDouble();
    static BeepDouble* beepDouble();

    Services() = delete;
};

} // namespace KestControls
