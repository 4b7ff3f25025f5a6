// SPDX-License-Identifier: MIT
#include "input/datepicker/DatePicker.h"

#include "foundation/core/KestError.h"
#include "foundation/format/DateFormat.h"
#include "foundation/format/Format.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/ComboBox.h"
#include "foundation/host/children/ControlArray.h"
#include "foundation/host/children/Image.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/Line.h"
#include "foundation/host/children/PictureBox.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/language/UIMod.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace KestControls {

namespace {

// Shows one month as a calendar in which a day can be browsed to, highlighted and picked. Step
// buttons, the year list, the Today controls and the keyboard's movement keys end in moveTo(),
// which stores the target as short-date text. redraw() parses that text, fills the day cells and
// calls highlight(), which updates the date line, the year list and the focus mark and raises
// Click. Browsing moves only the shown date and leaves DateSelected alone until pick() runs. The
// cells must be loaded and the year list filled, as start() does, before the first redraw().
constexpr OLE_COLOR kBlack = 0x000000;
constexpr OLE_COLOR kSundayGreen = 0x008000;
// OLE colours keep red in the low byte and blue in the third, so 0x800000 is a dark blue and
// 0x008000 a dark green.
constexpr OLE_COLOR kWeekdayBlue = 0x800000;
constexpr OLE_COLOR kHighlightBack = 0x80000014; // 3-D highlight
constexpr OLE_COLOR kHighlightText = 0x80000017; // tool-tip text
// The year list holds exactly this range, so the index of an entry is the year minus 1900: 2024 is
// entry 124.
constexpr int kFirstYear = 1900, kLastYear = 2100;
constexpr float kStepPoints = 9.75f, kHeadingPoints = 8.25f; // the sizes they are designed in
constexpr int16_t kEscapeKey = 27;
// The keys the calendar answers, in the host's virtual-key codes and shift states.
constexpr int16_t kEnterKey = 13, kPageUpKey = 33, kPageDownKey = 34, kEndKey = 35, kHomeKey = 36,
                  kLeftKey = 37, kUpKey = 38, kRightKey = 39, kDownKey = 40;
// Bits of the shift state, tested with & so that a Shift key held at the same time does not
// matter.
constexpr int16_t kCtrlMask = 2, kAltMask = 4;

// Returns no date for blank text, for text that does not parse in the default locale and for a
// result without a valid date. start() and redraw() then fall back to today, while shortDateOf()
// hands the text back trimmed.
std::optional<QDate> dateFrom(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const auto parsed = FormatDetail::parseDateTime(trimmed, QLocale());
    if (!parsed || !parsed->date.isValid())
        return std::nullopt;
    return parsed->date;
}

// The text form in which moveTo() and dateOf() express a date. redraw() reads currentDate back
// through dateFrom(), so what is written here must parse to the same day again.
QString shortDate(const QDate& date)
{
    return Formatter::Format(QVariant(date), QStringLiteral("Short Date"));
}

// One source for the current day, shared by start(), redraw() and the Today controls.
QDate today()
{
    return Scheduler::instance().today();
}

std::shared_ptr<StdFont> fontOf(const QFont& base, float points, bool bold)
{
    auto font = StdFont::fromQFont(base);
    font->Size(points);
    font->Bold(bold);
    return font;
}

// The picture beside "Today": a small calendar leaf on a transparent ground, as large as the
// picture's control and drawn inside `cell` only (the corner that the caption and the date line
// leave free), so none of it lies under them.
std::shared_ptr<StdPicture> todayPicture(const QSize& size, const QRect& cell)
{
    // Drawn at a fixed 16 x 16 and scaled afterwards, so the positions below stay whole numbers.
    QImage leaf(16, 16, QImage::Format_ARGB32);
    leaf.fill(Qt::transparent);
    QPainter painter(&leaf);
    painter.fillRect(QRect(0, 1, 16, 15), Qt::black);
    painter.fillRect(QRect(1, 2, 14, 13), Qt::white);
    painter.fillRect(QRect(1, 2, 14, 3), QColor(0x80, 0, 0));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            painter.fillRect(QRect(3 + 3 * column, 7 + 3 * row, 2, 1), QColor(0x40, 0x40, 0x40));
    // Column 2, row 1 of the dots starts at 3 + 3 * 2 = 9 and 7 + 3 * 1 = 10, so this red dot
    // covers a grey one and has to be painted after the loop.
    painter.fillRect(QRect(9, 10, 2, 1), QColor(0xC0, 0, 0));
    // The painter has to finish before the leaf is read as a source below.
    painter.end();

    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The leaf is never enlarged past 16 pixels and keeps at least 1 when the cell has no room. A
    // cell of 20 x 18 gives a side of 16, placed at 2, 1.
    const int side = std::max(1, std::min({ leaf.width(), cell.width(), cell.height() }));
    const QRect target(
        cell.left() + (cell.width() - side) / 2, cell.top() + (cell.height() - side) / 2, side, side);
    // The temporary painter ends with this statement, so the image is complete when the picture is
    // made from it.
    QPainter(&image).drawImage(target, leaf);
    return StdPicture::fromImage(image, StdPicture::PictureType::Icon);
}

// Where a caption's ink lies when `label` draws it in `font`, as a left and an end column in
// its container's pixels: the label's alignment places the text, the glyphs' extent does the
// rest. Rounded outwards.
std::pair<int, int> inkSpan(const Label& label, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const QString text = label.Caption();
    const qreal advance = metrics.horizontalAdvance(text);
    const QRectF ink = metrics.tightBoundingRect(text);
    const QRect place = label.geometry();
    qreal origin = place.left();
    if (label.Alignment() == Label::Center)
        origin += (place.width() - advance) / 2;
    else if (label.Alignment() == Label::RightJustify)
        origin += place.width() - advance;
    // A label at 10, 30 wide, with centred text of advance 20 has its origin at 15. Ink that
    // starts 1.2 into the text and is 17.5 wide runs from 16.2 to 33.7, returned as 16 and 34.
    return { int(std::floor(origin + ink.left())), int(std::ceil(origin + ink.left() + ink.width())) };
}

// The free pixels that keep two captions (or a caption and the border) apart: a space's width,
// in whole pixels.
int spaceOf(const QFont& font)
{
    return std::max(2, int(QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '))));
}

// Whether the captions of `labels` (left to right), drawn at `points`, each show whole inside
// their label (a centred one with a pixel to spare at either side), a space's width apart from
// each other and from the frame's edges.
bool captionsFit(const std::vector<Label*>& labels, float points, int frameWidth)
{
    // Starting at 0 treats the frame's left edge as the end of a previous caption, so the first
    // label needs a gap too.
    int previousEnd = 0;
    int gap = 0;
    for (const Label* label : labels) {
        if (label->Caption().isEmpty())
            continue;
        // A size is tried on a copy of the font, so the label itself stays as it is.
        QFont font = label->Font()->toQFont();
        font.setPointSizeF(points);
        gap = spaceOf(font);
        const auto [left, end] = inkSpan(*label, font);
        const QRect place = label->geometry();
        const int spare = label->Alignment() == Label::Center ? 1 : 0;
        if (left < place.left() + spare || end > place.left() + place.width() - spare
            || left - previousEnd < gap)
            return false;
        previousEnd = end;
    }
    // gap still holds the space width of the last caption. With only empty captions it is 0 and
    // the row counts as fitting.
    return frameWidth - previousEnd >= gap;
}

// One size for a row of captions: the largest, from `largest` down by quarter points, at which
// they fit (see captionsFit); the smallest tried when none does.
void fitCaptions(const std::vector<Label*>& labels, float largest, int frameWidth)
{
    // Quarter points are exact in a float, so the steps reach 6 exactly: 15 steps from 9.75, nine
    // from 8.25. At 6 the loop ends without testing the fit.
    constexpr float kSmallest = 6.0f;
    float points = largest;
    while (points > kSmallest && !captionsFit(labels, points, frameWidth))
        points -= 0.25f;
    for (Label* label : labels)
        if (label->Font()->Size() != points)
            label->Font()->Size(points);
}

// The focus mark: a dotted frame drawn over the highlighted day while the calendar has the
// focus, alternate pixels in the day's text colour. It takes no clicks, so the day under it
// still receives them.
class FocusMark final : public QWidget {
public:
    explicit FocusMark(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    void setColor(OLE_COLOR color)
    {
        COLORREF rgb = 0;
        // A colour that cannot be translated becomes black. The translated value holds red in its
        // low byte, then green, then blue, hence the shifts.
        if (!gdi::OleTranslateColor(color, &rgb))
            rgb = 0;
        m_color = QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int right = width() - 1, bottom = height() - 1;
        // Steps of two leave the pixels between the dots unpainted, so the cell's highlight shows
        // through.
        for (int x = 0; x <= right; x += 2) {
            painter.fillRect(x, 0, 1, 1, m_color);
            painter.fillRect(x, bottom, 1, 1, m_color);
        }
        for (int y = 0; y <= bottom; y += 2) {
            painter.fillRect(0, y, 1, 1, m_color);
            painter.fillRect(right, y, 1, 1, m_color);
        }
    }

private:
    QColor m_color { Qt::black };
};

} // namespace

// Holds the child controls and the calendar's state. Three dates live side by side: dateSelected
// is the date the host reads as chosen, currentDate is the text from which redraw() decides what
// to show, and shownDay, shownMonth and shownYear are the date on screen. Navigation starts from
// the shown fields, so they have to form a real date.
class DatePicker::Private {
public:
    // Builds and places the children only; the day cells, the year entries and the first date
    // follow in start(). Nothing called from here may go through the control's d, which is set
    // only after this returns.
    explicit Private(DatePicker* control)
        : q(control)
        , fra(new PictureBox(control))
        , cmdPreviousMonth(new Label(fra))
        , cmdNextMonth(new Label(fra))
        , cboYear(new ComboBox(fra))
        , cmdPreviousYear(new Label(fra))
        , cmdNextYear(new Label(fra))
        , dow(fra, QStringLiteral("lblDOW"))
        , linHeading(new Line(fra))
        , pnlDay(fra, QStringLiteral("pnlDay"))
        , imgToday(new Image(fra))
        , cmdToday(new Label(fra))
        , lblDateDisplay(new Label(fra))
        , cmdOK(new Label(fra))
        , focusMark(new FocusMark(fra))
    {
        fra->setObjectName(QStringLiteral("fraDatePicker"));
        fra->BorderStyle(0);
        fra->Move(0, 0, FixedWidth, FixedHeight);

        const QFont base = control->font();
        const auto stepButton = [&](Label* label, const char* name, const char* caption, float left) {
            label->setObjectName(QLatin1String(name));
            label->Caption(QLatin1String(caption));
            label->Move(left, 30, 360, 315);
            // The designed size; fitCaptions() lowers it for all four buttons together when one
            // caption would not fit.
            label->Font(fontOf(base, kStepPoints, true));
            label->BackStyle(Label::Transparent);
            label->setCursor(Qt::PointingHandCursor);
            label->setEveryClickCounts(true); // quick clicks step once each
        };
        stepButton(cmdPreviousMonth, "cmdPreviousMonth", "<", 150);
        stepButton(cmdNextMonth, "cmdNextMonth", ">", 510);
        stepButton(cmdPreviousYear, "cmdPreviousYear", "<<", 2190);
        stepButton(cmdNextYear, "cmdNextYear", ">>", 2550);

        cboYear->setObjectName(QStringLiteral("cboYear"));
        cboYear->Move(840, 0, 1200, 315);
        cboYear->BackColor(0xC0FFFF);
        cboYear->ForeColor(0x800000);

        static constexpr float kDowLefts[] = { 75, 480, 885, 1290, 1755, 2100, 2460 };
        for (int16_t i = 0; i < 7; ++i) {
            Label& heading = i == 0 ? dow(0) : dow.Load(i);
            heading.Move(kDowLefts[i], 390, i == 3 ? 405 : 375, 285);
            heading.Font(fontOf(base, kHeadingPoints, true));
            heading.Alignment(Label::Center);
            heading.BackStyle(Label::Transparent);
            heading.ForeColor(i == 0 ? kSundayGreen : kWeekdayBlue);
            heading.Visible(true);
        }

        linHeading->setObjectName(QStringLiteral("linHeading"));
        linHeading->X1(45);
        linHeading->Y1(630);
        linHeading->X2(2895);
        linHeading->Y2(630);
        linHeading->BorderColor(0x808000);

        // Element 0 is the pattern for the day cells and never shows a day itself, since redraw()
        // places the first day in cell 1 or later.
        Label& model = pnlDay(0);
        model.Alignment(Label::Center);
        model.BackStyle(Label::Transparent);
        model.ForeColor(kBlack);
        model.setCursor(Qt::PointingHandCursor);
        model.Visible(false);

        imgToday->setObjectName(QStringLiteral("imgToday"));
        imgToday->Move(150, 2070, 480, 480);
        imgToday->Stretch(true);
        imgToday->setCursor(Qt::PointingHandCursor);

        cmdToday->setObjectName(QStringLiteral("cmdToday"));
        cmdToday->Move(480, 2070, 2250, 255);
        cmdToday->Font(fontOf(base, 8.25f, true));
        cmdToday->ForeColor(0x80000008);
        cmdToday->BackStyle(Label::Transparent);
        cmdToday->Caption(QStringLiteral("Today"));
        cmdToday->setCursor(Qt::PointingHandCursor);

        lblDateDisplay->setObjectName(QStringLiteral("lblDateDisplay"));
        lblDateDisplay->Move(0, 2370, 2955, 210);
        lblDateDisplay->Alignment(Label::Center);
        lblDateDisplay->ForeColor(0x000080);
        lblDateDisplay->Caption(QStringLiteral("Date"));

        // The picture keeps to the corner left of the caption and above the date line.
        const QRect image = imgToday->geometry();
        constexpr int kClearance = 2;
        const QRect cell(
            0, 0, cmdToday->x() - image.x() - kClearance, lblDateDisplay->y() - image.y() - kClearance);
        imgToday->Picture(todayPicture(image.size(), cell));

        cmdOK->setObjectName(QStringLiteral("cmdOK"));
        cmdOK->Caption(QStringLiteral("&OK"));
        cmdOK->Move(3090, 2280, 360, 255);

        wire();
    }

    void wire()
    {
        // q is the context object of these connections, so Qt removes them with the control. The
        // bodies receive Private as a parameter and need no captures.
        const auto on = [this](auto* sender, auto signal, auto body) {
            QObject::connect(sender, signal, q, [this, body] { body(*this); });
        };
        on(cmdPreviousMonth, &Label::Click, [](Private& p) { p.moveMonths(-1); });
        on(cmdNextMonth, &Label::Click, [](Private& p) { p.moveMonths(1); });
        on(cmdPreviousYear, &Label::Click, [](Private& p) { p.moveYears(-1); });
        on(cmdNextYear, &Label::Click, [](Private& p) { p.moveYears(1); });
        // The Today controls move the calendar there but do not pick the date.
        on(cmdToday, &Label::Click, [](Private& p) { p.moveTo(today()); });
        on(imgToday, &Image::Click, [](Private& p) { p.moveTo(today()); });
        on(cboYear, &ComboBox::Click, [](Private& p) { p.cboYear_Click(); });
        on(lblDateDisplay, &Label::DblClick, [](Private& p) { p.pick(); });
        on(cmdOK, &Label::Click, [](Private& p) { p.pick(); });
        QObject::connect(cboYear, &ComboBox::KeyDown, q, [this](int16_t& keyCode, int16_t) {
            if (keyCode != kEscapeKey)
                return;
            // Set before the signal, so a handler of Escape already reads CancelSelected as true.
            cancelSelected = true;
            emit q->Escape();
        });
        // A click highlights, a double click picks. pick() reads the shown day that highlight()
        // stored, so it has no use for the index.
        pnlDay.connect(&Label::Click, q, [this](int16_t index) { highlight(index); });
        pnlDay.connect(&Label::DblClick, q, [this](int16_t) { pick(); });
    }

    // Moving keeps the day where the target month has it; QDate takes the month's last day
    // otherwise (31 January + 1 month is the last day of February).
    QDate shownDate() const { return QDate(shownYear, shownMonth, shownDay); }

    // An invalid date is stored as an empty string, for which redraw() shows today.
    void moveTo(const QDate& date)
    {
        currentDate = date.isValid() ? shortDate(date) : QString();
        redraw();
    }
    // The shown day is replaced by each move: 31 March back one month is 28 February in a common
    // year, and forward again is 28 March.
    void moveMonths(int months) { moveTo(shownDate().addMonths(months)); }
    void moveYears(int years) { moveTo(shownDate().addYears(years)); }

    // The keyboard moves the highlighted day as the buttons move the month, through the same
    // redraw; Enter picks as a double click does. False for a key the calendar leaves alone.
    bool key(int16_t keyCode, int16_t shift)
    {
        if (shift & kAltMask)
            return false;
        const bool ctrl = shift & kCtrlMask;
        const QDate shown = shownDate();
        switch (keyCode) {
        case kPageUpKey:
            // With Ctrl a page is a year, without it a month.
            ctrl ? moveYears(-1) : moveMonths(-1);
            return true;
        case kPageDownKey:
            ctrl ? moveYears(1) : moveMonths(1);
            return true;
        default:
            break;
        }
        // Apart from the page keys, Ctrl combinations go back to the caller unhandled.
        if (ctrl)
            return false;
        switch (keyCode) {
        case kLeftKey:
            // Day steps cross month borders: left from 1 March leads to the last day of February,
            // and the redraw shows that month.
            moveTo(shown.addDays(-1));
            return true;
        case kRightKey:
            moveTo(shown.addDays(1));
            return true;
        case kUpKey:
            // A row holds seven days, so moving up or down keeps the weekday.
            moveTo(shown.addDays(-7));
            return true;
        case kDownKey:
            moveTo(shown.addDays(7));
            return true;
        case kHomeKey:
            moveTo(QDate(shown.year(), shown.month(), 1));
            return true;
        case kEndKey:
            moveTo(QDate(shown.year(), shown.month(), shown.daysInMonth()));
            return true;
        case kEnterKey:
            pick();
            return true;
        default:
            return false;
        }
    }

    // The mark follows the highlighted day and shows only while the calendar has the focus.
    void showFocusMark()
    {
        // At the start selectedCell is 0, the hidden pattern cell, so the visibility test keeps
        // the mark away until a day is highlighted.
        const bool shown = q->hasFocus() && pnlDay.exists(selectedCell) && pnlDay(selectedCell).Visible();
        if (shown) {
            Label& cell = pnlDay(selectedCell);
            // The mark and the cells share the parent fra, so the cell's geometry fits as it is.
            // raise() puts the mark above its siblings.
            focusMark->setGeometry(cell.geometry());
            focusMark->setColor(cell.ForeColor());
            focusMark->raise();
        }
        focusMark->setVisible(shown);
    }

    // Moves by the difference in years, which keeps month and day where they exist. With 29
    // February 2024 shown, choosing 2023 adds -1 year and lands on 28 February 2023.
    void cboYear_Click()
    {
        const int16_t index = cboYear->ListIndex();
        if (index < 0)
            return;
        const int chosen = cboYear->List(index).toInt();
        moveTo(shownDate().addYears(chosen - shownYear));
    }

    void start()
    {
        const auto selected = dateFrom(dateSelected);
        const QDate shown = selected ? *selected : today();
        shownDay = int16_t(shown.day());
        shownMonth = int16_t(shown.month());
        shownYear = int16_t(shown.year());
        // Puts the text into short-date form; a blank or unreadable date becomes today's.
        dateSelected = shortDate(shown);

        // Added in ascending order without gaps, because showDateDisplayed() computes an entry's
        // index from the year.
        for (int year = kFirstYear; year <= kLastYear; ++year)
            cboYear->AddItem(QString::number(year));

        Label& model = pnlDay(0);
        // The cells below are given a position only, so the pattern gets its size before they are
        // loaded.
        model.Move(75, 735, 375, 210);
        for (int16_t k = 1; k <= CellCount; ++k) {
            Label& cell = pnlDay.Load(k);
            // Cell 10 is column 2, row 1, which puts it at 885, 945 twips. Column 0 is Sunday.
            const int column = (k - 1) % 7, row = (k - 1) / 7;
            cell.Move(float(75 + 405 * column), float(735 + 210 * row));
            cell.BackStyle(Label::Transparent);
            cell.ForeColor(column == 0 ? kSundayGreen : kBlack);
        }

        currentDate = dateSelected;
        redraw();
    }

    // Hides the cells before the first day, writes days until dateOf() returns nothing, then hides
    // the rest. February 2023 starts on a Wednesday, so first is 4, days 1 to 28 fill cells 4 to
    // 31, the loop stops at day 29 and the cells from 32 on are hidden.
    void redraw()
    {
        const auto current = dateFrom(currentDate);
        const QDate shown = current ? *current : today();
        shownDay = int16_t(shown.day());
        shownMonth = int16_t(shown.month());
        shownYear = int16_t(shown.year());

        // Qt counts Monday 1 to Sunday 7; the calendar's columns start on Sunday.
        const int first = QDate(shownYear, shownMonth, 1).dayOfWeek() % 7 + 1;
        // first runs from 1, for a month starting on Sunday, to 7 for Saturday. Cell 0 is
        // therefore always hidden, and a month of 31 days reaches cell 37 at most.
        for (int16_t cell = 0; cell < first; ++cell)
            pnlDay(cell).Visible(false);
        int day = 1;
        for (; !dateOf(day, shownMonth, shownYear).isEmpty(); ++day) {
            Label& cell = pnlDay(int16_t(first + day - 1));
            // Caption and visibility come before highlight(), which reads the day back from the
            // caption and marks only a visible cell.
            cell.Caption(QString::number(day));
            cell.Visible(true);
            if (day == shownDay)
                highlight(int16_t(first + day - 1));
        }
        for (int cell = first + day - 1; cell <= CellCount; ++cell)
            pnlDay(int16_t(cell)).Visible(false);
    }

    // Makes the day in a cell the shown one. Besides mouse clicks, each redraw() comes through
    // here, so moves by button or key raise Click too.
    void highlight(int16_t index)
    {
        // The old cell gets its look back before the new colour is saved. If index is the cell
        // already highlighted, the other order would save the highlight's text colour and a Sunday
        // would lose its green.
        if (pnlDay.exists(selectedCell)) {
            Label& previous = pnlDay(selectedCell);
            previous.BackStyle(Label::Transparent);
            previous.ForeColor(savedCellColor);
            previous.Font()->Bold(false);
        }
        Label& cell = pnlDay(index);
        savedCellColor = cell.ForeColor();
        cell.BackStyle(Label::Opaque);
        cell.BackColor(kHighlightBack);
        cell.ForeColor(kHighlightText);
        cell.Font()->Bold(true);
        selectedCell = index;
        // Comes after the new index and text colour are set, as the mark takes its place and
        // colour from them.
        showFocusMark();
        shownDay = int16_t(cell.Caption().toInt());
        dateDisplayed = dateOf(shownDay, shownMonth, shownYear);
        showDateDisplayed();
        emit q->Click();
    }

    // The year list follows the date line; choosing the entry redraws once more.
    void showDateDisplayed()
    {
        lblDateDisplay->Caption(dateDisplayed);
        // A year without an entry leaves the list on its previous one.
        if (shownYear < kFirstYear || shownYear > kLastYear)
            return;
        const int16_t entry = int16_t(shownYear - kFirstYear);
        // Choosing an entry leads through cboYear_Click() into a nested redraw(). There the entry
        // already matches, so this comparison ends the recursion.
        if (cboYear->ListIndex() != entry)
            cboYear->ListIndex(entry);
    }

    // Enter, the OK button and a double click on a day or on the date line end here. The date is
    // stored before the signal, so a handler reads the new value.
    void pick()
    {
        dateSelected = dateOf(shownDay, shownMonth, shownYear);
        emit q->DatePicked(dateSelected);
    }

    // Replaces captions without redrawing the days. The loop relies on the seven day names being
    // consecutive UICaption values from Sunday on; each is cut to three characters. The sizes are
    // fitted last because they depend on the new texts.
    void translate()
    {
        cmdToday->Caption(UIMod::TranslateCaption(UICaption::Today, language));
        for (int16_t i = 0; i < 7; ++i) {
            const QString name = UIMod::TranslateCaption(UICaption(int32_t(UICaption::Sunday) + i), language);
            dow(i).Caption(name.left(3).trimmed());
        }
        fitCaptions();
    }

    // The headings and the step buttons take the largest size, up to the one they are designed
    // in, at which every caption shows whole in its place, clear of its neighbours and of the
    // border; in every language.
    void fitCaptions()
    {
        std::vector<Label*> headings;
        for (int16_t i = 0; i < 7; ++i)
            headings.push_back(&dow(i));
        // Qualified because this method hides the free function of the same name. The two rows are
        // fitted separately and may end up in different sizes.
        KestControls::fitCaptions(headings, kHeadingPoints, fra->width());
        KestControls::fitCaptions(
            { cmdPreviousMonth, cmdNextMonth, cmdPreviousYear, cmdNextYear }, kStepPoints, fra->width());
    }

    DatePicker* q;
    // Declared ahead of the other children: members are initialised in declaration order, and the
    // children below take fra as their parent.
    PictureBox* fra;
    Label* cmdPreviousMonth;
    Label* cmdNextMonth;
    ComboBox* cboYear;
    Label* cmdPreviousYear;
    Label* cmdNextYear;
    ControlArray<Label> dow;
    Line* linHeading;
    ControlArray<Label> pnlDay;
    Image* imgToday;
    Label* cmdToday;
    Label* lblDateDisplay;
    Label* cmdOK;
    FocusMark* focusMark;

    QString dateSelected;
    bool cancelSelected = false;
    QString dateDisplayed;
    UILanguage language = UILanguage::USEnglish;
    int16_t shownDay = 1, shownMonth = 1, shownYear = 2000;
    QString currentDate;
    int16_t selectedCell = 0;
    // The highlighted cell's colour from before the highlight. Black matches cell 0, which the
    // first highlight() restores.
    OLE_COLOR savedCellColor = kBlack;
};

DatePicker::DatePicker(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>(this))
{
    // Called here rather than in the base constructor, because the UserControl_ overrides use d
    // and virtual calls reach them only from this point on.
    initialize(how);
}

DatePicker::~DatePicker()
{
    // Runs while d and this class's overrides still exist; d is destroyed after this body.
    terminate();
}

QString DatePicker::shortDateOf(const QString& text)
{
    const auto date = dateFrom(text);
    return date ? shortDate(*date) : text.trimmed();
}

// redraw() depends on the empty result for an impossible date, such as 31 April, to find the end
// of a month.
QString DatePicker::dateOf(int day, int month, int year)
{
    const QDate date(year, month, day);
    return date.isValid() ? shortDate(date) : QString();
}

// ---- Properties ---------------------------------------------------------------------------------

UILanguage DatePicker::Language() const
{
    return d->language;
}
void DatePicker::Language(UILanguage language)
{
    d->language = language;
    d->translate();
    emit PropertyChanged(QStringLiteral("Language"));
}

bool DatePicker::Enabled() const
{
    return isEnabled();
}
void DatePicker::Enabled(bool enabled)
{
    setEnabled(enabled);
    emit PropertyChanged(QStringLiteral("Enabled"));
}

bool DatePicker::CancelSelected() const
{
    return d->cancelSelected;
}

OLE_COLOR DatePicker::BackColor() const
{
    return d->fra->BackColor();
}
void DatePicker::BackColor(OLE_COLOR color)
{
    d->fra->BackColor(color);
    emit PropertyChanged(QStringLiteral("BackColor"));
}

enuBorderStyle DatePicker::BorderStyle() const
{
    return enuBorderStyle(Surface().BorderStyle());
}
void DatePicker::BorderStyle(enuBorderStyle style)
{
    // Any other value raises the error and leaves the border as it was.
    if (style != enuBorderStyle::NoBorder && style != enuBorderStyle::FixedSingle)
        return raiseError(KestError(ErrorNumber::InvalidPropertyValue));
    Surface().BorderStyle(int16_t(style));
    // The border takes room from the client area, so the frame has to be fitted again.
    UserControl_Resize();
    emit PropertyChanged(QStringLiteral("BorderStyle"));
}

QString DatePicker::DateSelected() const
{
    return d->dateSelected;
}
// Keeps the text as given, even when it is not a date; the calendar then shows today. The redraw
// raises Click, so assigning from a Click handler would re-enter it.
void DatePicker::DateSelected(const QString& date)
{
    d->dateSelected = date;
    d->currentDate = date;
    d->redraw();
    emit PropertyChanged(QStringLiteral("DateSelected"));
}

QString DatePicker::DateDisplayed() const
{
    return d->dateDisplayed;
}

// ---- Children -----------------------------------------------------------------------------------

PictureBox& DatePicker::fraDatePicker()
{
    return *d->fra;
}
Label& DatePicker::cmdPreviousMonth()
{
    return *d->cmdPreviousMonth;
}
Label& DatePicker::cmdNextMonth()
{
    return *d->cmdNextMonth;
}
ComboBox& DatePicker::cboYear()
{
    return *d->cboYear;
}
Label& DatePicker::cmdPreviousYear()
{
    return *d->cmdPreviousYear;
}
Label& DatePicker::cmdNextYear()
{
    return *d->cmdNextYear;
}
Label& DatePicker::lblDOW(int16_t index)
{
    return d->dow(index);
}
Line& DatePicker::linHeading()
{
    return *d->linHeading;
}
Label& DatePicker::pnlDay(int16_t index)
{
    return d->pnlDay(index);
}
Image& DatePicker::imgToday()
{
    return *d->imgToday;
}
Label& DatePicker::cmdToday()
{
    return *d->cmdToday;
}
Label& DatePicker::lblDateDisplay()
{
    return *d->lblDateDisplay;
}
Label& DatePicker::cmdOK()
{
    return *d->cmdOK;
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void DatePicker::UserControl_Initialize()
{
    // Each step on its own: one that fails leaves the others standing.
    ErrorReport::guard([this] { d->start(); });
    ErrorReport::guard([this] { d->translate(); });
    Surface().BorderStyle(1);
    d->fra->BackColor(ControlSurface::DefaultBackColor);
}

void DatePicker::UserControl_InitProperties()
{
    d->cancelSelected = false;
    // Removes the date that start() stored. No redraw follows, so the calendar still shows it with
    // nothing selected.
    d->dateSelected.clear();
    d->language = UILanguage::USEnglish;
    d->translate();
}

void DatePicker::UserControl_ReadProperties(PropertyBag& bag)
{
    Enabled(bag.ReadProperty(QStringLiteral("Enabled"), true));
    BackColor(bag.ReadProperty(QStringLiteral("BackColor"), OLE_COLOR(ControlSurface::DefaultBackColor)));
    // Goes through the setter, which rejects a stored number that is no border style.
    BorderStyle(enuBorderStyle(bag.ReadProperty(QStringLiteral("BorderStyle"), int16_t(1))));
    // The stored text only: the calendar keeps the month it opened on.
    d->dateSelected = bag.ReadProperty(QStringLiteral("DateSelected"), QString());
    Language(UILanguage(bag.ReadProperty(QStringLiteral("Language"), int32_t(0))));
    d->translate();
}

// The last argument is the default and has to equal the one in UserControl_ReadProperties(), so
// that a property left at its default reads back the same.
void DatePicker::UserControl_WriteProperties(PropertyBag& bag)
{
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("BackColor"), BackColor(), OLE_COLOR(ControlSurface::DefaultBackColor));
    bag.WriteProperty(QStringLiteral("BorderStyle"), int16_t(BorderStyle()), int16_t(1));
    bag.WriteProperty(QStringLiteral("DateSelected"), d->dateSelected, QString());
    bag.WriteProperty(QStringLiteral("Language"), int32_t(d->language), int32_t(0));
}

void DatePicker::UserControl_KeyDown(int16_t& keyCode, int16_t shift)
{
    // A key the calendar has used becomes 0 for the caller; other keys pass through unchanged.
    if (d->key(keyCode, shift))
        keyCode = 0;
}

void DatePicker::focusInEvent(QFocusEvent* event)
{
    UserControl::focusInEvent(event);
    // showFocusMark() asks hasFocus() itself, so gaining and losing the focus call the same
    // method.
    d->showFocusMark();
}

void DatePicker::focusOutEvent(QFocusEvent* event)
{
    UserControl::focusOutEvent(event);
    d->showFocusMark();
}

void DatePicker::UserControl_Resize()
{
    // The control has one size; any other is put back to it.
    if (Surface().Width() != FixedWidth || Surface().Height() != FixedHeight) {
        Surface().Width(FixedWidth);
        Surface().Height(FixedHeight);
    }
    // The frame fills what the border leaves: children never cover the control's own border.
    const QRect client = Surface().clientRect();
    // The client rectangle is in pixels and Move() takes twips. The captions are fitted afterwards
    // because they are measured against the frame's new width.
    d->fra->Move(0, 0, Screen::twipsX(client.width()), Screen::twipsY(client.height()));
    d->fitCaptions();
}

} // namespace KestControls
