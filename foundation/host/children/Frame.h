// SPDX-License-Identifier: MIT
// The host's frame: an etched border with a caption in its top edge, and a container: children
// placed in it (positions in twips within the frame) move and hide with it, and option buttons
// inside it form a group of their own.
#pragma once

#include "foundation/host/children/IntrinsicControl.h"
#include "foundation/host/contract/HostTypes.h"

#include <memory>

namespace KestControls {

class StdFont;

class KESTCONTROLS_EXPORT Frame : public IntrinsicControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE Caption)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(uint32_t ForeColor READ ForeColor WRITE ForeColor)

public:
    explicit Frame(QWidget* parent = nullptr);
    ~Frame() override;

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
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
