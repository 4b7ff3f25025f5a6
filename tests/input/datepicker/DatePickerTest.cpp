// SPDX-License-Identifier: MIT
// DatePicker: the month grid (first day in its weekday's column, month lengths), highlighting,
// navigation that keeps or clamps the day, the year list and its synchronisation, picking by
// double click, the keyboard and the focus mark, Esc in the year list, captions through the
// language service and how they fit, the "Today" picture, the fixed size and the persisted keys. Today is the
// test world's virtual date, Thursday 12 February 2004.
#include "input/datepicker/DatePicker.h"

#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/ComboBox.h"
#include "foundation/host/children/Image.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/Line.h"
#include "foundation/host/children/PictureBox.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/persistence/TypeRegistry.h"
#include "testkit/GoogleTest.h"
#include "testkit/PixelProbe.h"
#include "testkit/TestWorld.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace KestControls;

// Readable texts in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

QString dateText(int year, int month, int day)
{
    return DatePicker::dateOf(day, month, year);
}

// The events in order; DatePicked with its argument. It listens while it lives.
struct EventLog {
    explicit EventLog(DatePicker& picker)
    {
        connections = {
            QObject::connect(
                &picker, &DatePicker::Click, [this] { events.push_back(QStringLiteral("Click")); }),
            QObject::connect(&picker, &DatePicker::DatePicked,
                [this](const QString& date) { events.push_back(QStringLiteral("DatePicked ") + date); }),
            QObject::connect(
                &picker, &DatePicker::Escape, [this] { events.push_back(QStringLiteral("Escape")); }),
            QObject::connect(&picker, &DatePicker::DateChanged,
                [this] { events.push_back(QStringLiteral("DateChanged")); }),
        };
    }
    ~EventLog()
    {
        for (const auto& connection : connections)
            QObject::disconnect(connection);
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    std::vector<QString> events;
    std::vector<QMetaObject::Connection> connections;
};

// Gives each test a new picker inside a shown window.
class DatePickerTest : public ::testing::Test {
protected:
    // The picker is created before the window is shown: Qt shows existing children along with
    // their parent, while a child added later stays hidden until it is shown itself.
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(400, 300);
        picker = new DatePicker(host.get());
        host->show();
    }

    // The point (3, 3) lies inside even the low day cells: 375 by 210 twips are 25 by 14 pixels.
    void click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(3, 3)); }
    // What a user's double click delivers: a click, then the double click of the second press.
    void doubleClick(QWidget& widget)
    {
        // This first click accounts for the Click that comes before DatePicked in a day cell's
        // log. The date line, double-clicked in the same way, logs DatePicked alone.
        click(widget);
        QTest::mouseDClick(&widget, Qt::LeftButton, {}, QPoint(3, 3));
    }

    // The visible cell whose caption is `day`.
    int16_t cellOf(int day) const
    {
        // Starts at 1 because cell 0 stays hidden and lies in the same place as cell 1. Visibility
        // is tested before the caption, so a hidden cell is never returned.
        for (int16_t k = 1; k <= DatePicker::CellCount; ++k)
            if (picker->pnlDay(k).Visible() && picker->pnlDay(k).Caption() == QString::number(day))
                return k;
        // No visible cell bears that number. Callers use the result as an index at once, so they
        // must ask for a day that the displayed month has.
        return -1;
    }

    std::unique_ptr<QWidget> host;
    // Owned by host as its parent widget, so it needs no delete and is valid as long as host is.
    DatePicker* picker = nullptr;
};

