// SPDX-License-Identifier: MIT
#include "foundation/commoncontrols/ListImages.h"

#include "foundation/core/KestError.h"

#include <algorithm>
#include <utility>

namespace KestControls {

// Keeps the images in a vector whose order defines their 1-based index. Each image also stores
// that index, so Add and Remove call renumber() after changing the vector, and Remove by key
// relies on the stored value. The images sit behind unique_ptr, so a reference from Add or Item
// survives the vector's growth and stays valid until its own image is removed.
ListImages::ListImages() = default;
ListImages::~ListImages() = default;

ListImage& ListImages::Add(
    std::optional<int32_t> index, const QString& key, const std::shared_ptr<StdPicture>& picture)
{
    // The three checks come before the insertion, so a refused call leaves the list as it was.
    if (!key.isEmpty() && exists(key))
        throw KestError(KeyNotUnique, QStringLiteral("Key is not unique in collection"));
    const int32_t at = index.value_or(Count() + 1);
    if (at < 1 || at > Count() + 1)
        throw KestError(IndexOutOfBounds, QStringLiteral("Index out of bounds"));
    if (!picture)
        throw KestError(ErrorNumber::InvalidPicture);
    auto image = std::make_unique<ListImage>(key, picture);
    ListImage& added = *image;
    // With three images and index 2, the new one goes to offset 1 and the former 2 and 3 become 3
    // and 4.
    m_images.insert(m_images.begin() + (at - 1), std::move(image));
    renumber();
    return added;
}

int32_t ListImages::Count() const
{
    return int32_t(m_images.size());
}

ListImage& ListImages::Item(int32_t index)
{
    return const_cast<ListImage&>(std::as_const(*this).Item(index));
}

ListImage& ListImages::Item(const QString& key)
{
    return const_cast<ListImage&>(std::as_const(*this).Item(key));
}

const ListImage& ListImages::Item(int32_t index) const
{
    if (index < 1 || index > Count())
        throw KestError(IndexOutOfBounds, QStringLiteral("Index out of bounds"));
    return *m_images[size_t(index - 1)];
}

const ListImage& ListImages::Item(const QString& key) const
{
    // An empty key matches nothing, so images without a key cannot be found through it.
    const auto found = std::find_if(m_images.begin(), m_images.end(),
        [&](const auto& image) { return !key.isEmpty() && image->Key() == key; });
    if (found == m_images.end())
        throw KestError(ElementNotFound, QStringLiteral("Element not found"));
    return **found;
}

bool ListImages::exists(const QString& key) const
{
    return !key.isEmpty() && std::any_of(m_images.begin(), m_images.end(), [&](const auto& image) {
        return image->Key() == key;
    });
}

void ListImages::Remove(int32_t index)
{
    // Called for its range check, which has to throw before erase() gets an iterator outside the
    // vector.
    Item(index);
    m_images.erase(m_images.begin() + (index - 1));
    renumber();
}

void ListImages::Remove(const QString& key)
{
    Remove(Item(key).Index());
}

void ListImages::Clear()
{
    m_images.clear();
}

void ListImages::renumber()
{
    for (size_t i = 0; i < m_images.size(); ++i)
        m_images[i]->m_index = int32_t(i + 1);
}

} // namespace KestControls
