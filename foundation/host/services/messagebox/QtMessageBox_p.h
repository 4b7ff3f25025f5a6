// The real host message box on QMessageBox, the real beep, help and stay-on-top.
#pragma once

#include "foundation/host/services/beep/BeepService.h"
#include "foundation/host/services/help/HelpService.h"
#include "foundation/host/services/messagebox/MessageBoxService.h"
#include "foundation/host/services/stayontop/StayOnTopService.h"

namespace KestControls {

class QtMessageBox final : public MessageBoxService
{
public:
    int32_t Show(const QString& prompt, int32_t style, const QString& title) override;
};

class QtBeep final : public BeepService
{
public:
    void Beep() override;
};

// Opens the help file with the desktop's handler for its type; the file is always taken as a
// local file, never as a command or a URL. A window pane after ">" is the viewer's business and
// is left out; topics are not addressable this way, so the file opens at its start.
class QtHelp final : public HelpService
{
public:
    bool ShowHelp(const QString& path, uint32_t command, uint32_t context) override;
};

class QtStayOnTop final : public StayOnTopService
{
public:
    void SetTopMost(QWidget& window, bool onTop) override;
};

} // namespace KestControls
