// SPDX-License-Identifier: MIT
// The host's check box: a caption beside a box that is unticked (0), ticked (1) or greyed (2).
// A click by the mouse or the space bar ticks an unticked or greyed box and unticks a ticked
// one. Click is raised whenever Value changes, whether the user or code changed it; KeyUp
// follows the release of a key while the box has the focus.
#pragma once

#include "foundation/host/children/IntrinsicControl.h"
#include "foundation/host/contract/HostTypes.h"

#include <memory>

namespace KestControls {

class StdFont;

class KESTCONTROLS_EXPORT CheckBox : public IntrinsicControl {
    Q_OBJECT
    Q_PROPERTY(int16_t Value READ Value WRITE Value)
    Q_PROPERTY(QString Caption READ Caption WRITE Caption)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(uint32_t ForeColor READ ForeColor WRITE ForeColor)

public:
    static constexpr int16_t vbUnchecked = 0, vbChecked = 1, vbGrayed = 2;

    explicit CheckBox(QWidget* parent = nullptr);
    ~CheckBox() override;

    // 0, 1 or 2; anything else raises 380.
    int16_t Value() const;
    void Value(int16_t value);
    QString Caption() const;
    void Caption(const QString& caption);
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    OLE_COLOR ForeColor() const;
    void ForeColor(OLE_COLOR color);
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);

    void SetFocus();

signals:
    void Click();
    void KeyUp(int16_t& KeyCode, int16_t Shift);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void toggle();

    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
