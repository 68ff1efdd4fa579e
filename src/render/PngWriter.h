#pragma once
// Writing a picture as an 8-bit RGB PNG file through libpng, with two choices
// Qt's writer does not offer: white marked as the transparent colour (the
// graph export), and a fast encoding for screens of flat colour and text: no
// row filter and deflate's fastest level, about four times faster than the
// default adaptive filters and, for such pictures, no larger.
//
// Reentrant: threads may write pictures of their own at the same time.
// Throws lumora::Error naming the file when it cannot be created or written;
// a file partly written is removed.

#include <QImage>
#include <QString>

namespace lumora {

struct TPngWriting {
    bool WhiteTransparent = false;
    bool Fast = false;
};

void WritePngFile(const QImage &image, const QString &fileName, TPngWriting writing = {});

} // namespace lumora