TEST_F(DatePickerTest, OpensOnTodayWithTheChildrenInPlace)
{
    EXPECT_EQ(picker->DateDisplayed(), dateText(2004, 2, 12));
    EXPECT_EQ(picker->lblDateDisplay().Caption(), picker->DateDisplayed());
    EXPECT_EQ(picker->DateSelected(), QString()); // a new control: InitProperties clears it
    EXPECT_FALSE(picker->CancelSelected());

    struct Place {
        IntrinsicControl* child;
        QRect twips;
    };
    // Day cells go in steps of 405 twips across and 210 down: cell k is in column (k - 1) % 7 and
    // row (k - 1) / 7, so cell 37 has column 1 and row 5 and stands at 480, 1785. The headings
    // need their own numbers: heading 6 stands at 2460, where the step would give 75 + 6 * 405 =
    // 2505.
    const std::vector<Place> places = {
        { &picker->cmdPreviousMonth(), { 150, 30, 360, 315 } },
        { &picker->cmdNextMonth(), { 510, 30, 360, 315 } },
        { &picker->cboYear(), { 840, 0, 1200, 315 } },
        { &picker->cmdPreviousYear(), { 2190, 30, 360, 315 } },
        { &picker->cmdNextYear(), { 2550, 30, 360, 315 } },
        { &picker->lblDOW(0), { 75, 390, 375, 285 } },
        { &picker->lblDOW(3), { 1290, 390, 405, 285 } },
        { &picker->lblDOW(6), { 2460, 390, 375, 285 } },
        { &picker->pnlDay(0), { 75, 735, 375, 210 } },
        { &picker->pnlDay(1), { 75, 735, 375, 210 } },
        { &picker->pnlDay(9), { 75 + 405, 735 + 210, 375, 210 } },
        { &picker->pnlDay(37), { 75 + 405, 735 + 5 * 210, 375, 210 } },
        { &picker->imgToday(), { 150, 2070, 480, 480 } },
        { &picker->cmdToday(), { 480, 2070, 2250, 255 } },
        { &picker->lblDateDisplay(), { 0, 2370, 2955, 210 } },
    };
    for (const auto& [child, twips] : places) {
        SCOPED_TRACE(child->objectName().toStdString() + " " + std::to_string(child->Index()));
        EXPECT_EQ(
            QRect(int(child->Left()), int(child->Top()), int(child->Width()), int(child->Height())), twips);
    }
    EXPECT_FALSE(picker->pnlDay(0).Visible());
    // Cell 8 opens the second row, as (8 - 1) % 7 = 0, and so has the green of its column; cell 10
    // is in column 2 and black.
    EXPECT_EQ(picker->pnlDay(8).ForeColor(), 0x008000u); // Sunday column
    EXPECT_EQ(picker->pnlDay(10).ForeColor(), 0x000000u);
    EXPECT_EQ(picker->lblDOW(0).ForeColor(), 0x008000u);
    EXPECT_EQ(picker->lblDOW(1).ForeColor(), 0x800000u);
    EXPECT_EQ(picker->linHeading().Y1(), 630);
    EXPECT_EQ(picker->linHeading().X2(), 2895);

    ComboBox& years = picker->cboYear();
    // 1900 to 2100 with both ends included makes 201 entries, and a year's index is the year less
    // 1900. The test stops here on a wrong count because the next lines read entries by index.
    ASSERT_EQ(years.ListCount(), 201);
    EXPECT_EQ(years.List(0), "1900");
    EXPECT_EQ(years.List(200), "2100");
    EXPECT_EQ(years.Text(), "2004");

    picker->Surface().Width(5000); // the size is fixed
    // FixedWidth and FixedHeight are in twips while size() is in pixels, hence the conversion
    // before the comparison.
    const QSize fixed(Screen::pixelsX(DatePicker::FixedWidth), Screen::pixelsY(DatePicker::FixedHeight));
    EXPECT_EQ(picker->size(), fixed);
}

// The frame fills the client area, so the control's own border stays visible; without a border
// the frame takes the whole control, and a border set again moves it back inside.
TEST_F(DatePickerTest, TheFrameLeavesTheBorderVisible)
{
    // A lambda, so that the geometry is read anew after each change of the border.
    const auto frameOnScreen = [this] { return picker->fraDatePicker().geometry(); };
    const QRect client = picker->Surface().clientRect();
    ASSERT_EQ(picker->BorderStyle(), enuBorderStyle::FixedSingle);
    // If the border had no width, the client area would equal the whole control and the
    // comparisons below would prove nothing.
    ASSERT_GT(client.left(), 0);
    EXPECT_EQ(frameOnScreen(), client);
    EXPECT_EQ(picker->fraDatePicker().Left(), 0.0f); // places stay in client coordinates

    // Green marks what the frame paints. The two opposite corner pixels belong to the border and
    // must differ from it, while the middle of the client area must show it.
    picker->BackColor(0x00FF00);
    const QImage shot = picker->grab().toImage();
    EXPECT_NE(shot.pixelColor(0, 0), QColor(0, 255, 0));
    EXPECT_NE(shot.pixelColor(shot.width() - 1, shot.height() - 1), QColor(0, 255, 0));
    EXPECT_EQ(shot.pixelColor(client.center()), QColor(0, 255, 0));

    picker->BorderStyle(enuBorderStyle::NoBorder);
    EXPECT_EQ(frameOnScreen(), picker->rect());
    picker->BorderStyle(enuBorderStyle::FixedSingle);
    EXPECT_EQ(frameOnScreen(), client);
    // A child's place counts from the client area, so taking the border off and putting it back
    // leaves the button at 510.
    EXPECT_EQ(picker->cmdNextMonth().Left(), 510.0f);
}

