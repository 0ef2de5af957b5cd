// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <exception>
#include <string>

namespace tavrino {

// Shows the exception report for an exception that escaped the window's creation or a handler.
// Returns after OK; after Abort, or when a report is already open, the process ends with exit code 1.
void ReportException(std::exception_ptr error);

// The report's text: the message as a sentence, a blank line, then what OK and Abort do.
QString ReportText(const std::string& message);

// The report's caption: ProgramCaption (app/caption.h), as the Windows help box's.
QString ReportCaption();

} // namespace tavrino
