#include "document/ThreadFonts.h"

#include <QFont>

namespace lumora {

QGlyphRun TThreadFonts::InThisThread(const QGlyphRun &run)
{
    const QRawFont font = fontFor(run.rawFont());
    if (!font.isValid())
        return run;
    QGlyphRun copy = run;
    copy.setRawFont(font);
    return copy;
}

QRawFont TThreadFonts::fontFor(const QRawFont &shaped)
{
    Key key{shaped.familyName(), shaped.styleName(), shaped.pixelSize(), shaped.weight(), int(shaped.style())};
    const auto found = m_fonts.constFind(key);
    if (found != m_fonts.constEnd())
        return *found;
    QFont font(key.Family);
    font.setStyleName(key.StyleName);
    font.setPixelSize(qRound(key.PixelSize));
    font.setWeight(QFont::Weight(key.Weight));
    font.setStyle(QFont::Style(key.Style));
    QRawFont made = QRawFont::fromFont(font);
    if (made.isValid() && made.pixelSize() != key.PixelSize)
        made.setPixelSize(key.PixelSize);
    if (made.isValid() && made.familyName() != key.Family)
        made = QRawFont();
    m_fonts.insert(std::move(key), made);
    return made;
}

} // namespace lumora
