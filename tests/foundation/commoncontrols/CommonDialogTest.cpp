// SPDX-License-Identifier: MIT
// The common dialog: what it asks the platform's file dialog for (the filter list translated to
// Qt's name filters), what a chosen file and a cancel leave behind.
#include "foundation/commoncontrols/CommonDialog.h"

#include "foundation/core/KestError.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/filedialog/FileDialogDouble.h"
#include "support/ExpectError.h"
#include "testkit/Doubles.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

FileDialogDouble& fileDialog()
{
    return TestKit::installed<FileDialogDouble>();
}

} // namespace

TEST(CommonDialogTest, FilterListsBecomeQtNameFilters)
{
    const struct {
        const char* filter;
        QStringList expected;
    } cases[] = {
        { "Text (*.txt)|*.txt|All files (*.*)|*.*", { "Text (*.txt)", "All files (*)" } },
        { "RTF Files (*.rtf)|*.rtf|All Files (*.*)|*.*", { "RTF Files (*.rtf)", "All Files (*)" } },
        // Several patterns: Qt separates them with blanks.
        { "Pictures|*.bmp;*.png", { "Pictures (*.bmp *.png)" } },
        { "Pictures (*.bmp;*.png)|*.bmp;*.png|", { "Pictures (*.bmp *.png)" } },
        // A description that names other patterns than it filters: Qt reads the last group.
        { "Logs (*.txt)|*.log", { "Logs (*.txt) (*.log)" } },
        { "|*.log", { "(*.log)" } },
        // Pairs without patterns, and a description left over at the end, are left out.
        { "Empty||Text|*.txt|Dangling", { "Text (*.txt)" } },
        { "Only a description", {} },
        { "", {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileDialogService::filtersFromList(QString::fromUtf8(c.filter)).filters, c.expected)
            << c.filter;
}

TEST(CommonDialogTest, ShowOpenAsksWithItsSettingsAndTakesTheChosenFile)
{
    QWidget owner;
    auto* dialog = new CommonDialog(&owner);
    dialog->DialogTitle(QStringLiteral("Open File"));
    dialog->Filter(QStringLiteral("RTF Files (*.rtf)|*.rtf|All Files (*.*)|*.*"));
    dialog->DefaultExt(QStringLiteral("ini"));
    dialog->Flags(0x201000);
    dialog->InitDir(QStringLiteral("/srv/prompts"));
    dialog->CancelError(true);
    fileDialog().scriptFile(QStringLiteral("/srv/prompts/welcome.rtf"), 1);

    dialog->ShowOpen();

    ASSERT_EQ(fileDialog().requests().size(), 1u);
    const FileDialogService::Request& request = fileDialog().requests().front();
    EXPECT_EQ(request.kind, FileDialogService::Kind::Open);
    EXPECT_EQ(request.title, "Open File");
    EXPECT_EQ(request.filters, QStringList({ "RTF Files (*.rtf)", "All Files (*)" }));
    EXPECT_EQ(request.filterIndex, 0);
    EXPECT_EQ(request.defaultExt, "ini");
    EXPECT_EQ(request.fileName, "");
    EXPECT_EQ(request.initialFolder, "/srv/prompts");
    EXPECT_EQ(request.flags, FileDialogFlags::FileMustExist | FileDialogFlags::LongNames);
    EXPECT_EQ(dialog->FileName(), "/srv/prompts/welcome.rtf");
    EXPECT_EQ(dialog->FilterIndex(), 2); // the filter the user chose last, 1-based
}

// A pair without patterns is not shown, but FilterIndex still counts it: the index goes to the
// filter of its own pair both ways.
TEST(CommonDialogTest, FilterIndexCountsThePairsLeftOut)
{
    CommonDialog dialog;
    dialog.Filter(QStringLiteral("Text|*.txt|Nothing||Images|*.png"));
    dialog.FilterIndex(3);
    fileDialog().scriptFile(QStringLiteral("/tmp/a.png"));
    dialog.ShowOpen();
    ASSERT_EQ(fileDialog().requests().size(), 1u);
    EXPECT_EQ(fileDialog().requests().front().filters, QStringList({ "Text (*.txt)", "Images (*.png)" }));
    EXPECT_EQ(fileDialog().requests().front().filterIndex, 1);
    EXPECT_EQ(dialog.FilterIndex(), 3);

    fileDialog().scriptFile(QStringLiteral("/tmp/a.txt"), 0);
    dialog.ShowOpen();
    EXPECT_EQ(dialog.FilterIndex(), 1);
    dialog.FilterIndex(2); // the pair left out: the first filter is shown
    fileDialog().scriptFile(QStringLiteral("/tmp/b.txt"));
    dialog.ShowOpen();
    EXPECT_EQ(fileDialog().requests().back().filterIndex, 0);
}

TEST(CommonDialogTest, FilterIndexPicksTheFirstFilterShown)
{
    const struct {
        int16_t filterIndex;
        int expected;
    } cases[] = { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 0 }, { -1, 0 } };
    for (const auto& c : cases) {
        TestKit::installDoubles();
        CommonDialog dialog;
        dialog.Filter(QStringLiteral("Text|*.txt|All|*.*"));
        dialog.FilterIndex(c.filterIndex);
        fileDialog().scriptFile(QStringLiteral("/tmp/a.txt"));
        dialog.ShowSave();
        ASSERT_EQ(fileDialog().requests().size(), 1u);
        EXPECT_EQ(fileDialog().requests().front().kind, FileDialogService::Kind::Save);
        EXPECT_EQ(fileDialog().requests().front().filterIndex, c.expected) << c.filterIndex;
        EXPECT_EQ(dialog.FilterIndex(), c.expected + 1) << c.filterIndex;
    }
}

TEST(CommonDialogTest, ACancelRaisesOnlyWithCancelErrorAndKeepsTheFileName)
{
    for (const bool cancelError : { true, false }) {
        SCOPED_TRACE(cancelError);
        CommonDialog dialog;
        dialog.FileName(QStringLiteral("before.rtf"));
        dialog.FilterIndex(2);
        dialog.CancelError(cancelError);
        fileDialog().scriptCancel();
        const auto error = KestTest::raisedError([&] { dialog.ShowOpen(); });
        EXPECT_EQ(error.has_value(), cancelError);
        if (error) {
            EXPECT_EQ(error->Number(), 32755);
            EXPECT_EQ(error->Description(), QStringLiteral("Cancel was selected."));
        }
        EXPECT_EQ(dialog.FileName(), "before.rtf");
        EXPECT_EQ(dialog.FilterIndex(), 2);
        // The name shown at first is the one the dialog held.
        EXPECT_EQ(fileDialog().requests().back().fileName, "before.rtf");
    }
}

TEST(CommonDialogTest, TheRealDialogIsSetUpFromTheRequest)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("notes.rtf"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Services::reset<FileDialogService>(); // the real one, on QFileDialog

    QWidget owner;
    CommonDialog dialog(&owner);
    dialog.DialogTitle(QStringLiteral("Open File"));
    dialog.Filter(QStringLiteral("RTF Files (*.rtf)|*.rtf|All Files (*.*)|*.*"));
    dialog.FilterIndex(2);
    dialog.DefaultExt(QStringLiteral("ini"));
    dialog.InitDir(dir.path());
    dialog.Flags(FileDialogFlags::FileMustExist | FileDialogFlags::LongNames);
    bool seen = false;
    // Runs inside the dialog's own event loop: check it, then choose the file.
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        seen = true;
        EXPECT_EQ(shown->windowTitle(), "Open File");
        EXPECT_EQ(shown->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(shown->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(shown->nameFilters(), QStringList({ "RTF Files (*.rtf)", "All Files (*)" }));
        EXPECT_EQ(shown->selectedNameFilter(), "All Files (*)");
        EXPECT_EQ(shown->defaultSuffix(), "ini");
        EXPECT_EQ(shown->directory().absolutePath(), QDir(dir.path()).absolutePath());
        EXPECT_EQ(shown->window()->parentWidget(), &owner);
        shown->selectNameFilter(QStringLiteral("RTF Files (*.rtf)"));
        shown->selectFile(existing);
        static_cast<QDialog*>(shown)->accept(); // QFileDialog checks the name as a click on Open would
    });
    dialog.ShowOpen();
    EXPECT_TRUE(seen);
    EXPECT_EQ(dialog.FileName(), QFileInfo(existing).absoluteFilePath());
    EXPECT_EQ(dialog.FilterIndex(), 1);
}
