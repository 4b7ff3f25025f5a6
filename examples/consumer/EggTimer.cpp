// SPDX-License-Identifier: MIT
#include "EggTimer.h"

using namespace KestControls;

// Ties a countdown to a progress bar and, whenever the time runs out, counts the round and starts
// another only on a Yes.
EggTimer::EggTimer(int32_t seconds)
    : m_bar(new KestProgressBar(this))
    , m_timer(new BigTimer(this))
    , m_seconds(seconds)
{
    setWindowTitle(QStringLiteral("Egg timer"));
    m_bar->setGeometry(12, 12, 300, 24);
    m_bar->Max(seconds);
    // The signal gives the seconds left, the bar shows those gone: 3 - 1 = 2.
    connect(m_timer, &BigTimer::TimeLeft, this, [this](int32_t& left) { m_bar->Value(m_seconds - left); });
    connect(m_timer, &BigTimer::Timer, this, [this] {
        ++m_rounds;
        if (Globals::KestMsgBox(QStringLiteral("The eggs are done. Boil more?"),
                MsgBoxStyle::vbYesNo | MsgBoxStyle::vbQuestion, QStringLiteral("Egg timer"))
            == MsgBoxResult::vbYes)
            m_timer->Enabled(true);
    });
    m_timer->Interval(seconds);
    m_timer->Enabled(true);
}
