// SPDX-License-Identifier: MIT
// An application's own form: a bar that fills while the eggs boil, and a question when they are
// done. Its test (EggTimerTest.cpp) runs it on the TestKit's virtual time.
#pragma once

#include <KestControls/KestControls.h>

class EggTimer : public KestControls::Form {
public:
    explicit EggTimer(int32_t seconds);

    KestControls::KestProgressBar& bar() { return *m_bar; }
    int rounds() const { return m_rounds; }

private:
    KestControls::KestProgressBar* m_bar;
    KestControls::BigTimer* m_timer;
    int32_t m_seconds;
    int m_rounds = 0;
};
