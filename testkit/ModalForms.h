// SPDX-License-Identifier: MIT
// Answering modal forms: the library's message and input boxes (and any Form shown modally)
// under virtual time get the hook set before they show, and nobody else can click them.
//
//     KestControls::TestKit::answerNextModal(QStringLiteral("Yes"));
//     EXPECT_EQ(Globals::KestMsgBox(QStringLiteral("Again?"), MsgBoxStyle::vbYesNo), MsgBoxResult::vbYes);
#pragma once

#include "kestcontrols_testkit_export.h"

#include <QString>
#include <QStringList>

namespace KestControls::TestKit {

// What the answered form showed.
struct ModalSeen {
    QString title;
    QStringList buttons; // the visible buttons' captions, mnemonics left out, in tab order
};

// The next form shown modally is answered by clicking its visible button captioned `caption`
// (mnemonics ignored: "Yes" clicks "&Yes"); `seen`, when given, receives what it showed. A form
// without such a button stays open after the hook, which closes it and fails the test.
KESTCONTROLS_TESTKIT_EXPORT void answerNextModal(const QString& caption, ModalSeen* seen = nullptr);

} // namespace KestControls::TestKit
