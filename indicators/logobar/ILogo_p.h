// SPDX-License-Identifier: MIT
// The painter behind LogoBar: fills a picture box with a vertical gradient in bands (the start
// colour at the bottom) and writes the caption upwards along its left edge.
#pragma once

#include "foundation/host/contract/HostTypes.h"

#include <QString>
#include <cstdint>

namespace KestControls {

class PictureBox;

class ILogo {
public:
    ILogo();

    QString Caption() const { return m_caption; }
    void Caption(const QString& caption) { m_caption = caption; }
    // Setting a new colour repaints when a picture box is set; the same colour changes nothing.
    OLE_COLOR StartColor() const { return m_startColor; }
    void StartColor(OLE_COLOR color);
    OLE_COLOR EndColor() const { return m_endColor; }
    void EndColor(OLE_COLOR color);
    void DrawingObject(PictureBox* box) { m_box = box; }

    // Takes `box` when given and `caption` when not empty, then paints.
    void ShowLogoBar(PictureBox* box = nullptr, const QString& caption = {});

private:
    struct Rgb {
        int16_t red = 0;
        int16_t green = 0;
        int16_t blue = 0;
    };
    static Rgb componentsOf(OLE_COLOR color);
    void paint();

    QString m_caption;
    OLE_COLOR m_startColor = 0;
    OLE_COLOR m_endColor;
    Rgb m_start;
    Rgb m_end;
    PictureBox* m_box = nullptr;
};

} // namespace KestControls
