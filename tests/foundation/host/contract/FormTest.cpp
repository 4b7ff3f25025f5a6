// SPDX-License-Identifier: MIT
// Forms: modal showing in a nested event loop driven by the test hook, a form left open by its
// hook, QueryUnload and Unload that may cancel, controls added by type name with the form's
// ambient properties, the outer and inner size, and the keys the form answers.
#include "foundation/host/contract/Form.h"

#include "RecordingControl.h"

#include "foundation/core/KestError.h"
#include "foundation/host/children/ComboBox.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/children/TextBox.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/persistence/TypeRegistry.h"
#include "support/ExpectError.h"
#include "testkit/VirtualTime.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace KestControls;
using KestTest::RecordingControl;

namespace {

class RecordingForm final : public Form {
public:
    QStringList journal;
    int cancelQueries = 0; // QueryUnload cancels this many times
    int cancelUnloads = 0; // then Unload this many times

protected:
    void Form_Load() override { journal << QStringLiteral("Load"); }
    void Form_Activate() override { journal << QStringLiteral("Activate"); }
    void Form_QueryUnload(int16_t& cancel, int16_t mode) override
    {
        journal << QStringLiteral("QueryUnload %1").arg(mode);
        if (cancelQueries > 0) {
            --cancelQueries;
            cancel = 1;
        }
    }
    void Form_Unload(int16_t& cancel) override
    {
        journal << QStringLiteral("Unload");
        if (cancelUnloads > 0) {
            --cancelUnloads;
            cancel = 1;
        }
    }
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override { RecordingControl::journal().clear(); }
};

} // namespace

TEST_F(FormTest, AModalShowingRunsUntilTheHookUnloadsTheForm)
{
    RecordingForm form;
    bool ranInside = false;
    Form::setModalHook([&](Form& shown) {
        ranInside = true;
        EXPECT_EQ(&shown, &form);
        EXPECT_TRUE(form.isShownModal());
        EXPECT_TRUE(form.isVisible());
        TestKit::advance(1000); // time moves only inside the hook
        EXPECT_TRUE(form.Unload());
    });
    form.Show(Form::vbModal);

    EXPECT_TRUE(ranInside);
    EXPECT_FALSE(form.isShownModal());
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(form.journal, (QStringList { "Load", "Activate", "QueryUnload 1", "Unload" }));
}

TEST_F(FormTest, QueryUnloadAndUnloadMayCancel)
{
    RecordingForm form;
    form.cancelQueries = 1;
    form.cancelUnloads = 1;
    Form::setModalHook([&](Form&) {
        EXPECT_FALSE(form.Unload());
        EXPECT_FALSE(form.Unload());
        EXPECT_TRUE(form.isVisible());
        form.close(); // the window's close button
    });
    form.Show(Form::vbModal);
    EXPECT_EQ(form.journal,
        (QStringList {
            "Load", "Activate", "QueryUnload 1", "QueryUnload 1", "Unload", "QueryUnload 0", "Unload" }));
    EXPECT_FALSE(form.isLoaded());
}

TEST_F(FormTest, AModalFormMayOpenAnotherInsideItsHook)
{
    RecordingForm outer;
    RecordingForm inner;
    QStringList order;
    Form::setModalHook([&](Form&) {
        order << QStringLiteral("outer hook");
        Form::setModalHook([&](Form&) {
            order << QStringLiteral("inner hook");
            inner.Hide();
        });
        inner.Show(Form::vbModal);
        order << QStringLiteral("inner closed");
        outer.Unload();
    });
    outer.Show(Form::vbModal);
    EXPECT_EQ(order, (QStringList { "outer hook", "inner hook", "inner closed" }));
    EXPECT_TRUE(inner.isLoaded()); // hidden, not unloaded
    EXPECT_RAISES(ErrorNumber::InvalidProcedureCall, outer.Show(7));
}

namespace {

// Not capturable by EXPECT_NONFATAL_FAILURE's statement otherwise.
RecordingForm* g_leftOpen = nullptr;

} // namespace

TEST_F(FormTest, AFormLeftOpenByItsHookIsClosedAndTheTestFails)
{
    RecordingForm form;
    g_leftOpen = &form;
    Form::setModalHook([](Form&) {});
    EXPECT_NONFATAL_FAILURE(g_leftOpen->Show(Form::vbModal), "left open");
    EXPECT_FALSE(form.isVisible());

    // Without any hook, virtual time treats the showing as one whose hook did nothing.
    EXPECT_NONFATAL_FAILURE(g_leftOpen->Show(Form::vbModal), "left open");
    EXPECT_FALSE(form.isShownModal());
    g_leftOpen = nullptr;
}

