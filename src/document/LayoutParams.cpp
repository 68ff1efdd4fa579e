#include "document/LayoutParams.h"

#include "foundation/Error.h"

#include <cstring>

namespace lumora {

TColor ColorAtOffset(const TLayoutParams &layout, int offset)
{
    if (offset < 0 || offset + 4 > LayoutRecordSize)
        throw Error(QStringLiteral("colour offset %1 is outside the layout record").arg(offset));
    TColor color;
    std::memcpy(&color, reinterpret_cast<const char *>(&layout) + offset, sizeof color);
    return color;
}

} // namespace lumora
