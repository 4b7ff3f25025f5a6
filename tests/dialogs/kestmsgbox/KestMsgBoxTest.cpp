// SPDX-License-Identifier: MIT
// The KestMsgBox control: a new control shows one OK without an icon; Show hands its settings
// to the message box unchanged and keeps the answer; setters notify their keys; persisted keys
// round-trip and defaults are not written; the design-time square and run-time invisibility.
#include "dialogs/kestmsgbox/KestMsgBox.h"

#include "dialogs/msgbox/frmKestMsgBox_p.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/children/Image.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/persistence/TypeRegistry.h"

#include "testkit/TestWorld.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

using namespace KestControls;

namespace {

// A copy of what the dialog showed, filled while it is up, so that a test can check it after Show
// has returned.
struct Seen {
    bool shown = false;
    QString caption;
    QStringList buttons; // captions of the visible answer buttons, Help included
    bool anyIcon = false;
    OLE_COLOR backColor = 0;
};

// Records what the dialog shows, then clicks the answer button with the given caption.
void answerWith(const QString& caption, Seen& seen)
{
    // The caption is captured by value but seen by reference, so the caller's Seen must still be
    // alive when the dialog runs. The hook has to be set before Show, which runs it.
    Form::setModalHook([caption, &seen](Form& form) {
        // A cast to a reference throws when another kind of form is shown, so a wrong dialog
        // cannot pass unnoticed.
        auto& box = dynamic_cast<frmKestMsgBox&>(form);
        seen.shown = true;
        seen.caption = box.windowTitle();
        seen.backColor = box.BackColor();
        seen.anyIcon = box.imgCritical().Visible() || box.imgQuestion().Visible()
            || box.imgExclaimation().Visible() || box.imgInformation().Visible();
        CommandButton* chosen = nullptr;
        // Visits the four buttons by index and records the visible ones in that order, which is
        // the order the tests compare.
        for (int16_t i = 0; i < 4; ++i) {
            if (!box.cmdButton(i).Visible())
                continue;
            seen.buttons << box.cmdButton(i).Caption();
            if (box.cmdButton(i).Caption() == caption)
                chosen = &box.cmdButton(i);
        }
        // The click waits until the loop has recorded every button, because it may close the
        // dialog. If no caption matches, nothing is clicked and the list of captions in seen tells
        // what was there.
        if (chosen)
            chosen->pushButton()->click();
    });
}

TEST(KestMsgBoxTest, ANewControlShowsOneOkWithoutIconAndAnswersOne)
{
    QWidget host;
    KestMsgBox control(&host);
    EXPECT_EQ(control.Buttons(), MsgBoxStyle::vbOKOnly);
    EXPECT_EQ(control.ForeColor(), 0x80000012u);
    EXPECT_EQ(control.BackColor(), 0x8000000Fu);
    ASSERT_TRUE(control.Font());
    // Without a font of its own the control takes the ambient one; the names are compared, not the
    // objects.
    EXPECT_EQ(control.Font()->Name(), control.Ambient().Font()->Name());

    Seen seen;
    answerWith(QStringLiteral("OK"), seen);
    EXPECT_EQ(control.Show(), MsgBoxResult::vbOK);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.buttons, QStringList { QStringLiteral("OK") });
    EXPECT_FALSE(seen.anyIcon);
    // The system colour reaches the dialog as it is.
    EXPECT_EQ(seen.backColor, 0x8000000Fu);
    // The answer is kept as well as returned: Result holds the same 1 that Show gave back as vbOK.
    EXPECT_EQ(int32_t(control.Result()), 1);
}

