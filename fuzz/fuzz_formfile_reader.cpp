// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the form-file reader alone, with no widget made: every input must be
// described or refused with a FormFileError, and every value in the description's property bags
// must read as each type or be refused with a PropertyBagError (embedded pictures have their
// size checked before they are decoded); never a crash, a leak or a hang. Thousands of inputs a
// second; fuzz_formfile loads whole forms, widgets and all, far more slowly.
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/FormFile.h"
#include "foundation/host/persistence/PropertyBag.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QJsonArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace KestControls;

namespace {

// Reads `key` with every type a control may ask for; each read gives a value or refuses it.
void readEveryWay(const PropertyBag& bag, const QString& key)
{
    const auto attempt = [](auto&& read) {
        try {
            read();
        } catch (const PropertyBagError&) {
        }
    };
    attempt([&] { bag.ReadProperty(key, false); });
    attempt([&] { bag.ReadProperty(key, int16_t(0)); });
    attempt([&] { bag.ReadProperty(key, int32_t(0)); });
    attempt([&] { bag.ReadProperty(key, OLE_COLOR(0)); });
    attempt([&] { bag.ReadProperty(key, int64_t(0)); });
    attempt([&] { bag.ReadProperty(key, 0.0f); });
    attempt([&] { bag.ReadProperty(key, 0.0); });
    attempt([&] { bag.ReadProperty(key, QString()); });
    attempt([&] { bag.ReadProperty(key, std::shared_ptr<StdFont>()); });
    attempt([&] {
        const auto picture = bag.ReadProperty(key, std::shared_ptr<StdPicture>());
        if (picture
            && (picture->image().width() > PropertyBag::MaxPictureSide
                || picture->image().height() > PropertyBag::MaxPictureSide))
            std::abort(); // decoded beyond the limit
    });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Lives for the whole run: fonts need the application object (no widgets are made).
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    FormFileDescription description;
    try {
        description = FormFile::read(bytes, QStringLiteral("fuzz.kfm"));
    } catch (const FormFileError&) {
        return 0; // a refusal is a correct answer
    }
    // What was accepted keeps to the limits.
    if (description.controls.size() > size_t(FormFile::MaxControls))
        std::abort();
    for (const FormFileDescription::Control& control : description.controls) {
        if (control.name.isEmpty() || control.name.size() > FormFile::MaxNameLength || control.width < 0
            || control.width > FormFile::MaxExtentTwips || control.height < 0
            || control.height > FormFile::MaxExtentTwips)
            std::abort();
        for (const QJsonValue& pair : control.properties.toJson())
            readEveryWay(control.properties, pair.toArray().at(0).toString());
    }
    return 0;
}
