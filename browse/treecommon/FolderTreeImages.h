// SPDX-License-Identifier: MIT
// The pictures of the trees' image lists: small drawings, the same on every machine.
#pragma once

#include <QStringList>

namespace KestControls {

class ImageList;

namespace FolderTreeImages {
// The 22 keys, in the list's order.
QStringList keys();
// Fills the list with a 16 x 16 picture per key.
void fill(ImageList& list);
// The network tree's 14 keys, in its list's order, and a list filled with them.
QStringList networkKeys();
void fillNetwork(ImageList& list);
} // namespace FolderTreeImages

} // namespace KestControls
