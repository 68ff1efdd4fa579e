#pragma once
// Writing a picture as an 8-bit RGB PNG file through libpng, with two choices
// Qt's writer does not offer: white marked as the transparent colour (the
// graph export), and a fast encoding for screens of flat colour and text: no
// row filter and deflate's fastest level, about four times faster than the
// default adaptive filters and, for such pictures, no larger. A picture too
// large to hold as one image is written in strips of rows.
//
// Reentrant: threads may write pictures of their own at the same time.
// Throws lumora::Error naming the file when it cannot be created or written;
// a file partly written is removed.

#include <QImage>
#include <QString>

#include <functional>

namespace lumora {

struct TPngWriting {
    bool WhiteTransparent = false;
    bool Fast = false;
};

void WritePngFile(const QImage &image, const QString &fileName, TPngWriting writing = {});

// Writes a picture of `size` whose rows are drawn a strip at a time:
// strip(top, height) gives the rows top .. top + height - 1 as an image of the
// picture's width, at most `stripHeight` rows at once. Only one strip is held
// in memory, whatever the size of the picture.
void WritePngStrips(QSize size, int stripHeight, const std::function<QImage(int top, int height)> &strip,
                    const QString &fileName, TPngWriting writing = {});

} // namespace lumora
