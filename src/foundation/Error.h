#pragma once
// The one exception type of the program. Readers, converters and lookups throw it
// where they meet a problem; the boundary of a command (a menu command, a command
// of the command-line tool) catches it and reports what() to the user.
// The message names the file or item, the offset when there is one, and what was
// wrong, e.g. "LumoraL_26.vlm: Lumora/Soura_2.pqf: stream ends early at offset 118".

#include <QString>
#include <stdexcept>

namespace lumora {

class Error : public std::runtime_error {
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()) {}
    explicit Error(const char *message) : std::runtime_error(message) {}

    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace lumora
