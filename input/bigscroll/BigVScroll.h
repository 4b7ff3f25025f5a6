// SPDX-License-Identifier: MIT
// BigVScroll: a vertical scroll bar (decrease button at the top, increase at the bottom)
// over the whole 32-bit range, always 240 twips wide.
#pragma once

#include "input/bigscroll/BigScrollBar.h"

namespace KestControls {

class KESTCONTROLS_EXPORT BigVScroll final : public BigScrollBar {
    Q_OBJECT

public:
    explicit BigVScroll(QWidget* parent = nullptr, Creation how = Creation::New);
    ~BigVScroll() override;
};

} // namespace KestControls
