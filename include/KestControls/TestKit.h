// SPDX-License-Identifier: MIT
// KestControls::TestKit: drives KestControls deterministically in an application's tests (and in
// the library's own). Link KestControls::TestKit (find_package(KestControls COMPONENTS TestKit)).
//
// - The pinned world (TestWorld.h): offscreen, no display needed, a private HOME, fixed locale,
//   time zone, style, palette and font.
// - Virtual time (VirtualTime.h): timers fire only when the test calls advance(ms); nothing sleeps.
// - The service doubles (Doubles.h): message boxes and file dialogs answered from a script, help,
//   beeps and stay-on-top recorded; installed<MessageBoxDouble>() reaches one.
// - Modal forms (ModalForms.h): answerNextModal("Yes") clicks the next message box's button;
//   Form::setModalHook runs any code inside the next modal form (advance time, type, click). A
//   form still open after its hook is closed and reported.
// - Pixels and drawing objects (PixelProbe.h, LiveObjects.h).
// - GoogleTest (GoogleTest.h, included when the program can include <gtest/gtest.h>):
//   runGoogleTests() as the whole main, EXPECT_PIXEL, unchanged(snapshot).
//
// Everything is in namespace KestControls::TestKit, and runs on the GUI thread.
#pragma once

#include "foundation/host/contract/Form.h"
#include "testkit/Doubles.h"
#include "testkit/LiveObjects.h"
#include "testkit/ModalForms.h"
#include "testkit/PixelProbe.h"
#include "testkit/TestWorld.h"
#include "testkit/VirtualTime.h"

#if __has_include(<gtest/gtest.h>)
#include "testkit/GoogleTest.h"
#endif
