// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/io-errors.h"
#include "data/rivers.h"
#include "data/vocabulary.h"
#include "tests/support/river-files.h"
#include "tests/support/scratch-directory.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

using namespace tavrino;
using namespace tavrino::testing;

namespace {

class ReadRiversFailure : public InScratchDirectory {
protected:
    // Reads and returns the error, with a table whose every slot held something beforehand.
    EInOutError ReadFailing() {
        for (int n = 1; n <= TLuxRivers::size(); ++n)
            table_[n] = StoredRecord(n);
        try {
            ReadRivers(table_);
        } catch (const EInOutError& error) {
            return error;
        }
        throw std::logic_error("ReadRivers did not fail");
    }
    TLuxRivers table_;
};

TEST_F(ReadRiversFailure, NoFileIsFileNotFoundAndLeavesTheTableAlone) {
    const EInOutError error = ReadFailing();
    EXPECT_EQ(error.ErrorCode, 2);
    EXPECT_STREQ(error.what(), "File not found");
    ExpectSameTable(table_, TableOf(1, 17), "after the failure");
}

TEST_F(ReadRiversFailure, ANameThatOnlyStartsTheSameIsNotTheFile) {
    WriteFile("fless.txt.bak", Join(RecordsLines(1, 15), "\n"));
    WriteFile("fless", Join(RecordsLines(1, 15), "\n"));
    EXPECT_EQ(ReadFailing().ErrorCode, 2);
}

// The name goes to the operating system unchanged, so its file system decides whether case counts.
#ifdef _WIN32
using ReadRiversOnWindows = InScratchDirectory;

TEST_F(ReadRiversOnWindows, TheNameIsFoundWhateverItsCase) {
    WriteFile("FLESS.Txt", Join(RecordsLines(1, 15), "\n"));
    TLuxRivers table;
    ReadRivers(table);
    ExpectSameTable(table, TableOf(1, 15), "read through another case");
}
#else
TEST_F(ReadRiversFailure, OnPosixTheCaseOfTheNameCounts) {
    WriteFile("Fless.txt", Join(RecordsLines(1, 15), "\n"));
    EXPECT_EQ(ReadFailing().ErrorCode, 2);
}
#endif

TEST_F(ReadRiversFailure, ADirectoryNamedFlessTxtIsAccessDenied) {
    std::filesystem::create_directory("fless.txt");
    const EInOutError error = ReadFailing();
    EXPECT_EQ(error.ErrorCode, 5);
    EXPECT_STREQ(error.what(), "Access denied");
}

// Windows has no per-process limit on open handles that a test could lower, so no file open can be made to
// fail there with "too many open files"; its error number 4 is checked in the mapping of error numbers.
#ifndef _WIN32
using ReadRiversDeathTest = InScratchDirectory;

TEST_F(ReadRiversDeathTest, TooManyOpenFiles) {
    WriteFile("fless.txt", Join(RecordsLines(1, 15), "\n"));
    // In a child, so the lowered limit does not reach the other tests.
    EXPECT_EXIT(
        {
            // UBSan checks the first use of a polymorphic type by reading the process's memory map, which
            // needs a free descriptor: use both types on the failing path before the limit takes them all.
            TLuxRivers warmUp;
            ReadRivers(warmUp);
            (void)EInOutError(0, "");
            rlimit limit{};
            getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_cur = 0;
            if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
                std::_Exit(100);
            TLuxRivers table;
            try {
                ReadRivers(table);
            } catch (const EInOutError& error) {
                std::fprintf(stderr, "%d %s\n", error.ErrorCode, error.what());
                std::_Exit(error.ErrorCode);
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(4), "^4 Too many open files\n$");
}
#endif

class ShippedFile : public InScratchDirectory {};

TEST_F(ShippedFile, HoldsTheFifteenRiversInTheirOrder) {
    std::filesystem::copy_file(ShippedPath(), "fless.txt");
    TLuxRivers table;
    ReadRivers(table);
    const auto known = [](const auto& list, const std::string& value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    for (int n = 1; n <= AskedRivers; ++n) {
        const TLuxRiver& river = table[n];
        EXPECT_EQ(river.River, Rivers[n]) << n;
        EXPECT_TRUE(known(Places, river.SourcePlace)) << n << " " << river.SourcePlace;
        EXPECT_TRUE(known(Places, river.MouthPlace)) << n << " " << river.MouthPlace;
        EXPECT_TRUE(known(Rivers, river.MouthRiver)) << n << " " << river.MouthRiver;
        EXPECT_TRUE(known(Countries, river.SourceCountry)) << n << " " << river.SourceCountry;
        EXPECT_TRUE(known(Countries, river.MouthCountry)) << n << " " << river.MouthCountry;
    }
    EXPECT_EQ(table[16], TLuxRiver{});
    EXPECT_EQ(table[17], TLuxRiver{});
}

TEST_F(ShippedFile, HoldsTheFactsOfTheRivers) {
    std::filesystem::copy_file(ShippedPath(), "fless.txt");
    TLuxRivers table;
    ReadRivers(table);
    const TLuxRiver expected[] = {
        {"Äisch", "Sélange", "Belscht", "Miersch", "Lëtzebuerg", "Uelzecht"},
        {"Atert", "Thiaumont", "Belscht", "Kolmer-Bierg", "Lëtzebuerg", "Uelzecht"},
        {"Gander", "Helleng", "Lëtzebuerg", "Haute-Kontz", "Frankräich", "Musel"},
        {"Klierf", "Huldang", "Lëtzebuerg", "Kautebaach", "Lëtzebuerg", "Wiltz"},
        {"Kuer", "Uewerkuer", "Lëtzebuerg", "Bazeilles", "Frankräich", "Meuse"},
        {"Mamer", "Héiweng", "Lëtzebuerg", "Miersch", "Lëtzebuerg", "Uelzecht"},
        {"Musel", "Bussang", "Frankräich", "Koblenz", "Däitschland", "Rhäin"},
        {"Our", "Eichelsberg", "Belscht", "Wallenduerf", "Däitschland", "Sauer"},
        {"Sauer", "Vaux-les-Rosières", "Belscht", "Waasserbëlleg", "Lëtzebuerg", "Musel"},
        {"Schwaarz Ernz", "Rammeldang", "Lëtzebuerg", "Grondhaff", "Lëtzebuerg", "Sauer"},
        {"Sir", "Siren", "Lëtzebuerg", "Mäertert", "Lëtzebuerg", "Musel"},
        {"Uelzecht", "Audun-le-Tiche", "Frankräich", "Ettelbréck", "Lëtzebuerg", "Sauer"},
        {"Waark", "Gréiwels", "Lëtzebuerg", "Ettelbréck", "Lëtzebuerg", "Uelzecht"},
        {"Wäiss Ernz", "Schëtzelbur", "Lëtzebuerg", "Reisduerf", "Lëtzebuerg", "Sauer"},
        {"Wiltz", "Bastogne", "Belscht", "Giewelsmillen", "Lëtzebuerg", "Sauer"},
    };
    for (int n = 1; n <= AskedRivers; ++n)
        EXPECT_EQ(table[n], expected[n - 1]) << n;
}

} // namespace
