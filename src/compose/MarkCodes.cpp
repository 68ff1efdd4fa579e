#include "compose/MarkCodes.h"

#include "foundation/CodePage.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

namespace lumora {

namespace {

// Unicode mark -> sign code of the sign font (see resources/fonts/README.md).
constexpr std::array<std::pair<char32_t, int>, 35> MarkSigns{{
    {0x0653, 9},  // maddah above
    {0x0654, 10}, // hamza above
    {0x0655, 11}, // hamza below
    // The sources write the three open (staggered) tanween with code points
    // whose Unicode names say otherwise: «مَرَضٗا» U+0657, «مَّرَضٞ» U+065E,
    // «كَصَيِّبٖ» U+0656.
    {0x0656, 44}, // open kasratan
    {0x0657, 35}, // open fathatan
    {0x065C, 68}, // dot below (imala)
    {0x065E, 34}, // open dammatan
    {0x0670, 17}, // superscript alef
    {0x06D6, 50}, // continuing preferred, pausing allowed
    {0x06D7, 49}, // pausing preferred
    {0x06D8, 52}, // pause obligatory
    {0x06D9, 55}, // pause forbidden
    {0x06DA, 54}, // pausing allowed
    {0x06DB, 41}, // pause at one of two places
    {0x06DC, 59}, // small high seen (sad read as seen; sakt)
    {0x06DE, RubElHizbSignCode},
    {0x06DF, 40}, // small high rounded zero
    {0x06E0, 42}, // small high upright rectangular zero
    {0x06E1, 18}, // sukun (head of khah)
    {0x06E2, 53}, // small high meem (iqlab)
    {0x06E3, 58}, // small low seen
    {0x06E4, 32}, // small high madda
    {0x06E5, 69}, // small waw
    {0x06E6, 48}, // small yeh
    {0x06E7, 36}, // small high yeh
    {0x06E8, 60}, // small high noon
    {0x06E9, SajdahSignCode},
    {0x06EA, 72}, // empty centre low stop
    {0x06EB, 61}, // empty centre high stop (ishmam)
    {0x06EC, 76}, // rounded high stop with filled centre
    {0x06ED, 37}, // small low meem
    {0x08F0, 35}, // open fathatan
    {0x08F1, 34}, // open dammatan
    {0x08F2, 44}, // open kasratan
    {0x0671, WaslaSignCode},
}};

constexpr int MaghribiPauseSignCode = 56;

constexpr std::array<int, 10> PauseSignCodes{41, 45, 46, 47, 49, 50, 52, 54, 55, 56};

} // namespace

std::optional<int> SignCodeOfMark(char32_t mark, TScriptStyle style)
{
    if (mark == 0x06D6 && style == TScriptStyle::Maghribi)
        return MaghribiPauseSignCode;
    const auto found = std::find_if(MarkSigns.begin(), MarkSigns.end(), [&](const auto &entry) { return entry.first == mark; });
    if (found == MarkSigns.end())
        return std::nullopt;
    return found->second;
}

bool IsPauseSignCode(int code)
{
    return std::find(PauseSignCodes.begin(), PauseSignCodes.end(), code) != PauseSignCodes.end();
}

bool FitsCodePage1256(char32_t character)
{
    static std::mutex lock;
    static QHash<char32_t, bool> known;
    const std::lock_guard guard(lock);
    const auto found = known.constFind(character);
    if (found != known.constEnd())
        return *found;
    const QString wide = QString::fromUcs4(&character, 1);
    const QByteArray ansi = WideToAnsi(wide);
    const bool fits = ansi.size() == 1 && AnsiToWide(ansi) == wide;
    known.insert(character, fits);
    return fits;
}

} // namespace lumora
