// SPDX-License-Identifier: MIT
// A control as its container sees it: its name, tool tip, parent, place in twips, and the other
// controls placed on the same container.
#pragma once

#include "kestcontrols_export.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace KestControls {

class KESTCONTROLS_EXPORT ExtenderObject {
public:
    explicit ExtenderObject(QWidget* control = nullptr);

    // The object name; empty once the control is gone.
    QString Name() const;
    // The class's own name ("KestProgressBar", "PictureBox").
    QString typeName() const;
    QString ToolTipText() const;
    void ToolTipText(const QString& text);
    bool Visible() const;
    void Visible(bool visible);
    QWidget* Parent() const;

    // Place and size in twips, in the container's coordinates.
    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    // Moves and sizes in twips; what is left out stays. A negative size raises 380.
    void Move(float left, std::optional<float> top = {}, std::optional<float> width = {},
        std::optional<float> height = {});

    // The other widgets on the same container, in creation order.
    std::vector<ExtenderObject> siblings() const;

    QWidget* widget() const { return m_control; }

private:
    QPointer<QWidget> m_control;
};

} // namespace KestControls
