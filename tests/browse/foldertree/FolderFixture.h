// SPDX-License-Identifier: MIT
// A FolderTree over a temporary folder tree: one fixed volume "Test disk" at <tmp>/vol/ and the
// personal folder <tmp>/Documents, answered by the volumes double.
#pragma once

#include "browse/foldertree/FolderTree.h"
#include "browse/treeview/TreeView.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/filemoves/FileMovesDouble.h"
#include "foundation/host/services/messagebox/MessageBoxDouble.h"
#include "foundation/host/services/volumes/VolumesDouble.h"
#include "testkit/Doubles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace KestTest {

// Builds the folders on disk, scripts the volumes double to report them, and offers helpers to
// make a tree and find its nodes by key or by text. SetUp must have run before makeTree, because
// Enumerate reads what was scripted. The node pointers handed out belong to the tree, so fetch
// them again after another Enumerate.
class FolderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        volume = temp.path() + QStringLiteral("/vol/");
        personal = temp.path() + QStringLiteral("/Documents");
        // mkpath makes the parents too. The folder gamma.zip has a name like an archive, to tell
        // folders from files that match the filter.
        for (const char* folder :
            { "vol/alpha/inner", "vol/beta", "vol/delta/d1", "vol/gamma.zip", "Documents/letters" })
            ASSERT_TRUE(QDir().mkpath(temp.filePath(QString::fromLatin1(folder))));
        // One file matches no default pattern, one has an upper-case extension, and deep.zip lies
        // in a folder that holds nothing else.
        for (const char* file :
            { "vol/archive.zip", "vol/notes.txt", "vol/data.RAR", "vol/delta/d1/deep.zip" })
            touch(temp.filePath(QString::fromLatin1(file)));
        auto* volumes = (&KestControls::TestKit::installed<KestControls::VolumesDouble>());
        ASSERT_NE(volumes, nullptr);
        volumes->scriptPersonalFolder(personal);
        volumes->scriptVolumes(
            { { volume, QStringLiteral("Test disk"), KestControls::VolumesService::DriveKind::Fixed } });
    }

    // Writes one byte and replaces any earlier content, unlike the shell command of that name.
    static void touch(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    // A shown, enumerated tree of the given pixel size.
    std::unique_ptr<KestControls::FolderTree> makeTree(QSize size = QSize(300, 400))
    {
        auto tree = std::make_unique<KestControls::FolderTree>();
        tree->resize(size);
        tree->show();
        tree->Enumerate();
        return tree;
    }

    // The child of `parent` with that text, or nullptr.
    static KestControls::Node* child(KestControls::Node* parent, const QString& text)
    {
        // A null parent ends the loop at once, so lookups can be nested and a miss further up
        // comes out as nullptr.
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (static_cast<KestControls::Node*>(parent->child(i))->Text() == text)
                return static_cast<KestControls::Node*>(parent->child(i));
        return nullptr;
    }

    // The key is the volume's path with its final slash. It is looked up first, so an unknown key
    // gives nullptr.
    static KestControls::Node* volumeNode(KestControls::FolderTree& tree, const QString& key)
    {
        return tree.TV().Nodes().exists(key) ? &tree.TV().Nodes().Item(key) : nullptr;
    }

    // In the order the tree shows them, so it checks sorting too.
    static QStringList texts(KestControls::Node* parent)
    {
        QStringList result;
        for (int i = 0; parent && i < parent->childCount(); ++i)
            result << static_cast<KestControls::Node*>(parent->child(i))->Text();
        return result;
    }

    // The installed double itself, so tests can script answers and clear its record.
    static KestControls::MessageBoxDouble& messages()
    {
        return *(&KestControls::TestKit::installed<KestControls::MessageBoxDouble>());
    }
    static QStringList prompts()
    {
        QStringList result;
        for (const auto& call : messages().calls())
            result << call.prompt;
        return result;
    }

    QTemporaryDir temp;
    QString volume; // ends in "/"
    QString personal; // without a trailing "/"
};

} // namespace KestTest
