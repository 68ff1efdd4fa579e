// lumora_fuzz_seeds OUTDIR: writes the seed inputs of every fuzzer.

#include "FuzzSeeds.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace lumora::fuzz {

namespace {

struct SeedSet {
    QString fuzzer;
    SeedFunction make;
};

std::vector<SeedSet> &registry()
{
    static std::vector<SeedSet> list;
    return list;
}

} // namespace

SeedRegistrar::SeedRegistrar(const char *fuzzer, SeedFunction make)
{
    registry().push_back({QString::fromUtf8(fuzzer), make});
}

QByteArray SampleSource(const QString &path)
{
    QFile file(QStringLiteral(LUMORA_SAMPLE_SOURCES "/") + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace lumora::fuzz

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("Usage: lumora_fuzz_seeds OUTDIR\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const auto &set : lumora::fuzz::registry()) {
        if (!out.mkpath(set.fuzzer)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(out.filePath(set.fuzzer)));
            return 1;
        }
        for (const auto &[name, bytes] : set.make()) {
            QFile file(out.filePath(set.fuzzer + QLatin1Char('/') + name));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                return 1;
            }
        }
    }
    return 0;
}
