// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/shown.h"

#include "tools/fless-check/utf8.h"

#include <cstdio>

namespace flesscheck {

namespace {
bool Hidden(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1)
        return lead < 0x20 || lead == 0x7F;
    // C1 controls, the no-break space, and the byte-order mark.
    return (lead == 0xC2 && static_cast<unsigned char>(sequence[1]) <= 0xA0) || sequence == "\xEF\xBB\xBF";
}

void AppendEscaped(std::string& out, std::string_view bytes) {
    for (const char c : bytes) {
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
        out += escape;
    }
}
} // namespace

std::string Shown(std::string_view value) {
    const std::size_t bytes = value.size();
    std::string out = "\"";
    for (std::size_t characters = 0; !value.empty(); ++characters) {
        if (characters == ShownCharacters)
            return out + "\"... (" + std::to_string(bytes) + " bytes)";
        std::size_t length = Utf8SequenceLength(value);
        const bool invalid = length == 0;
        if (invalid)
            length = 1;
        const std::string_view sequence = value.substr(0, length);
        if (invalid || Hidden(sequence))
            AppendEscaped(out, sequence);
        else if (sequence == "\\" || sequence == "\"")
            (out += '\\') += sequence;
        else
            out += sequence;
        value.remove_prefix(length);
    }
    return out + "\"";
}

} // namespace flesscheck
