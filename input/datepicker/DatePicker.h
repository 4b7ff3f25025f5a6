// SPDX-License-Identifier: MIT
// DatePicker: a fixed-size month calendar. Day cells stand under seven weekday headings (Sunday
// first); a year list, month and year step buttons and a "Today" button move the month shown,
// keeping the day where the target month has it and otherwise taking its last day. A click on
// a day highlights it and raises Click; a double click on a day or on the date line takes the
// highlighted date as DateSelected and raises DatePicked. Dates are handed out as texts in the
// user's short date format; the weekday headings and "Today" come from the language service.
// It takes the focus with a dotted mark on the highlighted day: the arrow keys move that day (into
// the next or previous month), Page Up / Page Down move a month, with Ctrl a year, Home / End go
// to the month's first / last day, and Enter picks the day as a double click does.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/host/contract/UserControl.h"

#include <memory>

namespace KestControls {

class ComboBox;
class Image;
class Label;
class Line;
class PictureBox;

class KESTCONTROLS_EXPORT DatePicker final : public UserControl {
    Q_OBJECT
    Q_PROPERTY(KestControls::UILanguage Language READ Language WRITE Language)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)
    Q_PROPERTY(bool CancelSelected READ CancelSelected)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(KestControls::enuBorderStyle BorderStyle READ BorderStyle WRITE BorderStyle)
    Q_PROPERTY(QString DateSelected READ DateSelected WRITE DateSelected)
    Q_PROPERTY(QString DateDisplayed READ DateDisplayed)

public:
    // The fixed size, in twips.
    static constexpr float FixedWidth = 2930, FixedHeight = 2700;
    // The day cells: pnlDay(1) to pnlDay(37) are made from pnlDay(0).
    static constexpr int16_t CellCount = 37;

    explicit DatePicker(QWidget* parent = nullptr, Creation how = Creation::New);
    ~DatePicker() override;

    // Setting retranslates the captions at once.
    UILanguage Language() const;
    void Language(UILanguage language);
    bool Enabled() const;
    void Enabled(bool enabled);
    // True once Esc was pressed in the year list; nothing sets it back.
    bool CancelSelected() const;
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    // No Border or Fixed Single; anything else raises 380.
    enuBorderStyle BorderStyle() const;
    void BorderStyle(enuBorderStyle style);
    // Set: the text is kept as given and the calendar shows its month (today's when the text
    // is no date), with that day highlighted.
    QString DateSelected() const;
    void DateSelected(const QString& date);
    // The highlighted day as short date.
    QString DateDisplayed() const;

    // The children, as the control's code names them.
    PictureBox& fraDatePicker();
    Label& cmdPreviousMonth();
    Label& cmdNextMonth();
    ComboBox& cboYear();
    Label& cmdPreviousYear();
    Label& cmdNextYear();
    Label& lblDOW(int16_t index);
    Line& linHeading();
    Label& pnlDay(int16_t index);
    Image& imgToday();
    Label& cmdToday();
    Label& lblDateDisplay();
    Label& cmdOK();

    // The two date conversions the calendar uses: a text as short date (trimmed; a text that
    // is no date comes back trimmed but otherwise unchanged), and the short date of a day,
    // month and year (empty when the month has no such day).
    static QString shortDateOf(const QString& text);
    static QString dateOf(int day, int month, int year);

signals:
    void Escape();
    void Click();
    void DatePicked(QString DateSelected);
    // Declared for compatibility; never raised.
    void DateChanged(QString DateChanged);

protected:
    void UserControl_Initialize() override;
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;
    void UserControl_KeyDown(int16_t& keyCode, int16_t shift) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
