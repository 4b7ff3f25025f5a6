// The platform services the controls call, each an interface with a real implementation on Qt
// and a test double. Applications get the real ones; the test world installs the doubles.
#pragma once

#include "kestcontrols_export.h"

#include <memory>

namespace KestControls {

class BeepDouble;
class BeepService;
class FileDialogDouble;
class FileDialogService;
class HelpDouble;
class HelpService;
class MessageBoxDouble;
class MessageBoxService;
class StayOnTopDouble;
class StayOnTopService;
class VisualStylesService;
class VolumesDouble;
class VolumesService;
class FileMovesDouble;
class FileMovesService;
class CursorDouble;
class CursorService;

class KESTCONTROLS_EXPORT Services
{
public:
    static MessageBoxService& messageBox();
    static BeepService& beep();
    static VisualStylesService& visualStyles();
    static HelpService& help();
    static StayOnTopService& stayOnTop();
    static FileDialogService& fileDialog();
    static VolumesService& volumes();
    static FileMovesService& fileMoves();
    static CursorService& cursor();

    // Replace one service (a test's own scripted version, say).
    static void setMessageBox(std::shared_ptr<MessageBoxService> service);
    static void setBeep(std::shared_ptr<BeepService> service);
    static void setVisualStyles(std::shared_ptr<VisualStylesService> service);
    static void setHelp(std::shared_ptr<HelpService> service);
    static void setStayOnTop(std::shared_ptr<StayOnTopService> service);
    static void setFileDialog(std::shared_ptr<FileDialogService> service);
    static void setVolumes(std::shared_ptr<VolumesService> service);
    static void setFileMoves(std::shared_ptr<FileMovesService> service);
    static void setCursor(std::shared_ptr<CursorService> service);

    // Fresh doubles for every service (visual styles stay on the running QStyle, which the test
    // world pins).
    static void InstallTestDoubles();
    static void InstallReal();

    // The installed doubles, or nullptr while another implementation runs.
    static MessageBoxDouble* messageBoxDouble();
    static BeepDouble* beepDouble();
    static HelpDouble* helpDouble();
    static StayOnTopDouble* stayOnTopDouble();
    static FileDialogDouble* fileDialogDouble();
    static VolumesDouble* volumesDouble();
    static FileMovesDouble* fileMovesDouble();
    static CursorDouble* cursorDouble();

    Services() = delete;
};

} // namespace KestControls
