/*
 * Holds the one current implementation of each platform service and hands it out by reference. The
 * getters fill an empty slot with the real Qt version on first use, while the setters and the two
 * Install functions replace what a slot holds. The accessors for doubles only look: they cast the
 * current content and never create a service. All of them share a single static registry, so a
 * replacement is seen by every later call in the program.
 */
#include "foundation/host/Services.h"

#include "foundation/host/BeepDouble.h"
#include "foundation/host/FileDialogDouble.h"
#include "foundation/host/HelpDouble.h"
#include "foundation/host/MessageBoxDouble.h"
#include "foundation/host/QStyleVisualStyles_p.h"
#include "foundation/host/QtFileDialog_p.h"
#include "foundation/host/QtMessageBox_p.h"
#include "foundation/host/StayOnTopDouble.h"
#include "foundation/services/cursor/CursorDouble.h"
#include "foundation/services/cursor/QtCursor_p.h"
#include "foundation/services/filemoves/FileMovesDouble.h"
#include "foundation/services/filemoves/QtFileMoves_p.h"
#include "foundation/services/volumes/QtVolumes_p.h"
#include "foundation/services/volumes/VolumesDouble.h"

namespace KestControls {

// Defined out of line, so the headers of these four interfaces need only declare their
// destructors.
BeepService::~BeepService() = default;
VisualStylesService::~VisualStylesService() = default;
HelpService::~HelpService() = default;
StayOnTopService::~StayOnTopService() = default;

namespace {

// One slot per service. An empty slot is a normal state and means that nothing has been installed
// or asked for yet. The registry shares ownership with whoever else keeps the pointer.
struct Registry
{
    std::shared_ptr<MessageBoxService> messageBox;
    std::shared_ptr<BeepService> beep;
    std::shared_ptr<VisualStylesService> visualStyles;
    std::shared_ptr<HelpService> help;
    std::shared_ptr<StayOnTopService> stayOnTop;
    std::shared_ptr<FileDialogService> fileDialog;
    std::shared_ptr<VolumesService> volumes;
    std::shared_ptr<FileMovesService> fileMoves;
    std::shared_ptr<CursorService> cursor;
};

Registry& registry()
{
    // A function-local static is built on the first call, so services can be used during static
    // initialisation elsewhere without depending on the order of translation units.
    static Registry instance;
    return instance;
}

// A service nobody installed is the real one.
template <class Service, class Real> Service& orReal(std::shared_ptr<Service>& slot)
{
    // The new object is stored, not just returned, so later calls get the same instance and any
    // state it keeps. A slot that already holds something, real or double, is left alone.
    if (!slot)
        slot = std::make_shared<Real>();
    // The reference does not keep the service alive. It is good only until the slot is replaced,
    // unless someone else still holds a shared pointer to the object.
    return *slot;
}

} // namespace

MessageBoxService& Services::messageBox()
{
    // Real appears nowhere in the function's arguments and cannot be deduced, so the types are
    // spelled out in each getter.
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

VolumesService& Services::volumes()
{
    return orReal<VolumesService, QtVolumes>(registry().volumes);
}
FileMovesService& Services::fileMoves()
{
    return orReal<FileMovesService, QtFileMoves>(registry().fileMoves);
}
CursorService& Services::cursor()
{
    return orReal<CursorService, QtCursor>(registry().cursor);
}

// Passing a null pointer empties the slot, and the next messageBox() call then creates the real
// one. The other setters work the same way.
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

void Services::setVolumes(std::shared_ptr<VolumesService> service)
{
    registry().volumes = std::move(service);
}
void Services::setFileMoves(std::shared_ptr<FileMovesService> service)
{
    registry().fileMoves = std::move(service);
}
void Services::setCursor(std::shared_ptr<CursorService> service)
{
    registry().cursor = std::move(service);
}

// Each slot gets a new object, so nothing recorded in earlier doubles carries over when this is
// called again between tests. References and double pointers fetched before the call should be
// fetched again after it.
void Services::InstallTestDoubles()
{
    registry().messageBox = std::make_shared<MessageBoxDouble>();
    registry().beep = std::make_shared<BeepDouble>();
    // The same class as in InstallReal: visual styles have no double, and so no accessor for one
    // below.
    registry().visualStyles = std::make_shared<QStyleVisualStyles>();
    registry().help = std::make_shared<HelpDouble>();
    registry().stayOnTop = std::make_shared<StayOnTopDouble>();
    registry().fileDialog = std::make_shared<FileDialogDouble>();
    registry().volumes = std::make_shared<VolumesDouble>();
    registry().fileMoves = std::make_shared<FileMovesDouble>();
    registry().cursor = std::make_shared<CursorDouble>();
}

// Creates all the services at once, unlike the getters, which create each on demand. It also
// replaces real services that are already running with new instances.
void Services::InstallReal()
{
    registry().messageBox = std::make_shared<QtMessageBox>();
    registry().beep = std::make_shared<QtBeep>();
    registry().visualStyles = std::make_shared<QStyleVisualStyles>();
    registry().help = std::make_shared<QtHelp>();
    registry().stayOnTop = std::make_shared<QtStayOnTop>();
    registry().fileDialog = std::make_shared<QtFileDialog>();
    registry().volumes = std::make_shared<QtVolumes>();
    registry().fileMoves = std::make_shared<QtFileMoves>();
    registry().cursor = std::make_shared<QtCursor>();
}

// The cast gives nullptr both for another implementation and for an empty slot, so asking for a
// double before anything is installed does not bring the real service into being. The pointer is
// still owned by the registry and must not be deleted.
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

VolumesDouble* Services::volumesDouble()
{
    return dynamic_cast<VolumesDouble*>(registry().volumes.get());
}
FileMovesDouble* Services::fileMovesDouble()
{
    return dynamic_cast<FileMovesDouble*>(registry().fileMoves.get());
}
// A class derived from CursorDouble also passes the cast, so a specialised double installed
// through setCursor is still found here.
CursorDouble* Services::cursorDouble()
{
    return dynamic_cast<CursorDouble*>(registry().cursor.get());
}

} // namespace KestControls
