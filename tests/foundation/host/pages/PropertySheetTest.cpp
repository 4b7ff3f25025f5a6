// SPDX-License-Identifier: MIT
// The property sheet: a value the control refuses when the sheet applies its page is shown as
// the host shows errors (in the designer, this is where a refused value ends up) and never
// passes into the event loop; a control type's pages come in the order its list gives.
#include "foundation/host/pages/PropertySheet.h"

#include "foundation/core/KestError.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/pages/PropertyPage.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/messagebox/MessageBoxDouble.h"
#include "testkit/Doubles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

// A control type of this test only, with one page that fails to apply while `refuse` is set.
class SheetTarget final : public QObject {
    Q_OBJECT
public:
    bool refuse = true;
    int applied = 0;
};

class RefusingPage final : public PropertyPage {
public:
    explicit RefusingPage(QWidget* parent)
        : PropertyPage(parent)
    {
        Caption(QStringLiteral("General"));
    }

protected:
    void PropertyPage_ApplyChanges() override
    {
        auto* target = qobject_cast<SheetTarget*>(firstSelected());
        if (target->refuse)
            throw KestError(ErrorNumber::InvalidPropertyValue);
        ++target->applied;
    }
};

const bool registered = [] {
    PropertySheet::registerPageType(
        QStringLiteral("RefusingPage"), [](QWidget* parent) { return new RefusingPage(parent); });
    PropertySheet::setPageTypes(QStringLiteral("SheetTarget"), { QStringLiteral("RefusingPage") });
    return true;
}();

TEST(PropertySheetTest, ARefusedValueIsReportedAndTheEditKept)
{
    ASSERT_TRUE(registered);
    SheetTarget target;
    PropertySheet sheet({ &target });
    sheet.show();
    ASSERT_EQ(sheet.pages().size(), 1u);
    sheet.pages().front()->Changed(true);

    QTest::mouseClick(sheet.applyButton(), Qt::LeftButton, {}, QPoint(3, 3));
    const auto& calls = TestKit::installed<MessageBoxDouble>().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front().prompt, "Invalid Property Value");
    EXPECT_EQ(calls.front().style, ErrorReport::Style);
    EXPECT_EQ(calls.front().title, "KestControls");
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_TRUE(sheet.pages().front()->Changed()); // the edit is kept for another try
    EXPECT_TRUE(sheet.applyButton()->isEnabled());

    QTest::mouseClick(sheet.okButton(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(sheet.isVisible()); // OK with a refused value does not close the sheet
    EXPECT_EQ(calls.size(), 2u);

    target.refuse = false;
    QTest::mouseClick(sheet.okButton(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(target.applied, 1);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_FALSE(sheet.pages().front()->Changed());
    EXPECT_EQ(calls.size(), 2u);
}

// A page is all of the button-face colour its labels and frames have, not the sheet's tab pane.
TEST(PropertySheetTest, APageIsFilledWithItsOwnBackground)
{
    SheetTarget target;
    PropertySheet sheet({ &target });
    sheet.show();
    QApplication::processEvents();
    ASSERT_EQ(sheet.pages().size(), 1u);
    PropertyPage* page = sheet.pages().front();
    const QImage shown = sheet.grab().toImage();
    const QPoint inside = page->mapTo(&sheet, QPoint(page->width() / 2, page->height() / 2));
    EXPECT_EQ(QColor(shown.pixel(inside)), page->palette().color(QPalette::Window));
}

// A control type of this test only, whose pages are listed out of their registration order.
class ListedTarget final : public QObject {
    Q_OBJECT
};

PropertySheet::PageFactory captioned(const QString& caption)
{
    return [caption](QWidget* parent) {
        auto* page = new PropertyPage(parent);
        page->Caption(caption);
        return page;
    };
}

TEST(PropertySheetTest, PagesShowInTheListedOrderAndUnknownNamesAreSkipped)
{
    PropertySheet::registerPageType(QStringLiteral("SecondPage"), captioned(QStringLiteral("Second")));
    PropertySheet::registerPageType(QStringLiteral("FirstPage"), captioned(QStringLiteral("First")));
    const QString type = QStringLiteral("ListedTarget");
    PropertySheet::setPageTypes(
        type, { QStringLiteral("FirstPage"), QStringLiteral("NoSuchPage"), QStringLiteral("SecondPage") });

    const auto captionsOfSheet = [] {
        ListedTarget target;
        PropertySheet sheet({ &target });
        QStringList captions;
        for (PropertyPage* page : sheet.pages())
            captions << page->Caption();
        return captions;
    };
    EXPECT_EQ(captionsOfSheet(), (QStringList { "First", "Second" }));
    EXPECT_EQ(PropertySheet::pageCount(type), 2);
    EXPECT_FALSE(PropertySheet::hasPageType(QStringLiteral("NoSuchPage")));

    // A new list replaces the old one rather than adding to it.
    PropertySheet::setPageTypes(type, { QStringLiteral("SecondPage") });
    EXPECT_EQ(captionsOfSheet(), QStringList { "Second" });
    EXPECT_EQ(PropertySheet::pageCount(QStringLiteral("NoSuchType")), 0);
}

} // namespace

#include "PropertySheetTest.moc"