TEST(KestMsgBoxTest, ShowHandsOverTheSettingsAndKeepsTheAnswer)
{
    QWidget host;
    KestMsgBox control(&host);
    control.Title(QStringLiteral("Borrar"));
    control.Prompt(QStringLiteral("¿Seguro?"));
    control.Language(UILanguage::Spanish);
    control.BackColor(0x00C0FFFF);
    // Yes and No (4), question icon (32), second button as default (256) and Help (16384), 16676
    // in all.
    control.Buttons(MsgBoxStyle(4 + 32 + 256 + 16384));

    Seen seen;
    answerWith(QStringLiteral("No"), seen);
    EXPECT_EQ(int32_t(control.Show()), 7);
    EXPECT_EQ(seen.caption, QStringLiteral("Borrar"));
    // The captions follow the control's Language, and Help comes after the answer buttons.
    EXPECT_EQ(seen.buttons,
        (QStringList { QStringLiteral("S\u00ED"), QStringLiteral("No"), QStringLiteral("Ayuda") }));
    EXPECT_TRUE(seen.anyIcon);
    EXPECT_EQ(seen.backColor, 0x00C0FFFFu);
    EXPECT_EQ(int32_t(control.Result()), 7);
    // Nothing of the showing is written back into the settings.
    EXPECT_EQ(control.BoxWidth(), 0.0f);
    EXPECT_EQ(control.BoxHeight(), 0.0f);

    // Closed without an answer: 0.
    Form::setModalHook([](Form& form) { form.close(); });
    // Result held 7 from the showing before, so the 0 proves that closing overwrites the old
    // answer.
    EXPECT_EQ(int32_t(control.Show()), 0);
    EXPECT_EQ(int32_t(control.Result()), 0);
}

TEST(KestMsgBoxTest, EverySetterNotifiesItsKey)
{
    KestMsgBox control;
    QStringList keys;
    // Collects the keys in the order they are sent, so a missing, doubled or misnamed notification
    // shows up as a difference in the list.
    QObject::connect(&control, &UserControl::PropertyChanged, [&](const QString& key) { keys << key; });
    control.Language(UILanguage::German);
    control.Font(StdFont::fromQFont(QFont(QStringLiteral("DejaVu Sans"), 12)));
    control.ForeColor(255);
    control.BackColor(0);
    control.AutoCloseAfterSecs(3);
    control.Buttons(MsgBoxStyle::vbYesNo);
    control.Prompt(QStringLiteral("p"));
    control.Title(QStringLiteral("t"));
    control.HelpFile(QStringLiteral("h.chm"));
    control.ContextID(7);
    control.RichText(true);
    control.BoxHeight(900);
    control.BoxWidth(3000);
    control.BoxWidth(3000); // the same value notifies again
    // Fourteen calls give fourteen keys: each setter notifies once, and for its own key alone.
    EXPECT_EQ(keys,
        (QStringList { "Language", "Font", "ForeColor", "BackColor", "AutoCloseAfterSecs", "Buttons",
            "Prompt", "Title", "HelpFile", "ContextID", "RichText", "BoxHeight", "BoxWidth", "BoxWidth" }));
}

