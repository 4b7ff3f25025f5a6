// The umbrella header: everything an application needs to place and drive KestControls.
#pragma once

#include "foundation/gdi/Gdi.h"
#include "foundation/host/Form.h"
#include "foundation/host/KestError.h"
#include "foundation/host/PropertyBag.h"
#include "foundation/host/Scheduler.h"
#include "foundation/host/UserControl.h"
