// The pictures of FolderTree's image list: small drawings, the same on every machine.
#pragma once

#include <QStringList>

namespace KestControls {

class ImageList;

namespace FolderTreeImages {
// The 22 keys, in the list's order.
QStringList keys();
// Fills the list with a 16 x 16 picture per key.
void fill(ImageList& list);
} // namespace FolderTreeImages

} // namespace KestControls
