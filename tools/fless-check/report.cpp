// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/report.h"

#include "tools/fless-check/shown.h"
#include "tools/fless-check/translation.h"

namespace flesscheck {

// Builds the whole report as one string: the file name is escaped once and then reused to start
// each finding's line and the closing count line, which is written even when findings is empty.
std::string Report(std::string_view fileName, const std::vector<Finding>& findings) {
    const std::string file = ShownName(fileName);
    std::string text;
    for (const auto& finding : findings)
        ((((text += file) += ':') += std::to_string(finding.Line)) += ": ") += finding.Text + '\n';
    // Zero and one have messages of their own; only larger counts go through Format.
    const std::string count = findings.empty() ? std::string(Tr("no findings"))
                              : findings.size() == 1
                                  ? std::string(Tr("1 finding"))
                                  : Format(Tr("%1$s findings"), {std::to_string(findings.size())});
    return (((text += file) += ": ") += count) += '\n';
}

} // namespace flesscheck
