// SPDX-License-Identifier: MIT
// The dialog designed in Qt Designer, built by uic's code and, where the package has its Designer
// plugin, by QUiLoader from the same file: both give the controls the properties it holds.
#include "ui_CopyDialog.h"

#include <KestControls/TestKit.h>

#include <QDialog>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

#ifdef KEST_DESIGNER_PLUGINS
#include <QUiLoader>
#endif

using namespace KestControls;

namespace {
void expectCopyDialog(QWidget* dialog)
{
    auto* progress = dialog->findChild<KestProgressBar*>(QStringLiteral("progress"));
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->Appearance(), EVPRGAppearanceConstants::epba3D);
    EXPECT_TRUE(progress->Segments());
    EXPECT_EQ(progress->Value(), 25);
    auto* keep = dialog->findChild<KestCheckBox*>(QStringLiteral("keepCopies"));
    ASSERT_NE(keep, nullptr);
    EXPECT_EQ(keep->Caption(), QStringLiteral("Keep the copies when cancelled"));
}
} // namespace

TEST(CopyDialog, UicBuildsIt)
{
    QDialog dialog;
    Ui::CopyDialog ui;
    ui.setupUi(&dialog);
    expectCopyDialog(&dialog);
}

#ifdef KEST_DESIGNER_PLUGINS
TEST(CopyDialog, UiLoaderLoadsItWithTheInstalledPlugin)
{
    QUiLoader loader;
    loader.addPluginPath(QStringLiteral(KEST_DESIGNER_PLUGINS));
    QFile file(QStringLiteral(KEST_COPY_DIALOG_UI));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::unique_ptr<QWidget> dialog(loader.load(&file));
    ASSERT_NE(dialog, nullptr) << qPrintable(loader.errorString());
    expectCopyDialog(dialog.get());
}
#endif
