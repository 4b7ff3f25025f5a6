// SPDX-License-Identifier: MIT
#include "foundation/language/LanguagePage.h"

#include "foundation/host/children/ControlArray.h"
#include "foundation/host/children/Frame.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/OptionButton.h"
#include "foundation/host/children/PictureBox.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdPicture.h"

#include <QImage>
#include <QPainter>
#include <QScopedValueRollback>
#include <QVariant>

namespace KestControls {

namespace {

// Indexed by language number together with kNames, so both need LanguageCount entries in the same
// order. The places are in the units Move takes; Screen::pixelsX and pixelsY convert them to
// pixels.
constexpr float kTops[] = { 1500, 1950, 2430, 2910, 3360, 3840 };
constexpr const char* kNames[] = { "US English", "UK English", "French", "German", "Italian", "Spanish" };
constexpr float kFlagLeft = 600, kFlagWidth = 540, kFlagHeight = 300, kOptionLeft = 1320;

// Fills the area with equal bands, side by side when vertical and stacked otherwise. Each band's
// extent is the difference of two rounded edges, so the bands meet without gaps: three colours
// over 10 pixels have edges 0, 3, 6 and 10, giving widths 3, 3 and 4.
void stripes(QPainter& painter, const QSize& size, std::initializer_list<QColor> colors, bool vertical)
{
    const int count = int(colors.size());
    int i = 0;
    for (const QColor& color : colors) {
        if (vertical)
            painter.fillRect(QRect(size.width() * i / count, 0,
                                 size.width() * (i + 1) / count - size.width() * i / count, size.height()),
                color);
        else
            painter.fillRect(QRect(0, size.height() * i / count, size.width(),
                                 size.height() * (i + 1) / count - size.height() * i / count),
                color);
        ++i;
    }
}

// The six flags, drawn to the picture boxes' size.
QImage flag(int language, const QSize& size)
{
    // The image has no alpha channel, and the white fill supplies whatever the cases below leave
    // unpainted.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QColor red(0xB2, 0x22, 0x34), navy(0x3C, 0x3B, 0x6E);
    switch (language) {
    case 0: { // thirteen stripes, a blue canton
        // Paints only the even stripes, seven of the thirteen; the odd ones are the white fill
        // showing through. At height 20, stripe 2 runs from row 3 up to row 4.
        for (int s = 0; s < 13; s += 2)
            painter.fillRect(QRect(0, size.height() * s / 13, size.width(),
                                 size.height() * (s + 1) / 13 - size.height() * s / 13),
                red);
        // Seven thirteenths of the height ends the canton on a stripe edge, because both round the
        // same way: at height 20 each gives 10.
        const QRect canton(0, 0, size.width() * 2 / 5, size.height() * 7 / 13);
        painter.fillRect(canton, navy);
        // Sets white dots on every second row and column, shifting alternate dotted rows by one
        // pixel: row 1 starts at column 1, row 3 at column 2. QRect's bottom() and right() are the
        // last pixels inside, so the strict comparisons keep the dots off those edges.
        for (int y = canton.top() + 1; y < canton.bottom(); y += 2)
            for (int x = canton.left() + 1 + (y / 2) % 2; x < canton.right(); x += 2)
                image.setPixel(x, y, qRgb(255, 255, 255));
        break;
    }
    case 1: { // blue field, white and red saltires and crosses
        const QColor blue(0x01, 0x21, 0x69), crossRed(0xC8, 0x10, 0x2E);
        // The painting order matters from here on: field, diagonals, white cross, then red cross,
        // each covering part of what lies below.
        painter.fillRect(image.rect(), blue);
        painter.setPen(QPen(Qt::white, std::max(size.height() / 5, 2)));
        painter.drawLine(0, 0, size.width(), size.height());
        painter.drawLine(0, size.height(), size.width(), 0);
        painter.setPen(QPen(crossRed, 1));
        painter.drawLine(0, 0, size.width(), size.height());
        painter.drawLine(0, size.height(), size.width(), 0);
        // The red bar is narrower than the white one, which leaves a white edge on both sides: at
        // height 20 they are 4 and 6 pixels, so one pixel shows on each side. The minimums keep
        // both bars visible on a tiny flag.
        const int white = std::max(size.height() / 3, 3), redBar = std::max(size.height() / 5, 2);
        painter.fillRect(QRect(0, (size.height() - white) / 2, size.width(), white), Qt::white);
        painter.fillRect(QRect((size.width() - white) / 2, 0, white, size.height()), Qt::white);
        painter.fillRect(QRect(0, (size.height() - redBar) / 2, size.width(), redBar), crossRed);
        painter.fillRect(QRect((size.width() - redBar) / 2, 0, redBar, size.height()), crossRed);
        break;
    }
    case 2:
        stripes(painter, size, { QColor(0x00, 0x23, 0x95), Qt::white, QColor(0xED, 0x29, 0x39) }, true);
        break;
    case 3:
        stripes(painter, size, { Qt::black, QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00) }, false);
        break;
    case 4:
        stripes(painter, size, { QColor(0x00, 0x92, 0x46), Qt::white, QColor(0xCE, 0x2B, 0x37) }, true);
        break;
    // Listing the yellow twice makes the middle band double height: at height 20 the bands are 5,
    // 10 and 5 rows.
    default:
        stripes(painter, size,
            { QColor(0xAA, 0x15, 0x1B), QColor(0xF1, 0xBF, 0x00), QColor(0xF1, 0xBF, 0x00),
                QColor(0xAA, 0x15, 0x1B) },
            false);
        break;
    }
    return image;
}

} // namespace

