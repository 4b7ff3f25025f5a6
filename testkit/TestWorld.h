// The fixed world every test runs in: offscreen platform, private HOME and XDG folders, the C
// locale with US English formats, UTC, Fusion with a fixed palette and font, virtual time and
// the platform-service doubles.
#pragma once

#include <QDateTime>
#include <QString>

namespace KestTest {

// The virtual clock's reading at the start of every test.
QDateTime StartOfTime();

// The folder (inside the test's temporary HOME) where failing probes save their pictures.
QString ArtifactDir();

// Before the application object exists: environment, folders, locale, time zone.
void PinEnvironment(const char* argv0);
// After it exists: style, palette, font, virtual time, service doubles.
void PinApplication();
// Between tests: virtual time back to the start, no timers armed, fresh doubles.
void ResetBetweenTests();

} // namespace KestTest