TEST_F(DatePickerTest, MonthLayoutsPutDayOneUnderItsWeekday)
{
    struct Case {
        int year, month;
        int16_t firstCell; // 1 Sunday .. 7 Saturday
        int days;
    };
    // A month can reach cell 7 + 31 - 1 = 37, which the first case does. The others begin in other
    // columns and cover 28, 29 and 31 days.
    const Case cases[] = {
        { 2011, 1, 7, 31 }, // starts on a Saturday: cells 7 to 37
        { 2004, 2, 1, 29 },
        { 2005, 2, 3, 28 },
        { 1900, 2, 5, 28 }, // 1900 is no leap year
        { 2100, 12, 4, 31 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        picker->DateSelected(dateText(c.year, c.month, 1));
        // Cell 0 is in the loop although no month starts before cell 1, so every case also checks
        // that it stays hidden.
        for (int16_t k = 0; k <= DatePicker::CellCount; ++k) {
            // For February 2005, with first cell 3 and 28 days, cells 3 to 30 are shown, and cell
            // 30 carries 30 - 3 + 1 = 28.
            const bool shown = k >= c.firstCell && k < c.firstCell + c.days;
            EXPECT_EQ(picker->pnlDay(k).Visible(), shown) << "cell " << k;
            if (shown) {
                EXPECT_EQ(picker->pnlDay(k).Caption(), QString::number(k - c.firstCell + 1)) << "cell " << k;
            }
        }
        EXPECT_EQ(picker->cboYear().Text(), QString::number(c.year));
    }
    // The Saturday-first month ends with the 30th and 31st in the first two columns.
    picker->DateSelected(dateText(2011, 1, 31));
    // Cell 36 opens the sixth row, as (36 - 1) % 7 = 0, which puts it at the left edge of the
    // grid, 75.
    EXPECT_EQ(picker->pnlDay(36).Caption(), "30");
    EXPECT_EQ(picker->pnlDay(36).Left(), 75);
    EXPECT_EQ(picker->pnlDay(37).Caption(), "31");
}

TEST_F(DatePickerTest, HighlightingRestoresThePreviousCell)
{
    picker->DateSelected(dateText(2004, 2, 12));
    const int16_t today = cellOf(12);
    // The reference stays on the cell of the 12th, so once the highlight has moved on it shows
    // what was put back there.
    Label& highlighted = picker->pnlDay(today);
    EXPECT_EQ(highlighted.BackStyle(), Label::Opaque);
    EXPECT_EQ(highlighted.BackColor(), 0x80000014u);
    EXPECT_EQ(highlighted.ForeColor(), 0x80000017u);
    EXPECT_TRUE(highlighted.Font()->Bold());

    EventLog log(*picker);
    // The 8th is a Sunday. Moving there and then on to the 9th shows that a cell gets back its own
    // column's colour: black for the 12th, green for the 8th. Restoring one fixed colour would
    // satisfy just one of the two checks.
    Label& sunday = picker->pnlDay(cellOf(8));
    click(sunday);
    EXPECT_EQ(log.events, std::vector<QString> { "Click" });
    EXPECT_EQ(picker->DateDisplayed(), dateText(2004, 2, 8));
    EXPECT_EQ(highlighted.BackStyle(), Label::Transparent);
    EXPECT_EQ(highlighted.ForeColor(), 0x000000u);
    EXPECT_FALSE(highlighted.Font()->Bold());

    click(picker->pnlDay(cellOf(9)));
    EXPECT_EQ(sunday.ForeColor(), 0x008000u); // green again
    EXPECT_FALSE(sunday.Font()->Bold());
}

TEST_F(DatePickerTest, NavigationKeepsOrClampsTheDay)
{
    struct Case {
        QDate from;
        const char* button;
        QDate expected;
    };
    // The day is kept where the new month has it, otherwise the month's last day is taken: 31
    // January leads to 29 February in 2004 but to 28 February in 2005. December steps on into
    // January of the next year, and both ways to today ignore the date they start from.
    const Case cases[] = {
        { { 2004, 1, 31 }, "cmdNextMonth", { 2004, 2, 29 } },
        { { 2005, 1, 31 }, "cmdNextMonth", { 2005, 2, 28 } },
        { { 2004, 3, 31 }, "cmdPreviousMonth", { 2004, 2, 29 } },
        { { 2004, 12, 15 }, "cmdNextMonth", { 2005, 1, 15 } },
        { { 2004, 2, 29 }, "cmdNextYear", { 2005, 2, 28 } },
        { { 2004, 2, 29 }, "cmdPreviousYear", { 2003, 2, 28 } },
        { { 2004, 5, 20 }, "cmdToday", { 2004, 2, 12 } },
        { { 2004, 5, 20 }, "imgToday", { 2004, 2, 12 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from " + c.from.toString(Qt::ISODate).toStdString());
        picker->DateSelected(dateText(c.from.year(), c.from.month(), c.from.day()));
        // The child is looked up by its object name, so the strings in the table must equal the
        // names the control gives its children; findChild returns null for a name it does not
        // find.
        click(*picker->findChild<QWidget*>(QLatin1String(c.button)));
        EXPECT_EQ(picker->DateDisplayed(), dateText(c.expected.year(), c.expected.month(), c.expected.day()));
        EXPECT_EQ(picker->cboYear().Text(), QString::number(c.expected.year()));
        EXPECT_EQ(picker->pnlDay(cellOf(c.expected.day())).BackStyle(), Label::Opaque);
    }
}

// Every quick click on a step button moves once, though the platform delivers every second
// press as a double click.
TEST_F(DatePickerTest, EveryQuickClickOnAStepButtonCounts)
{
    struct Case {
        const char* button;
        int clicks;
        QDate expected;
    };
    const Case cases[] = {
        { "cmdNextMonth", 2, { 2004, 3, 29 } }, // through 29 February
        { "cmdNextMonth", 4, { 2004, 5, 29 } },
        { "cmdPreviousMonth", 3, { 2003, 10, 30 } }, // through 30 November
        { "cmdNextYear", 2, { 2006, 1, 31 } },
        { "cmdPreviousYear", 4, { 2000, 1, 31 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " x" + std::to_string(c.clicks));
        picker->DateSelected(dateText(2004, 1, 31));
        QWidget& button = *picker->findChild<QWidget*>(QLatin1String(c.button));
        for (int i = 0; i < c.clicks; ++i) {
            if (i % 2 == 0)
                QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(3, 3));
            else
                QTest::mouseDClick(&button, Qt::LeftButton, {}, QPoint(3, 3));
            QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(3, 3));
        }
        EXPECT_EQ(picker->DateDisplayed(), dateText(c.expected.year(), c.expected.month(), c.expected.day()));
    }
}

TEST_F(DatePickerTest, YearListMovesTheDateAndFollowsIt)
{
    picker->DateSelected(dateText(2004, 2, 29));
    EventLog log(*picker);
    // Index 107 is the year 2007. Setting it from code moves the date as well, and 29 February
    // becomes 28 February because 2007 is no leap year.
    picker->cboYear().ListIndex(int16_t(2007 - 1900));
    EXPECT_EQ(picker->DateDisplayed(), dateText(2007, 2, 28));
    // Asks just that something was raised and leaves the kind and number of events open.
    EXPECT_FALSE(log.events.empty());

    // Outside the list's years the list stays where it was.
    picker->DateSelected(dateText(1899, 12, 31));
    EXPECT_EQ(picker->DateDisplayed(), dateText(1899, 12, 31));
    EXPECT_EQ(picker->cboYear().Text(), "2007");
    // One month after 31 December 1899 is 31 January 1900, the first year of the list, so the list
    // can follow the date again.
    click(picker->cmdNextMonth());
    EXPECT_EQ(picker->cboYear().Text(), "1900");
}

TEST_F(DatePickerTest, ANonDateShowsTodayButIsKept)
{
    for (const QString& text :
        { QStringLiteral("not a date"), QStringLiteral("31/31/2004"), QStringLiteral("  ") }) {
        SCOPED_TRACE(text.toStdString());
        // Starts each round from a real date in another month, so that ending on 12 February is
        // the work of the bad text and not left over from the round before.
        picker->DateSelected(dateText(2010, 7, 4));
        picker->DateSelected(text);
        EXPECT_EQ(picker->DateSelected(), text);
        EXPECT_EQ(picker->DateDisplayed(), dateText(2004, 2, 12));
        EXPECT_EQ(picker->pnlDay(cellOf(12)).BackStyle(), Label::Opaque);
    }
}

TEST_F(DatePickerTest, DoubleClickRaisesClickThenDatePicked)
{
    picker->DateSelected(dateText(2004, 2, 1));
    EventLog log(*picker);
    doubleClick(picker->pnlDay(cellOf(20)));
    EXPECT_EQ(log.events, (std::vector<QString> { "Click", "DatePicked " + dateText(2004, 2, 20) }));
    EXPECT_EQ(picker->DateSelected(), dateText(2004, 2, 20));

    // The date line and the hidden OK take the highlighted date too.
    click(picker->pnlDay(cellOf(21)));
    // Drops the Click of the line above, so that the log holds only what the double click raises.
    log.events.clear();
    doubleClick(picker->lblDateDisplay());
    EXPECT_EQ(log.events, std::vector<QString> { "DatePicked " + dateText(2004, 2, 21) });
    click(picker->pnlDay(cellOf(22)));
    log.events.clear();
    emit picker->cmdOK().Click(); // it lies outside the visible area
    EXPECT_EQ(log.events, std::vector<QString> { "DatePicked " + dateText(2004, 2, 22) });
}

// The keyboard moves the highlighted day through the same redraw as the buttons: Click as many
// times as the button gives, the day clamped as the buttons clamp it.
TEST_F(DatePickerTest, KeysMoveTheHighlightedDayAsTheButtonsMoveTheMonth)
{
    struct Case {
        QDate from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QDate expected;
        const char* sameAs; // the button that moves alike, if any
        int clicks; // otherwise, the Clicks raised: one per redraw, one more when the year changes
    };
    const Case cases[] = {
        { { 2004, 2, 12 }, Qt::Key_Right, {}, { 2004, 2, 13 }, nullptr, 1 },
        { { 2004, 2, 29 }, Qt::Key_Right, {}, { 2004, 3, 1 }, nullptr, 1 },
        { { 2004, 3, 1 }, Qt::Key_Left, {}, { 2004, 2, 29 }, nullptr, 1 },
        { { 2004, 2, 3 }, Qt::Key_Up, {}, { 2004, 1, 27 }, nullptr, 1 },
        { { 2004, 12, 28 }, Qt::Key_Down, {}, { 2005, 1, 4 }, nullptr, 2 },
        { { 2004, 1, 1 }, Qt::Key_Left, {}, { 2003, 12, 31 }, nullptr, 2 },
        { { 2004, 2, 12 }, Qt::Key_Home, {}, { 2004, 2, 1 }, nullptr, 1 },
        { { 2004, 2, 12 }, Qt::Key_End, {}, { 2004, 2, 29 }, nullptr, 1 },
        { { 2004, 1, 31 }, Qt::Key_PageDown, {}, { 2004, 2, 29 }, "cmdNextMonth", 0 },
        { { 2004, 3, 31 }, Qt::Key_PageUp, {}, { 2004, 2, 29 }, "cmdPreviousMonth", 0 },
        { { 2004, 12, 15 }, Qt::Key_PageDown, {}, { 2005, 1, 15 }, "cmdNextMonth", 0 },
        { { 2004, 2, 29 }, Qt::Key_PageDown, Qt::ControlModifier, { 2005, 2, 28 }, "cmdNextYear", 0 },
        { { 2004, 2, 29 }, Qt::Key_PageUp, Qt::ControlModifier, { 2003, 2, 28 }, "cmdPreviousYear", 0 },
        // Keys the calendar leaves alone.
        { { 2004, 2, 12 }, Qt::Key_Right, Qt::ControlModifier, { 2004, 2, 12 }, nullptr, 0 },
        { { 2004, 2, 12 }, Qt::Key_PageDown, Qt::AltModifier, { 2004, 2, 12 }, nullptr, 0 },
        { { 2004, 2, 12 }, Qt::Key_A, {}, { 2004, 2, 12 }, nullptr, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(int(c.key) | int(c.modifiers)).toString().toStdString() + " from "
            + c.from.toString(Qt::ISODate).toStdString());
        const QString from = dateText(c.from.year(), c.from.month(), c.from.day());
        picker->DateSelected(from);
        std::vector<QString> byKey;
        {
            EventLog log(*picker);
            QTest::keyClick(picker, c.key, c.modifiers);
            byKey = log.events;
        }
        EXPECT_EQ(picker->DateDisplayed(), dateText(c.expected.year(), c.expected.month(), c.expected.day()));
        EXPECT_EQ(picker->pnlDay(cellOf(c.expected.day())).BackStyle(), Label::Opaque);
        EXPECT_EQ(picker->cboYear().Text(), QString::number(c.expected.year()));
        if (c.sameAs) {
            picker->DateSelected(from);
            EventLog byButton(*picker);
            click(*picker->findChild<QWidget*>(QLatin1String(c.sameAs)));
            EXPECT_EQ(
                picker->DateDisplayed(), dateText(c.expected.year(), c.expected.month(), c.expected.day()));
            EXPECT_EQ(byKey, byButton.events);
            EXPECT_FALSE(byKey.empty());
        } else {
            EXPECT_EQ(byKey, std::vector<QString>(size_t(c.clicks), QStringLiteral("Click")));
        }
    }

    // Enter picks the highlighted day as a double click does.
    picker->DateSelected(dateText(2004, 2, 12));
    QTest::keyClick(picker, Qt::Key_Right);
    EventLog log(*picker);
    QTest::keyClick(picker, Qt::Key_Return);
    QTest::keyClick(picker, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(log.events, std::vector<QString>(2, "DatePicked " + dateText(2004, 2, 13)));
    EXPECT_EQ(picker->DateSelected(), dateText(2004, 2, 13));
}

// The focus shows as a dotted frame on the highlighted day, in the day's text colour, and only
// while the calendar itself has it; a click on a day brings it there.
TEST_F(DatePickerTest, TheFocusShowsAsADottedMarkOnTheHighlightedDay)
{
    QApplication::setActiveWindow(host.get());
    if (!host->isActiveWindow())
        GTEST_SKIP() << "the platform gives no active window";
    ASSERT_TRUE(picker->canGetFocus());
    const auto rgb = [](OLE_COLOR color) {
        COLORREF value = 0;
        EXPECT_TRUE(gdi::OleTranslateColor(color, &value));
        return value;
    };
    const COLORREF markColor = rgb(0x80000017), dayBack = rgb(0x80000014);
    ASSERT_NE(markColor, dayBack);
    // The corner of a day's cell and the pixel beside it, as shown.
    const auto corner = [this](int day) {
        const QImage shot = picker->grab().toImage();
        const QPoint at = picker->pnlDay(cellOf(day)).mapTo(picker, QPoint(0, 0));
        return std::pair { TestKit::pixelAt(shot, at.x(), at.y()),
            TestKit::pixelAt(shot, at.x() + 1, at.y()) };
    };

    picker->DateSelected(dateText(2004, 2, 12));
    picker->cboYear().SetFocus(); // the year list shows its own focus
    EXPECT_EQ(corner(12), std::pair(dayBack, dayBack));
    picker->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(corner(12), std::pair(markColor, dayBack));
    const int16_t cell12 = cellOf(12);
    const QRect cell = picker->pnlDay(cell12).geometry().translated(picker->fraDatePicker().pos());
    const QImage shot = picker->grab().toImage();
    EXPECT_PIXEL(shot, cell.left(), cell.bottom(), markColor);
    EXPECT_PIXEL(shot, cell.right() - (cell.width() - 1) % 2, cell.top(), markColor);

    QTest::keyClick(picker, Qt::Key_Down);
    EXPECT_EQ(corner(19), std::pair(markColor, dayBack));
    EXPECT_NE(corner(12).first, markColor);

    picker->cboYear().SetFocus();
    EXPECT_EQ(corner(19), std::pair(dayBack, dayBack));
    click(picker->pnlDay(cellOf(5)));
    EXPECT_TRUE(picker->hasFocus());
    EXPECT_EQ(corner(5), std::pair(markColor, dayBack));
}

TEST_F(DatePickerTest, EscapeInTheYearListCancelsForGood)
{
    EventLog log(*picker);
    // The key goes to the list's inner widget, as it would when a user presses it there.
    QTest::keyClick(picker->cboYear().listWidget(), Qt::Key_Escape);
    EXPECT_TRUE(picker->CancelSelected());
    EXPECT_EQ(log.events, std::vector<QString> { "Escape" });

    // Moving by a month, picking a day and setting a date are tried in turn; none of them clears
    // the flag.
    click(picker->cmdNextMonth());
    doubleClick(picker->pnlDay(cellOf(3)));
    picker->DateSelected(QStringLiteral("1/1/2001"));
    EXPECT_TRUE(picker->CancelSelected());
}

TEST_F(DatePickerTest, CaptionsComeFromTheLanguageService)
{
    struct Case {
        UILanguage language;
        const char* today;
        const char* headings[7];
    };
    const Case cases[] = {
        { UILanguage::USEnglish, "Today", { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" } },
        { UILanguage::French, "Aujourd'hui", { "Dim", "Und", "Mar", "Mer", "Jeu", "Ven", "Sam" } },
        { UILanguage::Spanish, "El hoy", { "Dom", "Lun", "Mar", "Mié", "Jue", "Vie", "Sáb" } },
    };
    std::vector<QString> notified;
    QObject::connect(
        picker, &UserControl::PropertyChanged, [&](const QString& key) { notified.push_back(key); });
    for (const Case& c : cases) {
        picker->Language(c.language);
        EXPECT_EQ(picker->cmdToday().Caption(), QString::fromUtf8(c.today));
        for (int16_t i = 0; i < 7; ++i)
            EXPECT_EQ(picker->lblDOW(i).Caption(), QString::fromUtf8(c.headings[i])) << i;
    }
    // Compared before the unknown language is set, so the three entries stand for the three
    // languages of the table, one notification each.
    EXPECT_EQ(notified, std::vector<QString>(3, QStringLiteral("Language")));
    picker->Language(UILanguage(9)); // no such language: no captions
    EXPECT_EQ(picker->cmdToday().Caption(), QString());
}

TEST_F(DatePickerTest, PersistedKeysRoundTrip)
{
    picker->Language(UILanguage::German);
    picker->BackColor(0x00FFEEDD);
    picker->BorderStyle(enuBorderStyle::NoBorder);
    picker->DateSelected(dateText(2001, 5, 6));
    picker->Enabled(false);
    PropertyBag bag;
    picker->writeProperties(bag);

    auto* loaded = new DatePicker(host.get(), Creation::Deferred);
    loaded->readProperties(bag);
    EXPECT_EQ(loaded->Language(), UILanguage::German);
    EXPECT_EQ(loaded->lblDOW(0).Caption(), "Son");
    EXPECT_EQ(loaded->BackColor(), 0x00FFEEDDu);
    EXPECT_EQ(loaded->BorderStyle(), enuBorderStyle::NoBorder);
    EXPECT_FALSE(loaded->Enabled());
    EXPECT_EQ(loaded->DateSelected(), dateText(2001, 5, 6));
    EXPECT_EQ(loaded->DateDisplayed(), dateText(2004, 2, 12)); // loading does not redraw

    PropertyBag defaults;
    DatePicker fresh;
    fresh.writeProperties(defaults);
    EXPECT_TRUE(defaults.toJson().isEmpty());
    EXPECT_TRUE(TypeRegistry::instance().contains(QStringLiteral("DatePicker")));
}

// What a child adds to the picture: the pixels that change when it is hidden, as a rectangle in
// the control's coordinates (empty when it adds nothing).
QRect inkOf(DatePicker& picker, QWidget& child)
{
    const QImage with = picker.grab().toImage();
    child.hide();
    const QImage without = picker.grab().toImage();
    child.show();
    QRect ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// A child's place on the control, in pixels.
QRect placeOf(DatePicker& picker, QWidget& child)
{
    return QRect(child.mapTo(&picker, QPoint(0, 0)), child.size());
}

// The "Today" picture stays in the corner its caption and the date line leave it: nothing it
// draws falls under the caption or the date line, so none of it is covered or cut off.
TEST_F(DatePickerTest, TheTodayPictureStaysClearOfItsCaptionAndTheDateLine)
{
    const QRect caption = placeOf(*picker, picker->cmdToday());
    const QRect dateLine = placeOf(*picker, picker->lblDateDisplay());
    const QRect picture = inkOf(*picker, picker->imgToday());
    ASSERT_FALSE(picture.isEmpty());
    const QRect captionInk = inkOf(*picker, picker->cmdToday());
    EXPECT_LT(picture.right() + 1, captionInk.left()) << "touches the caption";
    EXPECT_LT(picture.right() + 1, caption.left());
    EXPECT_LT(picture.bottom() + 1, dateLine.top()) << "cut off by the date line";
    EXPECT_TRUE(placeOf(*picker, picker->imgToday()).contains(picture));

    // Every pixel the picture holds is shown: none lies where a sibling covers it.
    const auto shown = picker->imgToday().Picture();
    ASSERT_TRUE(shown);
    const QImage image = shown->image().convertToFormat(QImage::Format_ARGB32);
    const QPoint origin = placeOf(*picker, picker->imgToday()).topLeft();
    int covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0 && !picture.contains(origin + QPoint(x, y)))
                ++covered;
    EXPECT_EQ(covered, 0);
}

// A space's width of a font, in whole pixels: what keeps two captions apart to the eye.
int spaceOf(const QFont& font)
{
    return std::max(2, int(QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '))));
}

// Captions in a row, left to right, each show whole (inside its place, a centred one with a
// pixel free at either side: a clipped text reaches the edge), a space apart from the next and
// from the border.
void expectApartInTheirPlaces(DatePicker& picker, const std::vector<Label*>& row)
{
    const QRect frame = placeOf(picker, picker.fraDatePicker());
    QRect previous;
    for (Label* label : row) {
        SCOPED_TRACE(label->Caption().toStdString());
        const QRect place = placeOf(picker, *label);
        const QRect ink = inkOf(picker, *label);
        ASSERT_FALSE(ink.isEmpty());
        const int spare = label->Alignment() == Label::Center ? 1 : 0;
        EXPECT_GE(ink.left(), place.left() + spare) << "cut at its left";
        EXPECT_LE(ink.right(), place.right() - spare) << "cut at its right";
        const int space = spaceOf(label->font());
        if (!previous.isNull()) {
            EXPECT_GE(ink.left() - previous.right() - 1, space) << "runs into the caption before it";
        }
        EXPECT_TRUE(label->Font()->Bold());
        EXPECT_GE(label->Font()->Size(), 6.0f); // still legible
        previous = ink;
    }
    EXPECT_GE(frame.right() - previous.right(), spaceOf(row.back()->font())) << "touches the border";
}

// Every weekday heading fits its column in all six languages, apart from its neighbours; the
// headings and the step buttons keep clear of the border, with either border style.
TEST_F(DatePickerTest, HeadingsAndStepButtonsFitTheirPlacesInEveryLanguage)
{
    for (const auto border : { enuBorderStyle::FixedSingle, enuBorderStyle::NoBorder }) {
        picker->BorderStyle(border);
        for (int32_t language = 0; language <= 5; ++language) {
            SCOPED_TRACE("language " + std::to_string(language) + " border " + std::to_string(int(border)));
            picker->Language(UILanguage(language));
            std::vector<Label*> headings;
            for (int16_t i = 0; i < 7; ++i)
                headings.push_back(&picker->lblDOW(i));
            expectApartInTheirPlaces(*picker, headings);
        }
        expectApartInTheirPlaces(*picker,
            { &picker->cmdPreviousMonth(), &picker->cmdNextMonth(), &picker->cmdPreviousYear(),
                &picker->cmdNextYear() });
    }
}

TEST(DatePickerDates, ShortDatesAreRecognisedAgain)
{
    for (const QDate& date :
        { QDate(1900, 1, 1), QDate(1999, 12, 31), QDate(2004, 2, 29), QDate(2100, 12, 31) }) {
        const QString text = DatePicker::dateOf(date.day(), date.month(), date.year());
        EXPECT_EQ(DatePicker::shortDateOf(text), text);
        EXPECT_EQ(DatePicker::shortDateOf("  " + text + " "), text);
    }
    EXPECT_EQ(DatePicker::dateOf(29, 2, 1900), QString());
    EXPECT_EQ(DatePicker::dateOf(31, 4, 2004), QString());
    EXPECT_EQ(DatePicker::shortDateOf(QStringLiteral("  tomorrow ")), "tomorrow");
    EXPECT_EQ(DatePicker::shortDateOf(QStringLiteral("   ")), QString());
}

} // namespace

// Each redraw highlights a day and so raises Click; a redraw that changes the year moves the year
// list, whose own redraw raises Click once more.
TEST_F(DatePickerTest, EveryRedrawRaisesClickAndAYearChangeOneMore)
{
    struct Case {
        const char* action;
        int fromMonth;
        std::function<void()> run;
        size_t clicks;
    };
    const Case cases[] = {
        { "next month", 2, [&] { click(picker->cmdNextMonth()); }, 1 },
        { "next month into a new year", 12, [&] { click(picker->cmdNextMonth()); }, 2 },
        { "next year", 2, [&] { click(picker->cmdNextYear()); }, 2 },
        { "year list", 2, [&] { picker->cboYear().ListIndex(int16_t(2009 - 1900)); }, 1 },
        { "DateSelected, same year", 2, [&] { picker->DateSelected(dateText(2004, 3, 3)); }, 1 },
        { "DateSelected, another year", 2, [&] { picker->DateSelected(dateText(2010, 3, 3)); }, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        picker->DateSelected(dateText(2004, c.fromMonth, 12));
        EventLog log(*picker);
        c.run();
        EXPECT_EQ(log.events, std::vector<QString>(c.clicks, "Click"));
    }
}
