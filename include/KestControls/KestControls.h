// SPDX-License-Identifier: MIT
// The umbrella header: everything an application needs to place and drive KestControls.
#pragma once

// The host: forms, controls, persistence, time, fonts and pictures.
#include "foundation/core/KestError.h"
#include "foundation/host/contract/Form.h"
#include "foundation/host/contract/LoadPicture.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/contract/UserControl.h"
#include "foundation/host/persistence/FormFile.h"
#include "foundation/host/persistence/PropertyBag.h"

// The drawing layer, for Draw handlers.
#include "foundation/gdi/Gdi.h"
#include "foundation/gdi/ScopedObject.h"

// The controls.
#include "browse/folderlist/FolderList.h"
#include "browse/foldertree/FolderTree.h"
#include "browse/networktree/NetworkTree.h"
#include "browse/treeview/TreeView.h"
#include "foundation/core/Enums.h"
#include "indicators/animgif/AnimGif.h"
#include "indicators/cpuusage/CpuUsageControl.h"
#include "indicators/frame/KestFrame.h"
#include "indicators/logobar/LogoBar.h"
#include "indicators/progressbar/KestProgressBar.h"
#include "indicators/threedline/ThreeDLine.h"
#include "indicators/ticker/Ticker.h"
#include "indicators/titlebar/Banner.h"
#include "indicators/titlebar/TitleBar.h"
#include "input/bigscroll/BigHScroll.h"
#include "input/bigscroll/BigVScroll.h"
#include "input/bigtimer/BigTimer.h"
#include "input/checkbox/KestCheckBox.h"
#include "input/checkbox/Switch.h"
#include "input/datepicker/DatePicker.h"
#include "input/sliders/Button.h"
#include "input/sliders/KestHorSlider.h"
#include "input/sliders/KestVerSlider.h"
#include "input/splitter/Splitter.h"
#include "input/textbox/KestTextBox.h"

// The dialogs.
#include "dialogs/about/About.h"
#include "dialogs/about/ISetup.h"
#include "dialogs/about/PropFileName.h"
#include "dialogs/balloon/Balloon.h"
#include "dialogs/browsefield/BrowseFile.h"
#include "dialogs/browsefield/BrowseFolder.h"
#include "dialogs/inputbox/UIInputBox.h"
#include "dialogs/kestmsgbox/KestMsgBox.h"
#include "dialogs/kestmsgbox/UIGlobals.h"
#include "dialogs/msgbox/UIMsgBox.h"
#include "dialogs/trayicon/TrayIcon.h"
