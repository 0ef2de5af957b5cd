// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The build has to define this macro. Paths are appended with a leading slash, so the value needs
// none at its end.
const std::string ResourcesDir = TAVRINO_RESOURCES_DIR;
// The order matters: the icon tests compare entry i with size i, and the PNG test takes its file
// names from the same list.
const std::vector<unsigned> IconSizes{256, 128, 64, 48, 32, 16};
const Bytes PngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// A file that cannot be opened is reported here but still gives an empty result; the later reads
// then fail too instead of running past the data.
Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads an unsigned integer of `width` bytes at `at`; a read past the end fails the test and gives 0.
std::uint32_t Read(const Bytes& bytes, std::size_t at, std::size_t width, bool bigEndian = false) {
    if (at + width > bytes.size()) {
        ADD_FAILURE() << "read of " << width << " bytes at " << at << " beyond the end (" << bytes.size()
                      << ")";
        return 0;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        // The value is built from its highest byte down. Little-endian data, as in the icon, is
        // therefore walked backwards: bytes 06 00 give 0, then 6. PNG numbers are big-endian and
        // are walked forwards. More than four bytes would not fit the result.
        const std::size_t index = bigEndian ? at + i : at + width - 1 - i;
        value = (value << 8) | bytes[index];
    }
    return value;
}

bool StartsWithPng(const Bytes& bytes) {
    // The length is tested first, since the comparison reads as many bytes as the signature has.
    return bytes.size() >= PngSignature.size() &&
           std::equal(PngSignature.begin(), PngSignature.end(), bytes.begin());
}

// A PNG of size x size pixels, 8 bits per channel, red, green, blue and alpha: 32 bits a pixel.
void ExpectRgbaPng(const Bytes& png, unsigned size) {
    // Returns from this helper only; the calling test carries on.
    ASSERT_TRUE(StartsWithPng(png)) << "no PNG signature";
    // Eight signature bytes and a four-byte chunk length come before the chunk type at 12. The
    // width, height, bit depth and colour type follow at 16, 20, 24 and 25.
    EXPECT_EQ(Read(png, 12, 4, true), 0x49484452u) << "first chunk is not IHDR";
    EXPECT_EQ(Read(png, 16, 4, true), size) << "width";
    EXPECT_EQ(Read(png, 20, 4, true), size) << "height";
    EXPECT_EQ(Read(png, 24, 1), 8u) << "bit depth";
    EXPECT_EQ(Read(png, 25, 1), 6u) << "colour type (6 = RGBA)";
}

// One image with its directory values, sizes already decoded, and its own copy of the bytes, so it
// stays valid after the file buffer is gone.
struct IconEntry {
    unsigned width;
    unsigned height;
    unsigned planes;
    unsigned bitCount;
    Bytes data;
};

std::vector<IconEntry> ReadIconDirectory(const Bytes& ico) {
    std::vector<IconEntry> entries;
    EXPECT_EQ(Read(ico, 0, 2), 0u) << "reserved";
    EXPECT_EQ(Read(ico, 2, 2), 1u) << "type (1 = icon)";
    const std::uint32_t count = Read(ico, 4, 2);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Entries of 16 bytes follow a 6-byte header, so entry 2 starts at 38.
        const std::size_t at = 6 + 16 * std::size_t{i};
        IconEntry entry;
        // A width or height byte of 0 means 256.
        entry.width = Read(ico, at, 1) == 0 ? 256 : Read(ico, at, 1);
        entry.height = Read(ico, at + 1, 1) == 0 ? 256 : Read(ico, at + 1, 1);
        entry.planes = Read(ico, at + 4, 2);
        entry.bitCount = Read(ico, at + 6, 2);
        const std::size_t size = Read(ico, at + 8, 4);
        const std::size_t offset = Read(ico, at + 12, 4);
        // Checked before the copy, which would otherwise read outside the buffer. The entries
        // found so far are returned, and the callers' size check then stops them.
        if (offset + size > ico.size()) {
            ADD_FAILURE() << "image " << i << " runs past the end of the file";
            return entries;
        }
        const auto first = ico.begin() + static_cast<std::ptrdiff_t>(offset);
        entry.data.assign(first, first + static_cast<std::ptrdiff_t>(size));
        entries.push_back(entry);
    }
    return entries;
}

TEST(ApplicationIcon, HoldsSixSquareImagesOf32BitsFrom256Down) {
    const std::vector<IconEntry> entries = ReadIconDirectory(ReadFile(ResourcesDir + "/tavrino.ico"));
    // Must be an ASSERT: the loop indexes IconSizes with the entry number.
    ASSERT_EQ(entries.size(), IconSizes.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        EXPECT_EQ(entries[i].width, IconSizes[i]);
        EXPECT_EQ(entries[i].height, IconSizes[i]);
        EXPECT_EQ(entries[i].planes, 1u);
        EXPECT_EQ(entries[i].bitCount, 32u);
    }
}

TEST(ApplicationIcon, Stores256AsPngAndTheSmallerOnesAs32BitBitmaps) {
    const std::vector<IconEntry> entries = ReadIconDirectory(ReadFile(ResourcesDir + "/tavrino.ico"));
    ASSERT_EQ(entries.size(), IconSizes.size());
    ExpectRgbaPng(entries[0].data, 256);
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const unsigned size = IconSizes[i];
        SCOPED_TRACE("image of " + std::to_string(size) + " pixels");
        const Bytes& dib = entries[i].data;
        EXPECT_FALSE(StartsWithPng(dib));
        EXPECT_EQ(Read(dib, 0, 4), 40u) << "BITMAPINFOHEADER size";
        EXPECT_EQ(Read(dib, 4, 4), size) << "width";
        // The header counts the colour rows and the mask rows together, so the stored height is
        // twice the visible one.
        EXPECT_EQ(Read(dib, 8, 4), 2 * size) << "height of colour and mask";
        EXPECT_EQ(Read(dib, 14, 2), 32u) << "bits per pixel";
        EXPECT_EQ(Read(dib, 16, 4), 0u) << "compression (0 = none)";
        // Header, the colour pixels, and the 1-bit mask with rows padded to 32 bits.
        const std::size_t maskRow = (size + 31) / 32 * 4;
        // At 16 pixels a mask row takes 4 bytes, so the image has 40 + 1024 + 64 = 1128 bytes. At
        // 48 pixels a mask row is padded from 6 to 8 bytes, giving 40 + 9216 + 384 = 9640.
        EXPECT_EQ(dib.size(), 40 + std::size_t{size} * size * 4 + maskRow * size);
    }
}

// These are separate files, so they are checked apart from the icon; here the small sizes must be
// PNG as well.
TEST(ApplicationIcon, HicolorPngsAre32BitAtTheirSize) {
    for (const unsigned size : IconSizes) {
        SCOPED_TRACE("icons/tavrino-" + std::to_string(size) + ".png");
        ExpectRgbaPng(ReadFile(ResourcesDir + "/icons/tavrino-" + std::to_string(size) + ".png"), size);
    }
}

} // namespace
