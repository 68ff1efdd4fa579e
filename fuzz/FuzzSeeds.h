#pragma once
// Seed inputs of the fuzzers, made with the writers of the formats. A file
// fuzz/<Name>Seeds.cpp registers the seeds of one fuzzer:
//   LUMORA_FUZZ_SEEDS("fuzz_name", function);
// where function returns named inputs. lumora_fuzz_seeds OUTDIR writes each
// to OUTDIR/<fuzzer>/<seed name>.

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace lumora::fuzz {

using Seeds = std::vector<std::pair<QString, QByteArray>>;
using SeedFunction = Seeds (*)();

struct SeedRegistrar {
    SeedRegistrar(const char *fuzzer, SeedFunction make);
};

// The bytes of a file of the sample data's sources in the repository, e.g.
// SampleSource("content/way26/Readers5.xml"); empty when it cannot be read.
QByteArray SampleSource(const QString &path);

} // namespace lumora::fuzz

#define LUMORA_FUZZ_CONCAT_INNER(a, b) a##b
#define LUMORA_FUZZ_CONCAT(a, b) LUMORA_FUZZ_CONCAT_INNER(a, b)
#define LUMORA_FUZZ_SEEDS(...) \
    static const lumora::fuzz::SeedRegistrar LUMORA_FUZZ_CONCAT(seedRegistrar, __LINE__)(__VA_ARGS__)