TEST_F(FormTest, AModelessShowingReturnsAtOnceAndLoadsOnce)
{
    RecordingForm form;
    form.Show();
    form.Hide();
    form.Show();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.journal, (QStringList { "Load", "Activate", "Activate" }));
    EXPECT_TRUE(form.Unload());
}

TEST_F(FormTest, AddMakesAControlByTypeNameWithTheFormsAmbient)
{
    TypeRegistry::instance().add<RecordingControl>(QStringLiteral("RecordingControl"));
    RecordingForm form;
    form.UserMode(false);
    form.BackColor(0x00C0C0C0);

    UserControl* control = form.Add(QStringLiteral("RecordingControl"), QStringLiteral("Rec1"));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->objectName(), QStringLiteral("Rec1"));
    EXPECT_EQ(control->parentWidget(), &form);
    EXPECT_FALSE(control->Ambient().UserMode());
    EXPECT_EQ(control->Ambient().BackColor(), 0x00C0C0C0u);
    // Deferred creation: the ambient values are in place before InitProperties, silently.
    EXPECT_EQ(RecordingControl::journal(), (QStringList { "Initialize", "InitProperties", "Resize" }));

    RecordingControl::journal().clear();
    form.UserMode(true);
    EXPECT_EQ(RecordingControl::journal(), (QStringList { "AmbientChanged UserMode" }));

    EXPECT_EQ(form.Add(QStringLiteral("NoSuchControl"), QStringLiteral("X")), nullptr);
    EXPECT_RAISES(727, form.Add(QStringLiteral("RecordingControl"), QStringLiteral("REC1")))
        << "a second Rec1";
}

TEST_F(FormTest, WidthAndHeightAreTheOuterSizeScaleWidthAndScaleHeightTheInside)
{
    // Off-screen, the frame is the style's: its title bar above, its frame width all round.
    const QStyle* style = QApplication::style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight);
    ASSERT_GT(titleBar, 0);
    const struct {
        Qt::WindowFlags flags;
        int frameWidth;
        int frameHeight;
    } rows[] = {
        { Qt::Dialog, 2 * border, titleBar + 2 * border },
        { Qt::Dialog | Qt::FramelessWindowHint, 0, 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.frameHeight);
        RecordingForm form;
        form.setWindowFlags(row.flags);
        // The design size is the inside.
        form.setDesignSize(3000, 1500);
        EXPECT_EQ(form.width(), 200);
        EXPECT_EQ(form.height(), 100);
        EXPECT_EQ(form.ScaleWidth(), 3000.0f);
        EXPECT_EQ(form.ScaleHeight(), 1500.0f);
        EXPECT_EQ(form.Width(), Screen::twipsX(200 + row.frameWidth));
        EXPECT_EQ(form.Height(), Screen::twipsY(100 + row.frameHeight));

        // Sizes set at run time are outer sizes; the inside is what the frame leaves.
        form.Width(4500);
        form.Height(3000);
        EXPECT_EQ(form.width(), 300 - row.frameWidth);
        EXPECT_EQ(form.height(), 200 - row.frameHeight);
        EXPECT_EQ(form.Width(), 4500.0f);
        EXPECT_EQ(form.Height(), 3000.0f);

        // Shown off-screen, the window system gives no frame: the style's stays.
        form.Show();
        EXPECT_EQ(form.Height(), 3000.0f);
        EXPECT_TRUE(form.Unload());
    }
}

