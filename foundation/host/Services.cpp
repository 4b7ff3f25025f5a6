#include "foundation/host/Services.h"

#include "foundation/host/BeepDouble.h"
#include "foundation/host/FileDialogDouble.h"
#include "foundation/host/HelpDouble.h"
#include "foundation/host/MessageBoxDouble.h"
#include "foundation/host/QStyleVisualStyles_p.h"
#include "foundation/host/QtFileDialog_p.h"
#include "foundation/host/QtMessageBox_p.h"
#include "foundation/host/StayOnTopDouble.h"
#include "foundation/services/processorcounters/ProcStatCounters.h"
#include "foundation/services/processorcounters/ProcessorCountersDouble.h"

namespace KestControls {

BeepService::~BeepService() = default;
VisualStylesService::~VisualStylesService() = default;
HelpService::~HelpService() = default;
StayOnTopService::~StayOnTopService() = default;

namespace {

struct Registry
{
    std::shared_ptr<MessageBoxService> messageBox;
    std::shared_ptr<BeepService> beep;
    std::shared_ptr<VisualStylesService> visualStyles;
    std::shared_ptr<HelpService> help;
    std::shared_ptr<StayOnTopService> stayOnTop;
    std::shared_ptr<FileDialogService> fileDialog;
    std::shared_ptr<ProcessorCountersService> processorCounters;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

// A service nobody installed is the real one.
template <class Service, class Real> Service& orReal(std::shared_ptr<Service>& slot)
{
    if (!slot)
        slot = std::make_shared<Real>();
    return *slot;
}

} // namespace

MessageBoxService& Services::messageBox()
{
    return orReal<MessageBoxService, QtMessageBox>(registry().messageBox);
}
BeepService& Services::beep()
{
    return orReal<BeepService, QtBeep>(registry().beep);
}
VisualStylesService& Services::visualStyles()
{
    return orReal<VisualStylesService, QStyleVisualStyles>(registry().visualStyles);
}

HelpService& Services::help()
{
    return orReal<HelpService, QtHelp>(registry().help);
}
StayOnTopService& Services::stayOnTop()
{
    return orReal<StayOnTopService, QtStayOnTop>(registry().stayOnTop);
}
FileDialogService& Services::fileDialog()
{
    return orReal<FileDialogService, QtFileDialog>(registry().fileDialog);
}

ProcessorCountersService& Services::processorCounters()
{
    return orReal<ProcessorCountersService, ProcStatCounters>(registry().processorCounters);
}

void Services::setMessageBox(std::shared_ptr<MessageBoxService> service)
{
    registry().messageBox = std::move(service);
}
void Services::setBeep(std::shared_ptr<BeepService> service)
{
    registry().beep = std::move(service);
}
void Services::setVisualStyles(std::shared_ptr<VisualStylesService> service)
{
    registry().visualStyles = std::move(service);
}

void Services::setHelp(std::shared_ptr<HelpService> service)
{
    registry().help = std::move(service);
}
void Services::setStayOnTop(std::shared_ptr<StayOnTopService> service)
{
    registry().stayOnTop = std::move(service);
}
void Services::setFileDialog(std::shared_ptr<FileDialogService> service)
{
    registry().fileDialog = std::move(service);
}

void Services::setProcessorCounters(std::shared_ptr<ProcessorCountersService> service)
{
    registry().processorCounters = std::move(service);
}

void Services::InstallTestDoubles()
{
    registry().messageBox = std::make_shared<MessageBoxDouble>();
    registry().beep = std::make_shared<BeepDouble>();
    registry().visualStyles = std::make_shared<QStyleVisualStyles>();
    registry().help = std::make_shared<HelpDouble>();
    registry().stayOnTop = std::make_shared<StayOnTopDouble>();
    registry().fileDialog = std::make_shared<FileDialogDouble>();
    registry().processorCounters = std::make_shared<ProcessorCountersDouble>();
}

void Services::InstallReal()
{
    registry().messageBox = std::make_shared<QtMessageBox>();
    registry().beep = std::make_shared<QtBeep>();
    registry().visualStyles = std::make_shared<QStyleVisualStyles>();
    registry().help = std::make_shared<QtHelp>();
    registry().stayOnTop = std::make_shared<QtStayOnTop>();
    registry().fileDialog = std::make_shared<QtFileDialog>();
    registry().processorCounters = std::make_shared<ProcStatCounters>();
}

MessageBoxDouble* Services::messageBoxDouble()
{
    return dynamic_cast<MessageBoxDouble*>(registry().messageBox.get());
}
BeepDouble* Services::beepDouble()
{
    return dynamic_cast<BeepDouble*>(registry().beep.get());
}

HelpDouble* Services::helpDouble()
{
    return dynamic_cast<HelpDouble*>(registry().help.get());
}
StayOnTopDouble* Services::stayOnTopDouble()
{
    return dynamic_cast<StayOnTopDouble*>(registry().stayOnTop.get());
}
FileDialogDouble* Services::fileDialogDouble()
{
    return dynamic_cast<FileDialogDouble*>(registry().fileDialog.get());
}

ProcessorCountersDouble* Services::processorCountersDouble()
{
    return dynamic_cast<ProcessorCountersDouble*>(registry().processorCounters.get());
}

} // namespace KestControls
