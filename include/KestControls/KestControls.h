// The umbrella header: everything an application needs to place and drive KestControls.
#pragma once

// The host: forms, controls, persistence, time, fonts and pictures.
#include "foundation/host/Form.h"
#include "foundation/host/FormFile.h"
#include "foundation/host/KestError.h"
#include "foundation/host/LoadPicture.h"
#include "foundation/host/PropertyBag.h"
#include "foundation/host/Scheduler.h"
#include "foundation/host/StdFont.h"
#include "foundation/host/StdPicture.h"
#include "foundation/host/UserControl.h"

// The drawing layer, for Draw handlers.
#include "foundation/gdi/Gdi.h"
#include "foundation/gdi/ScopedObject.h"

// The controls.
#include "indicators/frame/KestFrame.h"
#include "indicators/logobar/LogoBar.h"
#include "indicators/progressbar/KestProgressBar.h"
#include "indicators/threedline/ThreeDLine.h"
#include "indicators/titlebar/Banner.h"
#include "indicators/titlebar/TitleBar.h"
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
#include "typelib/Enums.h"

// The dialogs.
#include "dialogs/inputbox/UIInputBox.h"
#include "dialogs/msgbox/UIMsgBox.h"
#include "dialogs/kestmsgbox/KestMsgBox.h"
#include "dialogs/kestmsgbox/UIGlobals.h"