TEST(KestMsgBoxTest, PersistedKeysRoundTripAndDefaultsAreNotWritten)
{
    QWidget host;
    KestMsgBox fresh(&host);
    PropertyBag empty;
    // The bag of an untouched control stays empty, which shows that each value is compared with
    // its default before it is written.
    fresh.writeProperties(empty);
    EXPECT_TRUE(empty.toJson().isEmpty()) << QJsonDocument(empty.toJson()).toJson().constData();

    KestMsgBox source(&host);
    // The values set from here on differ from the defaults; one that did not would be left out of
    // the bag and break the list of keys below.
    source.Language(UILanguage::French);
    source.Font(StdFont::fromQFont(QFont(QStringLiteral("DejaVu Serif"), 14)));
    source.ForeColor(0x0000FF);
    source.BackColor(0xFFFFFF);
    source.AutoCloseAfterSecs(12);
    source.Buttons(MsgBoxStyle(16676));
    source.Prompt(QStringLiteral("<B>Sure?</B>"));
    source.Title(QStringLiteral("Title"));
    source.HelpFile(QStringLiteral("app.chm"));
    source.ContextID(42);
    source.RichText(true);
    // 1234.5 has an exact binary form, so it can be compared for equality after the trip through
    // JSON.
    source.BoxHeight(1234.5f);
    source.BoxWidth(4321);
    // Result is filled by showing the box: with 16676 the second button, index 1, is No, which
    // answers 7.
    Form::setModalHook(
        [](Form& form) { dynamic_cast<frmKestMsgBox&>(form).cmdButton(1).pushButton()->click(); });
    ASSERT_EQ(int32_t(source.Show()), 7);

    PropertyBag bag;
    source.writeProperties(bag);
    QStringList keys;
    // The bag is an array of pairs with the key first, so the order of writing can be checked too;
    // a JSON object would not keep it.
    for (const QJsonValue& pair : bag.toJson())
        keys << pair.toArray().at(0).toString();
    EXPECT_EQ(keys,
        (QStringList { "Language", "Font", "ForeColor", "BackColor", "AutoCloseAfterSecs", "Buttons",
            "Prompt", "Title", "HelpFile", "ContextID", "RichText", "Result", "BoxHeight", "BoxWidth" }));

    // Through JSON, as a form file keeps it, into a control the loader made.
    const PropertyBag stored = PropertyBag::fromJson(bag.toJson());
    // The host is the parent, but the pointer owns the control. It is declared after the host and
    // so deletes the control first, which takes it off the host's list of children.
    std::unique_ptr<UserControl> made(
        TypeRegistry::instance().create(QStringLiteral("KestMsgBox"), &host, Creation::Deferred));
    // The cast gives null both for a wrong type and for a control that was not created, so the
    // next line covers both.
    auto* copy = qobject_cast<KestMsgBox*>(made.get());
    ASSERT_TRUE(copy);
    // A copy, because stored is const and the reading is done on a bag that is not.
    PropertyBag reading = stored;
    copy->readProperties(reading);
    EXPECT_EQ(copy->Language(), UILanguage::French);
    // Name and size are compared, since the loaded control has a font object of its own.
    EXPECT_EQ(copy->Font()->Name(), source.Font()->Name());
    EXPECT_EQ(copy->Font()->Size(), source.Font()->Size());
    EXPECT_EQ(copy->ForeColor(), 0x0000FFu);
    EXPECT_EQ(copy->BackColor(), 0xFFFFFFu);
    EXPECT_EQ(copy->AutoCloseAfterSecs(), 12);
    EXPECT_EQ(int32_t(copy->Buttons()), 16676);
    EXPECT_EQ(copy->Prompt(), QStringLiteral("<B>Sure?</B>"));
    EXPECT_EQ(copy->Title(), QStringLiteral("Title"));
    EXPECT_EQ(copy->HelpFile(), QStringLiteral("app.chm"));
    EXPECT_EQ(copy->ContextID(), 42);
    EXPECT_TRUE(copy->RichText());
    EXPECT_EQ(int32_t(copy->Result()), 7);
    EXPECT_EQ(copy->BoxHeight(), 1234.5f);
    EXPECT_EQ(copy->BoxWidth(), 4321.0f);
}

TEST(KestMsgBoxTest, ASquareWithItsPictureInTheDesignerInvisibleWhileTheFormRuns)
{
    QWidget host;
    host.resize(400, 300);
    // Created with new and owned by the host, which deletes it at the end of the test.
    auto* control = new KestMsgBox(&host);
    // Design mode is set before the host is shown, because the control keeps itself invisible
    // while the form runs.
    control->Ambient().UserMode(false);
    host.show();
    EXPECT_TRUE(control->isVisible());
    // A size that is not square is asked for, and the control has to return to its fixed width and
    // height, with the picture filling it.
    control->resize(100, 60);
    EXPECT_EQ(control->Surface().Width(), KestMsgBox::FixedWidth);
    EXPECT_EQ(control->Surface().Height(), KestMsgBox::FixedHeight);
    EXPECT_TRUE(control->imgControl().Visible());
    EXPECT_TRUE(control->imgControl().Stretch());
    EXPECT_EQ(control->imgControl().Width(), KestMsgBox::FixedWidth);
    EXPECT_EQ(control->imgControl().Height(), KestMsgBox::FixedHeight);

    control->Ambient().UserMode(true);
    EXPECT_FALSE(control->isVisible());
    // An explicit show() must not bring the control back at run time, so hiding it once at the
    // change of mode would not be enough.
    control->show();
    EXPECT_FALSE(control->isVisible());
    EXPECT_FALSE(control->imgControl().Visible());
}

} // namespace