TEST_F(FormTest, EscapeClicksTheCancelButtonAndWithoutOneLeavesTheFormOpen)
{
    RecordingForm form;
    auto* plain = new CommandButton(&form);
    auto* field = new TextBox(&form);
    auto* cancel = new CommandButton(&form);
    plain->Move(0, 0, 1200, 375);
    field->Move(0, 450, 1200, 315);
    cancel->Move(0, 900, 1200, 375);
    int cancels = 0;
    QObject::connect(cancel, &CommandButton::Click, [&] { ++cancels; });
    std::vector<int16_t> typed;
    QObject::connect(field, &TextBox::KeyPress, [&](int16_t& keyAscii) { typed.push_back(keyAscii); });
    form.Show();
    QWidget* const places[] = { plain->pushButton(), field->lineEdit(), &form };

    // No Cancel button: the form stays; the text box still gets the key.
    for (QWidget* place : places)
        QTest::keyClick(place, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(typed, std::vector<int16_t> { 27 });

    // A Cancel button is clicked from anywhere on the form, and the form stays unless its
    // handler closes it; a Cancel button that cannot be clicked answers nothing.
    cancel->Cancel(true);
    for (QWidget* place : places)
        QTest::keyClick(place, Qt::Key_Escape);
    EXPECT_EQ(cancels, 3);
    EXPECT_TRUE(form.isVisible());
    cancel->Enabled(false);
    QTest::keyClick(plain->pushButton(), Qt::Key_Escape);
    cancel->Enabled(true);
    cancel->Visible(false);
    QTest::keyClick(plain->pushButton(), Qt::Key_Escape);
    EXPECT_EQ(cancels, 3);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.journal, (QStringList { "Load", "Activate" }));
    EXPECT_TRUE(form.Unload());
}

TEST_F(FormTest, EnterAndEscapeReachTheFormsButtonsBeforeTheFocusedControl)
{
    RecordingForm form;
    auto* field = new TextBox(&form);
    auto* notes = new QTextEdit(&form);
    auto* other = new CommandButton(&form);
    auto* ok = new CommandButton(&form);
    auto* cancel = new CommandButton(&form);
    field->Move(0, 0, 1200, 315);
    notes->setGeometry(0, 30, 100, 60);
    other->Move(0, 1500, 1200, 375);
    ok->Move(0, 1950, 1200, 375);
    cancel->Move(0, 2400, 1200, 375);
    ok->Default(true);
    cancel->Cancel(true);
    QStringList clicks;
    for (auto [button, name] : { std::pair { other, "other" }, { ok, "ok" }, { cancel, "cancel" } })
        QObject::connect(button, &CommandButton::Click, [&clicks, name = name] { clicks << name; });
    // The field's filter drops every key it is given, as a numeric field drops Enter and Escape.
    QStringList seen;
    QObject::connect(field, &TextBox::KeyDown,
        [&](int16_t& keyCode, int16_t) { seen << QString("down %1").arg(keyCode); });
    QObject::connect(field, &TextBox::KeyPress, [&](int16_t& keyAscii) {
        seen << QString("press %1").arg(keyAscii);
        keyAscii = 0;
    });
    QObject::connect(
        field, &TextBox::KeyUp, [&](int16_t& keyCode, int16_t) { seen << QString("up %1").arg(keyCode); });
    form.Show();

    // The field sees neither the press nor the release of a key the form answers.
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    QTest::keyClick(field->lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(field->lineEdit(), Qt::Key_Escape);
    EXPECT_EQ(clicks, (QStringList { "ok", "ok", "cancel" }));
    EXPECT_EQ(seen, QStringList());

    // Enter on a command button clicks that button.
    clicks.clear();
    QTest::keyClick(other->pushButton(), Qt::Key_Return);
    QTest::keyClick(cancel->pushButton(), Qt::Key_Return);
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(clicks, (QStringList { "other", "cancel", "ok" }));

    // A multi-line editor keeps Enter for its new lines; Escape still cancels from it.
    clicks.clear();
    QTest::keyClicks(notes, QStringLiteral("a"));
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, QStringLiteral("b"));
    QTest::keyClick(notes, Qt::Key_Escape);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(clicks, (QStringList { "cancel" }));

    // An open drop-down list is a window of its own: Escape closes the list only.
    auto* list = new ComboBox(&form);
    list->AddItem(QStringLiteral("a"));
    list->Move(0, 2850, 1200, 315);
    auto* combo = qobject_cast<QComboBox*>(list->listWidget());
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    ASSERT_TRUE(combo->view()->isVisible());
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_EQ(clicks, (QStringList { "cancel" }));

    // Ctrl+Enter, a form without a usable Default button, and a form being designed leave the
    // key to the field.
    clicks.clear();
    QTest::keyClick(field->lineEdit(), Qt::Key_Return, Qt::ControlModifier);
    ok->Enabled(false);
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    ok->Enabled(true);
    form.UserMode(false);
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    QTest::keyClick(field->lineEdit(), Qt::Key_Escape);
    EXPECT_EQ(clicks, QStringList());
    EXPECT_EQ(seen,
        (QStringList { "down 17", "down 13", "press 13", "up 13", "up 17", "down 13", "press 13", "up 13",
            "down 13", "press 13", "up 13", "down 27", "press 27", "up 27" }));
    EXPECT_TRUE(form.Unload());
}
