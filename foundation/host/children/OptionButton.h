// SPDX-License-Identifier: MIT
// The host's option button. The option buttons that share a container form one group: selecting
// one (by a click or by setting Value True) clears the others. Click is raised whenever a button
// becomes selected.
#pragma once

#include "foundation/host/children/IntrinsicControl.h"
#include "foundation/host/contract/HostTypes.h"

#include <memory>

namespace KestControls {

class StdFont;

class KESTCONTROLS_EXPORT OptionButton : public IntrinsicControl {
    Q_OBJECT
    Q_PROPERTY(bool Value READ Value WRITE Value STORED false)
    Q_PROPERTY(QString Caption READ Caption WRITE Caption)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(uint32_t ForeColor READ ForeColor WRITE ForeColor)

public:
    explicit OptionButton(QWidget* parent = nullptr);
    ~OptionButton() override;

    bool Value() const;
    void Value(bool value);
    QString Caption() const;
    void Caption(const QString& caption);
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    OLE_COLOR ForeColor() const;
    void ForeColor(OLE_COLOR color);
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
