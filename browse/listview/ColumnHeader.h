// SPDX-License-Identifier: MIT
// One column of a list view's report view.
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <cstdint>

namespace KestControls {

// Holds one column's values; the setters for text, width and alignment also make the list view
// reapply its columns. The constructor is private, so only the friends can create one.
class ListView;

class KESTCONTROLS_EXPORT ColumnHeader {
public:
    // Another value is stored as given and drawn left-aligned.
    static constexpr int16_t lvwColumnLeft = 0, lvwColumnRight = 1, lvwColumnCenter = 2;

    QString Text() const { return m_text; }
    void Text(const QString& text);
    QString Key() const { return m_key; }
    // Twips.
    float Width() const { return m_width; }
    void Width(float twips);
    int16_t Alignment() const { return m_alignment; }
    void Alignment(int16_t alignment);
    // 1-based.
    int32_t Index() const { return m_index; }
    QString Tag() const { return m_tag; }
    void Tag(const QString& tag) { m_tag = tag; }

private:
    friend class ColumnHeaders;
    friend class ListView;
    explicit ColumnHeader(ListView* view)
        : m_view(view)
    {
    }
    ListView* m_view;
    QString m_text;
    QString m_key;
    QString m_tag;
    // One inch, as an inch has 1440 twips.
    float m_width = 1440;
    int32_t m_index = 0;
    int16_t m_alignment = lvwColumnLeft;
};

} // namespace KestControls
