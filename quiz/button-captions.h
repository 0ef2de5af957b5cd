// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace tavrino {

// The captions of bButton, which are the state of the question cycle.
inline const std::string StartCaption = "Start";
inline const std::string AnswerCaption = "Äntwert";
inline const std::string NextCaption = "Nächst Fro";
inline const std::string FinishedCaption = "Fäerdech";

} // namespace tavrino
