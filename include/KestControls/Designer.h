// SPDX-License-Identifier: MIT
// The header of the code that uic makes from a Qt Designer form with KestControls: the controls,
// and the enumerator names Designer writes (see DesignerEnumerators.h). Kept apart from the
// umbrella header, so that only a form's code sees those names.
#pragma once

#include "include/KestControls/KestControls.h"

#include "DesignerEnumerators.h"
