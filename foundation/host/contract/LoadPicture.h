// SPDX-License-Identifier: MIT
// Pictures from files and from the component's own resources.
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <memory>

namespace KestControls {

class StdPicture;

// Reads a BMP, GIF (its first frame), PNG, JPEG or ICO file, recognised by its content. An empty
// path gives no picture (nullptr). Errors: 53 when no file is there, 75 when it cannot be read,
// 481 when it holds no picture of those formats.
KESTCONTROLS_EXPORT std::shared_ptr<StdPicture> LoadPicture(const QString& path);

// The kinds of resource pictures.
constexpr int16_t vbResBitmap = 0;
constexpr int16_t vbResIcon = 1;

// A picture compiled into the component, by name (without regard to case) or number. Error 326
// when there is no such resource.
KESTCONTROLS_EXPORT std::shared_ptr<StdPicture> LoadResPicture(
    const QString& name, int16_t format = vbResBitmap);
KESTCONTROLS_EXPORT std::shared_ptr<StdPicture> LoadResPicture(int32_t id, int16_t format = vbResBitmap);

} // namespace KestControls
