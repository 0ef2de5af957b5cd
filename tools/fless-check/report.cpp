// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/fless-check/report.h"

namespace flesscheck {

// Writes the findings in the order given, without sorting them, then a closing line that names the
// file again and reads "no findings" when the list is empty.
std::string Report(std::string_view file, const std::vector<Finding>& findings) {
    std::string text;
    for (const auto& finding : findings)
        ((((text += file) += ':') += std::to_string(finding.Line)) += ": ") += finding.Text + '\n';
    const std::string count = findings.empty() ? "no" : std::to_string(findings.size());
    return (((text += file) += ": ") += count) + (findings.size() == 1 ? " finding\n" : " findings\n");
}

} // namespace flesscheck
