// SPDX-License-Identifier: MIT
// BigHScroll: a horizontal scroll bar (decrease button at the left, increase at the right)
// over the whole 32-bit range, always 240 twips high.
#pragma once

#include "input/bigscroll/BigScrollBar.h"

namespace KestControls {

class KESTCONTROLS_EXPORT BigHScroll final : public BigScrollBar {
    Q_OBJECT

public:
    explicit BigHScroll(QWidget* parent = nullptr, Creation how = Creation::New);
    ~BigHScroll() override;
};

} // namespace KestControls
