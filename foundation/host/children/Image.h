// SPDX-License-Identifier: MIT
// The host's image control: shows a picture at its top left, or stretched over its whole area.
// Without Stretch it takes the picture's size, as the host's image does.
#pragma once

#include "foundation/host/children/IntrinsicControl.h"

#include <memory>

namespace KestControls {

class StdPicture;

class KESTCONTROLS_EXPORT Image : public IntrinsicControl {
    Q_OBJECT
    Q_PROPERTY(bool Stretch READ Stretch WRITE Stretch)

public:
    explicit Image(QWidget* parent = nullptr);
    ~Image() override;

    std::shared_ptr<StdPicture> Picture() const;
    void Picture(const std::shared_ptr<StdPicture>& picture);
    bool Stretch() const;
    void Stretch(bool stretch);

signals:
    void Click();
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
