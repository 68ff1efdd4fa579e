// Writes the fixtures of the `lumora inspect page-file` tests into the folder
// given as the only argument: a page file, the same file cut short, a layout
// record and a way archive holding both (items encrypted with "secret").

#include "document/PageFileFixture.h"

#include "foundation/Error.h"
#include "document/Archive.h"
#include "document/LayoutFile.h"

#include <QDir>
#include <QFile>

#include <cstdio>

using namespace lumora;

static void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw Error(QStringLiteral("%1: cannot write").arg(path));
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: make_page_file_fixtures FOLDER\n", stderr);
        return 2;
    }
    try {
        const QDir dir(QString::fromLocal8Bit(argv[1]));
        dir.mkpath(QStringLiteral("."));
        const QByteArray pageFile = WritePageFile(test::SmallSura());
        TLayoutParams layout = test::TestLayout();
        layout.WordSeparator = '+';
        const QByteArray layoutRecord = LayoutToBytes(layout);
        writeFile(dir.filePath(QStringLiteral("Soura_2.pqf")), pageFile);
        writeFile(dir.filePath(QStringLiteral("short.pqf")), pageFile.left(150));
        writeFile(dir.filePath(QStringLiteral("layout.lmp")), layoutRecord);
        WriteArchive(dir.filePath(QStringLiteral("LumoraL_7.vlm")),
                     {{QStringLiteral("Lumora/Soura_2.pqf"), pageFile}, {LayoutItemName, layoutRecord}},
                     QStringLiteral("secret"));
    } catch (const Error &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
