// SPDX-License-Identifier: MIT
// The host's image list: pictures of one size, addressed by key or 1-based index. It is a
// child without a window, like the timer.
#pragma once

#include "foundation/commoncontrols/ListImages.h"

#include <QImage>
#include <QObject>

namespace KestControls {

class KESTCONTROLS_EXPORT ImageList final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int16_t ImageWidth READ ImageWidth WRITE ImageWidth)
    Q_PROPERTY(int16_t ImageHeight READ ImageHeight WRITE ImageHeight)

public:
    // Setting the size while the list holds images.
    static constexpr int32_t SizeReadOnly = 35611;

    explicit ImageList(QObject* parent = nullptr);
    ~ImageList() override;

    QString Name() const { return objectName(); }
    // Pixels. 0 until set or until the first image is added, which then gives its own size.
    // Setting while the list holds images raises 35611; a negative size raises 380.
    int16_t ImageWidth() const;
    void ImageWidth(int16_t pixels);
    int16_t ImageHeight() const;
    void ImageHeight(int16_t pixels);

    KestControls::ListImages& ListImages();
    const KestControls::ListImages& ListImages() const;

    // The image at `index` (1-based) at the list's size, for drawing: 35600 outside the list.
    QImage Image(int32_t index) const;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
