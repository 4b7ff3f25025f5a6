// SPDX-License-Identifier: MIT
// The common base of the host's child controls that have a window (picture box, and the label,
// text box, button and the like that follow the same pattern): name, place and size in twips,
// visibility, tool tip, tag and the index within a control array. Setting the place raises the
// child's own resize handling at once, shown or hidden.
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

namespace KestControls {

class KESTCONTROLS_EXPORT IntrinsicControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(float Left READ Left WRITE Left)
    Q_PROPERTY(float Top READ Top WRITE Top)
    Q_PROPERTY(float Width READ Width WRITE Width)
    Q_PROPERTY(float Height READ Height WRITE Height)
    Q_PROPERTY(bool Visible READ Visible WRITE Visible)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE ToolTipText)
    Q_PROPERTY(QString Tag READ Tag WRITE Tag)

public:
    ~IntrinsicControl() override;

    QString Name() const { return objectName(); }
    // Twips, in the container's coordinates.
    float Left() const;
    void Left(float twips);
    float Top() const;
    void Top(float twips);
    float Width() const;
    void Width(float twips);
    float Height() const;
    void Height(float twips);
    // What is left out stays; a negative size raises 380.
    void Move(float left, std::optional<float> top = {}, std::optional<float> width = {},
        std::optional<float> height = {});
    // The child's own visibility (true while its container is hidden, unless set false).
    bool Visible() const;
    void Visible(bool visible);
    bool Enabled() const;
    void Enabled(bool enabled);
    QString ToolTipText() const;
    void ToolTipText(const QString& text);
    QString Tag() const;
    void Tag(const QString& tag);
    // The index within a control array, -1 when the child is not an element of one.
    int16_t Index() const;
    void setIndex(int16_t index);

protected:
    explicit IntrinsicControl(QWidget* parent = nullptr);
    // For a child whose focus is taken by a widget inside it (a push button, an edit): the child
    // passes the focus on to it and takes the focus as it does, so that it is one Tab stop, and
    // a tab order set between children moves each together with the widget inside it.
    void takeFocusThrough(QWidget* inner);

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
