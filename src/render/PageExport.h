#pragma once
// Saving every page of the open sura as a picture of the whole screen, as the
// viewer shows it: one file per page, named "<name>_<page><extension>" after
// the chosen name (page numbers from 1, the extension as typed), in the format
// its extension names (".png", ".jpg" or ".bmp", in any case).
//
// Throws lumora::Error when a file cannot be written (the export stops there;
// the files written before stay) and the errors of the page drawing. The page
// shown and its index are restored in any case; the screen image then holds
// the last page composed, as the viewer's own Save As leaves it.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lumora {

class TPageView;
class TProgressControl;

// The writer format of an extension ("PNG", "JPG", "BMP"), compared without
// regard to case; empty for any other extension.
QByteArray PictureFormatFor(const QString &extension);

// The file of page pageNumber (from 1) of an export to fileName.
QString ExportedPageName(const QString &fileName, int pageNumber);

// Composes each page of the view's book in turn and writes it. With an
// extension of no known format the pages are still composed, and nothing is
// written. Returns the names of the files written, in page order.
QStringList SaveAllPages(TPageView &view, const QString &fileName, TProgressControl *progress = nullptr);

} // namespace lumora
