// SPDX-License-Identifier: MIT
// The caption, colours and font that the host's drawn children (label, frame, option button,
// check box) hold alike, and the colours they paint with. Each child keeps its own members
// (`Caption`, `BackColor`, ...) and hands them to this one holder.
#pragma once

#include "foundation/host/children/FollowedFont_p.h"
#include "foundation/host/contract/HostTypes.h"

#include <QColor>
#include <QString>
#include <functional>
#include <memory>

class QPalette;
class QWidget;

namespace KestControls {

class StdFont;

class ChildAppearance {
public:
    // Starts on a font object made from `child`'s own font. `textChanged` runs after the caption
    // or the font changed (a repaint, or a re-measure first); a new colour repaints the child.
    void attach(QWidget* child, std::function<void()> textChanged);

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);
    OLE_COLOR backColor() const { return m_backColor; }
    void setBackColor(OLE_COLOR color);
    OLE_COLOR foreColor() const { return m_foreColor; }
    void setForeColor(OLE_COLOR color);
    const std::shared_ptr<StdFont>& font() const { return m_font.get(); }
    // A null font raises 380 and changes nothing.
    void setFont(const std::shared_ptr<StdFont>& font);

    // What the colours paint: a colour that cannot be translated paints black, as a child takes
    // any value it is given.
    QColor paintedBackColor() const;
    QColor paintedForeColor() const;
    // The fore colour for the text roles a style draws a caption with.
    void applyForeColor(QPalette& palette) const;

private:
    QWidget* m_child = nullptr;
    std::function<void()> m_textChanged;
    QString m_caption;
    OLE_COLOR m_backColor = 0x8000000F; // button face
    OLE_COLOR m_foreColor = 0x80000012; // button text
    FollowedFont m_font;
};

} // namespace KestControls
