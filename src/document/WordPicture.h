#pragma once
// The picture of one word of a page as the page draws it, marks and pause sign
// included, cropped to its ink and scaled up for a window that shows the word
// alone: the page text's size becomes `textPixels` pixels, smaller if the ink
// would not fit in `room`. The background is transparent.
//
// Throws lumora::Error as DrawPageWordTo does.

#include "document/PageRenderer.h"

#include <QImage>
#include <QSize>

namespace lumora {

QImage PageWordPicture(TPage &page, int line, int word, const TRenderContext &context, int textPixels, QSize room);

} // namespace lumora
