// Seeds of fuzz_settings_file: settings made with the writer, with every type
// of value and the escapes of a string, and a hand-written file with comments.

#include "FuzzSeeds.h"

#include "platform/SettingsFile.h"

namespace {

lumora::fuzz::Seeds settingsFileSeeds()
{
    const lumora::SettingsContent content{
        {QStringLiteral("Software/Marvotell/Lumora/Viewer/Recent"),
         {{QStringLiteral("LastSoura"), int32_t(2)},
          {QStringLiteral("MediaPath"), QStringLiteral("/home/قارئ/\"Audio\"\\\t\n\x01")},
          {QStringLiteral("MediaRate"), QByteArray("\x00\x00\x00\x00\x00\x00\xf0\x3f", 8)}}},
        {QStringLiteral("Software/Marvotell/Lumora/Viewer/Options"), {{QStringLiteral("Theme"), int32_t(-2147483647 - 1)}}},
    };
    return {
        {QStringLiteral("written"), lumora::WriteSettingsText(content)},
        {QStringLiteral("comments"), QByteArray("; comment\r\n[\\Software\\Key\\]\r\n# more\n  Name = string:\"\\u0627\"\n"
                                                "Other=binary:\n")},
    };
}

} // namespace

LUMORA_FUZZ_SEEDS("fuzz_settings_file", settingsFileSeeds);
