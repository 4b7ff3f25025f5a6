// SPDX-License-Identifier: MIT
// One image of an image list: its picture, its key and its 1-based place in the list.
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace KestControls {

class StdPicture;

class KESTCONTROLS_EXPORT ListImage {
public:
    ListImage(const QString& key, const std::shared_ptr<StdPicture>& picture)
        : m_key(key)
        , m_picture(picture)
    {
    }

    // 1-based; the native list's index is one less.
    int32_t Index() const { return m_index; }
    QString Key() const { return m_key; }
    std::shared_ptr<StdPicture> Picture() const { return m_picture; }
    QString Tag() const { return m_tag; }
    void Tag(const QString& tag) { m_tag = tag; }

private:
    friend class ListImages;
    int32_t m_index = 0;
    QString m_key;
    std::shared_ptr<StdPicture> m_picture;
    QString m_tag;
};

} // namespace KestControls
