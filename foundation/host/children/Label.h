// SPDX-License-Identifier: MIT
// The host's label: a caption drawn in the container, with an opaque or transparent back, an
// alignment, word wrap and auto-size. Clicks, double clicks and the mouse's presses, moves and
// releases (in twips from its corner) are its events; a double click follows the click of its
// first press, as the host delivers them.
#pragma once

#include "foundation/host/children/IntrinsicControl.h"
#include "foundation/host/contract/HostTypes.h"

#include <memory>

namespace KestControls {

class StdFont;

class KESTCONTROLS_EXPORT Label : public IntrinsicControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE Caption)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE AutoSize)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE WordWrap)
    Q_PROPERTY(int16_t BackStyle READ BackStyle WRITE BackStyle)
    Q_PROPERTY(int16_t Alignment READ Alignment WRITE Alignment)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(uint32_t ForeColor READ ForeColor WRITE ForeColor)
    Q_PROPERTY(int16_t MousePointer READ MousePointer WRITE MousePointer)

public:
    static constexpr int16_t Transparent = 0, Opaque = 1;
    static constexpr int16_t LeftJustify = 0, RightJustify = 1, Center = 2;

    explicit Label(QWidget* parent = nullptr);
    ~Label() override;

    QString Caption() const;
    void Caption(const QString& caption);
    // With AutoSize the label takes its caption's size (the width kept when WordWrap is on).
    bool AutoSize() const;
    void AutoSize(bool autoSize);
    bool WordWrap() const;
    void WordWrap(bool wordWrap);
    // 0 transparent, 1 opaque (the default).
    int16_t BackStyle() const;
    void BackStyle(int16_t style);
    // 0 left, 1 right, 2 centre; anything else raises 380.
    int16_t Alignment() const;
    void Alignment(int16_t alignment);
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    OLE_COLOR ForeColor() const;
    void ForeColor(OLE_COLOR color);
    // Changes to the font object show at once.
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);
    int16_t MousePointer() const;
    void MousePointer(int16_t pointer);

    // For a label that acts as a step button: the press that arrives as a double click is a
    // press like any other, so every quick click raises Click and none raises DblClick.
    void setEveryClickCounts(bool everyClickCounts);

signals:
    void Click();
    void DblClick();
    void MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void MouseUp(int16_t Button, int16_t Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