// Builds the page's controls and holds them together with the flag that tells the page's own
// option changes from the user's.
class LanguagePage::Private {
public:
    explicit Private(LanguagePage* page)
        : fra(new Frame(page))
        , lbl(new Label(fra))
        , opt(fra, QStringLiteral("optLanguage"))
        , pic(fra, QStringLiteral("picFlag"))
    {
        fra->setObjectName(QStringLiteral("fraGeneral"));
        fra->setIndex(3);
        fra->Caption(QStringLiteral("Language"));
        // The frame stands at the page's origin, so places within it are places on the page.
        fra->Move(0, 0, 4200, 4500);
        lbl->setObjectName(QStringLiteral("lblLanguage"));
        lbl->setIndex(3);
        lbl->Caption(QStringLiteral("Select Language:"));
        lbl->Move(360, 960, 3000, 285);

        // The flags are rendered at the picture boxes' size in pixels, worked out once for all
        // six.
        const QSize flagSize(Screen::pixelsX(kFlagWidth), Screen::pixelsY(kFlagHeight));
        for (int16_t i = 0; i < LanguageCount; ++i) {
            // Element 0 of a control array is there from the start; the others must be made with
            // Load before they are used. The picture boxes below follow the same pattern.
            OptionButton& option = i == 0 ? opt(0) : opt.Load(i);
            option.Caption(QLatin1String(kNames[i]));
            option.Move(kOptionLeft, kTops[i], 2400, kFlagHeight);
            option.Visible(true);
            PictureBox& picture = i == 0 ? pic(0) : pic.Load(i);
            picture.BorderStyle(0);
            picture.Move(kFlagLeft, kTops[i], kFlagWidth, kFlagHeight);
            picture.Picture(StdPicture::fromImage(flag(i, flagSize)));
            picture.Visible(true);
        }
    }

    // Declared first because members are initialised in declaration order and the label and both
    // arrays are built on the frame.
    Frame* fra;
    Label* lbl;
    ControlArray<OptionButton> opt;
    ControlArray<PictureBox> pic;
    // True while PropertyPage_SelectionChanged sets the options, so that the click handler doesn't
    // mark the page as changed.
    bool showingSelection = false;
};

LanguagePage::LanguagePage(QWidget* parent)
    : PropertyPage(parent)
    , d(std::make_unique<Private>(this))
{
    Caption(QStringLiteral("Language"));
    // Matches the frame's 4200 by 4500, so the page can't be made smaller than its contents.
    setMinimumSize(Screen::pixelsX(4200), Screen::pixelsY(4500));
    // One handler serves the whole array. Which option was clicked doesn't matter here, since
    // PropertyPage_ApplyChanges reads the chosen one later.
    d->opt.connect(&OptionButton::Click, this, [this](int16_t) {
        if (!d->showingSelection)
            Changed(true);
    });
}

// Defined here, where Private is complete; the unique_ptr could not delete it from the header's
// forward declaration.
LanguagePage::~LanguagePage() = default;

Frame& LanguagePage::fraGeneral()
{
    return *d->fra;
}
Label& LanguagePage::lblLanguage()
{
    return *d->lbl;
}
OptionButton& LanguagePage::optLanguage(int16_t index)
{
    return d->opt(index);
}
PictureBox& LanguagePage::picFlag(int16_t index)
{
    return d->pic(index);
}

// Loads the options from the first selected control. Without a selection they keep their last
// state.
void LanguagePage::PropertyPage_SelectionChanged()
{
    QObject* control = firstSelected();
    if (!control)
        return;
    // Compared whole: a value beyond 16 bits names no option, even if its low bits would.
    const int32_t language = control->property("Language").toInt();
    // Showing the control's value is no edit of the user's.
    const QScopedValueRollback showing(d->showingSelection, true);
    // A control without a Language property reads as 0 and so selects the first option. A value
    // outside 0 to 5 clears all six, so none is shown as chosen.
    if (language >= 0 && language < LanguageCount) {
        d->opt(int16_t(language)).Value(true);
    } else {
        for (int16_t i = 0; i < LanguageCount; ++i)
            d->opt(i).Value(false);
    }
}

// Writes to the first selected control only, the same one the page was loaded from.
void LanguagePage::PropertyPage_ApplyChanges()
{
    QObject* control = firstSelected();
    if (!control)
        return;
    // With no option chosen nothing is written, so a control whose value was out of range keeps it
    // until the user picks a language.
    for (int16_t i = 0; i < LanguageCount; ++i) {
        if (d->opt(i).Value()) {
            control->setProperty("Language", QVariant(int(i)));
            return;
        }
    }
}

} // namespace KestControls
