// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the whole form-file load, widgets and all: every input must be loaded
// or refused with a FormFileError, never crash, leak or hang; a loaded form must save, and load
// again. Slow (each input makes a form); fuzz_formfile_reader searches the reader alone faster.
#include "foundation/host/contract/Form.h"
#include "foundation/host/persistence/FormFile.h"
#include "testkit/VirtualTime.h"

#include <QApplication>
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Lives for the whole run: the reader makes widgets.
    new QApplication(*argc, *argv);
    KestControls::TestKit::installVirtualTime(QDateTime(QDate(2004, 2, 12), QTime(10, 0)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::unique_ptr<KestControls::Form> form;
    try {
        form = KestControls::FormFile::loadFromData(bytes, QStringLiteral("fuzz.kfm"));
    } catch (const KestControls::FormFileError&) {
        return 0; // a refusal is a correct answer
    }
    // What loaded must save, and what was saved must load again: an exception escaping here
    // ends the run as a finding.
    const QByteArray saved = KestControls::FormFile::saveToData(*form);
    KestControls::FormFile::loadFromData(saved, QStringLiteral("saved.kfm"));
    return 0;
}
