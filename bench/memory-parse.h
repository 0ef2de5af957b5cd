// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>

#include <string>

// The quiz's parser over a file's bytes already in memory, into a fresh table each time: its cost without
// I/O, which read-bench and fless-check-bench both set their figures beside.
void ParseInMemory(benchmark::State& state, const std::string& bytes);
