// SPDX-License-Identifier: MIT
// Reading pixels of a surface: a control's geometry and colours are checked by the pixels of
// its persistent image (Surface().hDC()) rather than by its layout numbers.
#pragma once

#include "foundation/core/Types.h"
#include "kestcontrols_testkit_export.h"

#include <QImage>
#include <QString>
#include <string>

namespace KestControls::TestKit {

// The pixel as a COLORREF (0x00BBGGRR), or 0xFFFFFFFF outside the image.
KESTCONTROLS_TESTKIT_EXPORT COLORREF pixelAt(const QImage& image, int x, int y);
KESTCONTROLS_TESTKIT_EXPORT COLORREF pixelAt(HDC hdc, int x, int y);

// A copy of the image a DC draws into (a null image for a stale handle).
KESTCONTROLS_TESTKIT_EXPORT QImage imageOf(HDC hdc);

// Saves the image as a PNG for a failure report, into $KEST_ARTIFACT_DIR when set, else
// artifactDir(); the file is named after `name` (characters unsafe in file names replaced).
// Returns the file's path.
KESTCONTROLS_TESTKIT_EXPORT QString saveArtifact(const QImage& image, const QString& name);

// The colour as "#RRGGBB" for messages ("(outside)" for 0xFFFFFFFF).
KESTCONTROLS_TESTKIT_EXPORT std::string colorText(COLORREF color);

} // namespace KestControls::TestKit
