// Writes the data folder of the `lumora render`, `export` and `hit` tests into
// the folder given as the first argument, laid out with the fonts of the folder
// given as the second:
//   LumoraL_26.vlm  suras 2 and 9 (three pages each) and sura 4, whose second
//                   page has a sign code above 80, with the decoration pictures;
//   LumoraL_7.vlm   sura 2 without the decoration pictures.

#include "document/SyntheticBook.h"

#include "foundation/Error.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

using namespace lumora;
using namespace lumora::test;

// Adds a sign code above 80 to the sign list of the first word of page
// `pageIndex` that has one.
static void BreakFirstSignList(TPageFileContent &content, int pageIndex)
{
    for (const TPageFileLine &line : content.Pages[std::size_t(pageIndex)].Lines)
        for (const TPageFileWord &word : line.Words)
            for (TPageFileSignList &list : content.SignLists)
                if (word.Record && list.Key == QByteArray::number(word.Record->WordId)) {
                    list.Items.push_back({95, 0, 0, 0, 0});
                    return;
                }
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: make_render_fixtures FOLDER FONT_FOLDER\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    try {
        QDir().mkpath(folder);
        RegisterFonts(QString::fromLocal8Bit(argv[2]));
        const TLayoutParams layout = SyntheticLayout();

        TPageFileContent broken = SyntheticSura(layout, 4, SmallSura);
        BreakFirstSignList(broken, 1);

        WriteSyntheticArchive(folder + QStringLiteral("/LumoraL_26.vlm"), layout,
                              {{2, SyntheticSura(layout, 2, SmallSura)},
                               {9, SyntheticSura(layout, 9, SmallSura)},
                               {4, broken}});
        WriteSyntheticArchive(folder + QStringLiteral("/LumoraL_7.vlm"), layout,
                              {{2, SyntheticSura(layout, 2, SmallSura)}}, false);
    } catch (const Error &error) {
        std::fprintf(stderr, "make_render_fixtures: %s\n", error.what());
        return 1;
    }
    return 0;
}
