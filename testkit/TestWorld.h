// SPDX-License-Identifier: MIT
// The pinned test world: every run sees the same screen, clock, locale, style and services.
//
// pinEnvironment() before the application object exists: the offscreen platform, no scale
// factor, 96 dpi, a private HOME and XDG folders inside a temporary folder (QStandardPaths in
// test mode), the C locale with English (United States) formats, the UTC time zone.
// pinApplication() after it exists: the Fusion style with its own palette, DejaVu Sans 8 without
// anti-aliasing, virtual time at startOfTime(), and the platform-service doubles. resetWorld()
// between tests. runGoogleTests() in <KestControls/TestKit.h> does all three for GoogleTest.
#pragma once

#include "kestcontrols_testkit_export.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace KestControls::TestKit {

// The virtual clock's reading at the start of every test: Thursday 12 February 2004, 10:00.
KESTCONTROLS_TESTKIT_EXPORT QDateTime startOfTime();

// A folder inside the private HOME where failing probes save their pictures (the system's
// temporary folder before pinEnvironment()).
KESTCONTROLS_TESTKIT_EXPORT QString artifactDir();

// Before the application object exists.
KESTCONTROLS_TESTKIT_EXPORT void pinEnvironment();
// After it exists.
KESTCONTROLS_TESTKIT_EXPORT void pinApplication();
// Between tests: virtual time back at startOfTime() with no timer armed, fresh doubles, no
// pending modal hook.
KESTCONTROLS_TESTKIT_EXPORT void resetWorld();

// Where the world reports what a test did wrong that no assertion of its own catches (a modal
// form its hook left open). The default prints a warning; runGoogleTests() fails the test.
KESTCONTROLS_TESTKIT_EXPORT void setFailureHandler(std::function<void(const QString& message)> handler);

} // namespace KestControls::TestKit
