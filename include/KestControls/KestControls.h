// The umbrella header: everything an application needs to place and drive KestControls.
#pragma once

// The host: forms, controls, persistence, time, fonts and pictures.
#include "foundation/host/contract/Form.h"
#include "foundation/host/persistence/FormFile.h"
#include "foundation/core/KestError.h"
#include "foundation/host/contract/LoadPicture.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/contract/UserControl.h"

// The drawing layer, for Draw handlers.
#include "foundation/gdi/Gdi.h"
#include "foundation/gdi/ScopedObject.h"

// The controls.
#include "browse/folderlist/FolderList.h"
#include "indicators/animgif/AnimGif.h"
#include "indicators/progressbar/KestProgressBar.h"
#include "input/bigtimer/BigTimer.h"
#include "input/bigscroll/BigHScroll.h"
#include "input/bigscroll/BigVScroll.h"
#include "input/datepicker/DatePicker.h"
#include "input/sliders/Button.h"
#include "input/sliders/KestHorSlider.h"
#include "input/sliders/KestVerSlider.h"
#include "input/textbox/KestTextBox.h"
#include "browse/foldertree/FolderTree.h"
#include "browse/treeview/TreeView.h"
#include "foundation/core/Enums.h"

// The dialogs.
#include "dialogs/inputbox/UIInputBox.h"
#include "dialogs/msgbox/UIMsgBox.h"
#include "dialogs/kestmsgbox/KestMsgBox.h"
#include "dialogs/kestmsgbox/UIGlobals.h"
#include "dialogs/about/About.h"
#include "dialogs/about/ISetup.h"
#include "dialogs/about/PropFileName.h"
