// SPDX-License-Identifier: MIT
// The File Name page: it shows the first selected control's FileName, typing marks it
// changed, Apply stores the trimmed text, and the browse button asks the open dialog for a GIF.
#include "dialogs/about/PropFileName.h"

#include "foundation/commoncontrols/CommonDialog.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/services/filedialog/FileDialogDouble.h"
#include "input/textbox/KestTextBox.h"
#include "testkit/Doubles.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace KestControls;

// Any control with a FileName property will do: the page reads and writes it by name.
using FileHolder = CommonDialog;

TEST(PropFileNameTest, ShowsTheFileNameAndAppliesTheTrimmedText)
{
    FileHolder holder;
    holder.FileName(QStringLiteral("/films/bird.gif"));
    PropFileName page;
    EXPECT_EQ(page.Caption(), QStringLiteral("File Name"));
    EXPECT_EQ(page.lblPathName().Caption(), QStringLiteral("File Path Name:"));
    EXPECT_TRUE(page.txtFileName().Button());

    page.SelectedControls({ &holder });
    EXPECT_EQ(page.txtFileName().Text(), QStringLiteral("/films/bird.gif"));
    EXPECT_FALSE(page.Changed());

    page.txtFileName().Text(QStringLiteral("  /films/kestrel hover.gif   "));
    EXPECT_TRUE(page.Changed());
    EXPECT_TRUE(page.apply());
    EXPECT_EQ(holder.FileName(), QStringLiteral("/films/kestrel hover.gif"));
    EXPECT_FALSE(page.Changed());
}

TEST(PropFileNameTest, TheBrowseButtonPicksAGifAndCancelChangesNothing)
{
    auto& dialogs = TestKit::installed<FileDialogDouble>();
    FileHolder holder;
    holder.FileName(QStringLiteral("/films/bird.gif"));
    PropFileName page;
    page.SelectedControls({ &holder });

    dialogs.scriptCancel();
    page.txtFileName().cmdButton().pushButton()->click();
    ASSERT_EQ(dialogs.requests().size(), 1u);
    const FileDialogService::Request& request = dialogs.requests()[0];
    EXPECT_EQ(request.title, QStringLiteral("Select GIF File"));
    EXPECT_EQ(request.fileName, QStringLiteral("/films/bird.gif"));
    EXPECT_EQ(request.flags & FileDialogFlags::FileMustExist, FileDialogFlags::FileMustExist);
    EXPECT_EQ(request.filters.size(), 2);
    EXPECT_EQ(page.txtFileName().Text(), QStringLiteral("/films/bird.gif"));
    EXPECT_FALSE(page.Changed());

    dialogs.scriptFile(QStringLiteral("/films/falcon.gif"));
    page.txtFileName().cmdButton().pushButton()->click();
    EXPECT_EQ(page.txtFileName().Text(), QStringLiteral("/films/falcon.gif"));
    EXPECT_TRUE(page.Changed());
    EXPECT_TRUE(page.apply());
    EXPECT_EQ(holder.FileName(), QStringLiteral("/films/falcon.gif"));
}
