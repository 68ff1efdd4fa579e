#include "foundation/CodePage.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <map>
#include <memory>
#include <vector>

namespace lumora {
namespace {

struct ConverterCloser {
    void operator()(UConverter *c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// Opening an ICU converter is costly next to converting a short word, so each
// thread keeps its converters open. A converter is reset before every use.
UConverter *converterFor(int codePage)
{
    thread_local std::map<int, ConverterPtr> converters;
    auto found = converters.find(codePage);
    if (found == converters.end()) {
        const QByteArray name = "windows-" + QByteArray::number(codePage);
        UErrorCode status = U_ZERO_ERROR;
        ConverterPtr converter(ucnv_open(name.constData(), &status));
        if (U_FAILURE(status))
            converter.reset();
        found = converters.emplace(codePage, std::move(converter)).first;
    }
    if (found->second)
        ucnv_reset(found->second.get());
    return found->second.get();
}

} // namespace

QString AnsiToWide(const QByteArray &text, int codePage)
{
    if (text.isEmpty())
        return {};
    UConverter *converter = converterFor(codePage);
    if (!converter)
        return QString::fromLatin1(text);
    // A single-byte code page never yields more UTF-16 units than bytes.
    std::vector<UChar> buffer(static_cast<size_t>(text.size()) + 1);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_toUChars(converter, buffer.data(), static_cast<int32_t>(buffer.size()),
                                         text.constData(), static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status))
        return {};
    return QString(reinterpret_cast<const QChar *>(buffer.data()), length);
}

QByteArray WideToAnsi(const QString &text, int codePage)
{
    if (text.isEmpty())
        return {};
    UConverter *converter = converterFor(codePage);
    if (!converter)
        return text.toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    // Characters without a mapping are skipped rather than replaced.
    ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_SKIP, nullptr, nullptr, nullptr, &status);
    std::vector<char> buffer(static_cast<size_t>(text.size()) * 2 + 1);
    const int32_t length = ucnv_fromUChars(converter, buffer.data(), static_cast<int32_t>(buffer.size()),
                                           reinterpret_cast<const UChar *>(text.utf16()),
                                           static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status))
        return {};
    return QByteArray(buffer.data(), length);
}

QByteArray Cp1256(const char *utf8)
{
    return WideToAnsi(QString::fromUtf8(utf8));
}

} // namespace lumora
