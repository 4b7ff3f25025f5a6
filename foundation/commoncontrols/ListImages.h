// SPDX-License-Identifier: MIT
// The images of an image list, addressed by a 1-based index or by key. Keys are optional and
// unique, and compared exactly.
#pragma once

#include "foundation/commoncontrols/ListImage.h"

#include <optional>
#include <vector>

namespace KestControls {

class KESTCONTROLS_EXPORT ListImages {
public:
    // Run-time errors of the collection.
    static constexpr int32_t IndexOutOfBounds = 35600;
    static constexpr int32_t ElementNotFound = 35601;
    static constexpr int32_t KeyNotUnique = 35602;

    ListImages();
    ~ListImages();
    ListImages(const ListImages&) = delete;
    ListImages& operator=(const ListImages&) = delete;

    // Inserts before the image at `index` (1 to Count + 1; at the end when omitted) and renumbers
    // the images after it. Errors: a key already used (35602), an index outside that range
    // (35600), no picture (481).
    ListImage& Add(
        std::optional<int32_t> index, const QString& key, const std::shared_ptr<StdPicture>& picture);
    ListImage& Add(const QString& key, const std::shared_ptr<StdPicture>& picture)
    {
        return Add({}, key, picture);
    }

    int32_t Count() const;
    // 35600 for an index outside 1..Count, 35601 for an unknown key.
    ListImage& Item(int32_t index);
    ListImage& Item(const QString& key);
    const ListImage& Item(int32_t index) const;
    const ListImage& Item(const QString& key) const;
    ListImage& operator()(int32_t index) { return Item(index); }
    ListImage& operator()(const QString& key) { return Item(key); }
    const ListImage& operator()(int32_t index) const { return Item(index); }
    const ListImage& operator()(const QString& key) const { return Item(key); }
    bool exists(const QString& key) const;
    void Remove(int32_t index);
    void Remove(const QString& key);
    void Clear();

private:
    void renumber();
    std::vector<std::unique_ptr<ListImage>> m_images;
};

} // namespace KestControls
