// SPDX-License-Identifier: MIT
#include "dialogs/inputbox/InputBoxIcons_p.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace KestControls::InputBoxIcons {

namespace {

// Centres the icon's pixmap on a transparent square. A null result tells Picture that there is
// nothing to show and that the fallback is needed.
QImage fromIcon(const QIcon& icon)
{
    if (icon.isNull())
        return {};
    // Device-pixel ratio 1: the list's pictures are 32 by 32 pixels on every screen.
    QImage image = icon.pixmap(QSize(Size, Size), 1.0).toImage();
    // An icon that is not null can still have no pixmap to give.
    if (image.isNull())
        return {};
    // QIcon may hand back less than the size asked for. Scaling keeps the proportions: 24 by 16
    // becomes 32 by 21, which is then drawn 5 pixels from the top, (32 - 21) / 2.
    if (image.size() != QSize(Size, Size))
        image = image.scaled(Size, Size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // With another ratio the painter would draw the image at a different size, and the centring,
    // counted in pixels, would be off.
    image.setDevicePixelRatio(1.0);
    QImage square(Size, Size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; the margins around a narrower picture need this fill.
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawImage((Size - image.width()) / 2, (Size - image.height()) / 2, image);
    return square;
}

// The canvas for the drawings: whatever a draw function leaves unpainted stays transparent.
QImage blank()
{
    QImage image(Size, Size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

void drawKey(QPainter& p)
{
    const QColor gold(0xD4, 0xA0, 0x17);
    const QColor rim(0x7A, 0x5A, 0x06);
    p.setPen(rim);
    p.setBrush(gold);
    p.drawEllipse(QRect(3, 3, 13, 13)); // the bow
    p.setBrush(Qt::white);
    // The hole in the bow is painted white, not cut out, so it stays white on any background.
    p.drawEllipse(QRect(7, 7, 4, 4));
    p.setBrush(gold);
    // The shaft runs diagonally to the lower right, with two teeth.
    QPainterPath shaft;
    // A strip between two parallel diagonals, starting at the bow's lower right edge.
    shaft.moveTo(13, 15);
    shaft.lineTo(15, 13);
    shaft.lineTo(29, 27);
    shaft.lineTo(27, 29);
    shaft.closeSubpath();
    p.drawPath(shaft);
    p.drawRect(QRect(21, 24, 3, 4));
    p.drawRect(QRect(25, 28, 2, 2));
}

void drawWindow(QPainter& p)
{
    p.setPen(QColor(0x33, 0x33, 0x33));
    p.setBrush(Qt::white);
    p.drawRect(QRect(2, 5, 27, 22));
    // The outline above covers columns 2 to 29, as a pen adds one pixel to the rectangle's width.
    // The bar fills columns 3 to 28 and so leaves the frame visible.
    p.fillRect(QRect(3, 6, 26, 5), QColor(0x1E, 0x5A, 0xC8)); // title bar
    p.fillRect(QRect(24, 7, 3, 3), QColor(0xE0, 0x40, 0x30)); // close box
    p.fillRect(QRect(5, 14, 12, 2), QColor(0xB0, 0xB0, 0xB0));
    p.fillRect(QRect(5, 18, 20, 2), QColor(0xB0, 0xB0, 0xB0));
    p.fillRect(QRect(5, 22, 16, 2), QColor(0xB0, 0xB0, 0xB0));
}

void drawGlobe(QPainter& p)
{
    const QRect disc(2, 2, 27, 27);
    p.setPen(QColor(0x10, 0x40, 0x90));
    p.setBrush(QColor(0x3A, 0x8E, 0xE6));
    p.drawEllipse(disc);
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(0xE8, 0xF2, 0xFF));
    p.drawEllipse(QRect(9, 2, 13, 27)); // a meridian
    p.drawLine(16, 3, 16, 28);
    p.drawLine(3, 15, 28, 15); // the equator
    // The parallels are shorter than the equator to stay inside the disc: at y 8 the disc spans
    // about x 4.3 to 26.7, and the line runs from 6 to 25.
    p.drawLine(6, 8, 25, 8);
    p.drawLine(6, 22, 25, 22);
}

void drawUser(QPainter& p)
{
    p.setPen(QColor(0x30, 0x30, 0x50));
    p.setBrush(QColor(0x5C, 0x7C, 0xB8));
    QPainterPath shoulders;
    shoulders.moveTo(4, 30);
    // The control points at y 19 pull the curve up to only 21.75 (a quarter of 30 plus three
    // quarters of 19), so the shoulders stay below the head, which ends at y 16.
    shoulders.cubicTo(4, 19, 27, 19, 27, 30);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.setBrush(QColor(0xF2, 0xC8, 0x9C));
    p.drawEllipse(QRect(9, 2, 13, 14)); // the head
}

void drawHelp(QPainter& p)
{
    p.setPen(QColor(0x10, 0x40, 0x90));
    p.setBrush(QColor(0x2A, 0x6E, 0xD6));
    p.drawEllipse(QRect(2, 2, 27, 27));
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the mark in proportion to the disc whatever the screen's resolution;
    // a point size would vary with it.
    font.setPixelSize(20);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("?"));
}

// The four message-box pictures, for a style that has none.
void drawSign(QPainter& p, KestInputBoxIcon icon)
{
    QColor fill;
    QString mark;
    switch (icon) {
    case KestInputBoxIcon::InformationIcon:
        fill = QColor(0x2A, 0x6E, 0xD6);
        mark = QStringLiteral("i");
        break;
    case KestInputBoxIcon::CriticalIcon:
        fill = QColor(0xD0, 0x20, 0x20);
        mark = QStringLiteral("\u00D7");
        break;
    case KestInputBoxIcon::ExclamationIcon:
        fill = QColor(0xF0, 0xC0, 0x20);
        mark = QStringLiteral("!");
        break;
    // Drawn sends only the question icon here, since the other values in its range have cases of
    // their own.
    default:
        fill = QColor(0x2A, 0x6E, 0xD6);
        mark = QStringLiteral("?");
        break;
    }
    p.setPen(fill.darker(150));
    p.setBrush(fill);
    if (icon == KestInputBoxIcon::ExclamationIcon) {
        p.drawPolygon(QPolygon({ QPoint(15, 2), QPoint(29, 28), QPoint(2, 28) }));
    } else if (icon == KestInputBoxIcon::QuestionIcon) {
        // A speech balloon, so that it differs from the help picture.
        QPainterPath balloon;
        balloon.addRoundedRect(QRectF(2, 2, 27, 22), 6, 6);
        balloon.moveTo(8, 23);
        balloon.lineTo(6, 30);
        balloon.lineTo(14, 23);
        // The tail starts at y 23, one pixel inside the body, which ends at 24; simplified()
        // merges the two into a path without intersecting edges.
        p.drawPath(balloon.simplified());
    } else {
        p.drawEllipse(QRect(2, 2, 27, 27));
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(icon == KestInputBoxIcon::ExclamationIcon ? 16 : 20);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(icon == KestInputBoxIcon::ExclamationIcon ? Qt::black : Qt::white);
    // The mark is centred in a box 24 pixels high, so its middle lies at top + 12: at 20 in the
    // triangle, which is too narrow higher up, at 12 in the balloon's body and at 14 in the disc.
    const int top = icon == KestInputBoxIcon::ExclamationIcon ? 8
        : icon == KestInputBoxIcon::QuestionIcon              ? 0
                                                              : 2;
    p.drawText(QRect(2, top, 28, 24), Qt::AlignCenter, mark);
}

} // namespace

QImage drawn(KestInputBoxIcon icon)
{
    const int value = int(icon);
    if (value < 1 || value > 9)
        return {};
    QImage image = blank();
    QPainter painter(&image);
    switch (icon) {
    case KestInputBoxIcon::PasswordIcon:
        drawKey(painter);
        break;
    case KestInputBoxIcon::WindowsIcon:
        drawWindow(painter);
        break;
    case KestInputBoxIcon::GlobeIcon:
        drawGlobe(painter);
        break;
    case KestInputBoxIcon::UserIcon:
        drawUser(painter);
        break;
    case KestInputBoxIcon::HelpIcon:
        drawHelp(painter);
        break;
    default:
        drawSign(painter, icon);
        break;
    }
    return image;
}

QImage picture(KestInputBoxIcon icon)
{
    QImage image;
    const QStyle* style = QApplication::style();
    switch (icon) {
    case KestInputBoxIcon::InformationIcon:
        image = fromIcon(style->standardIcon(QStyle::SP_MessageBoxInformation));
        break;
    case KestInputBoxIcon::CriticalIcon:
        image = fromIcon(style->standardIcon(QStyle::SP_MessageBoxCritical));
        break;
    case KestInputBoxIcon::ExclamationIcon:
        image = fromIcon(style->standardIcon(QStyle::SP_MessageBoxWarning));
        break;
    case KestInputBoxIcon::QuestionIcon:
        image = fromIcon(style->standardIcon(QStyle::SP_MessageBoxQuestion));
        break;
    case KestInputBoxIcon::PasswordIcon:
        image = fromIcon(QIcon::fromTheme(QStringLiteral("dialog-password")));
        break;
    case KestInputBoxIcon::WindowsIcon:
        image = fromIcon(QIcon::fromTheme(QStringLiteral("preferences-system-windows")));
        break;
    case KestInputBoxIcon::GlobeIcon:
        image = fromIcon(QIcon::fromTheme(QStringLiteral("applications-internet")));
        break;
    case KestInputBoxIcon::UserIcon:
        image = fromIcon(QIcon::fromTheme(QStringLiteral("user-identity")));
        break;
    case KestInputBoxIcon::HelpIcon:
        image = fromIcon(QIcon::fromTheme(QStringLiteral("help-browser")));
        break;
    }
    return image.isNull() ? drawn(icon) : image;
}

} // namespace KestControls::InputBoxIcons
