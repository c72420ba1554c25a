/*
 * Reads a whole file into memory, checks the PNG signature, then walks its chunks, taking the size
 * and format from IHDR and joining the data of every IDAT. The joined data is inflated with zlib
 * into rows that each begin with a filter byte, and only unfiltered rows are copied into `rgb`.
 * The first problem found sets `fault` and returns at once, so width and height may be filled
 * while `rgb` stays empty.
 */
#pragma once

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A PNG picture read back as the program writes it (8-bit RGB, no filter,
// no interlace); `fault` says what is wrong with any other file.
struct ReadBackPng {
    std::string fault;
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> rgb;  // three bytes a pixel, rows from the top

    // A picture of one colour all over shows nothing.
    bool IsOneColour() const {
        // Compares each pixel from the second on with the first; an empty or one-pixel picture
        // counts as one colour.
        for (size_t at = 3; at + 3 <= rgb.size(); at += 3)
            if (std::memcmp(rgb.data() + at, rgb.data(), 3) != 0)
                return false;
        return true;
    }
};

inline ReadBackPng ReadPngFile(const std::filesystem::path& file) {
    ReadBackPng png;
    // Read in one go: a byte at a time is slow under the checks.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // Opened at its end, `tellg` gives the size; a file that cannot be opened gives 0, so `bytes`
    // stays empty and the signature check reports it.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max<std::streamoff>(size, 0)));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Keeps only what was really read, so a shorter read leaves no zero tail.
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    auto u32 = [&](size_t at) {
        // PNG stores its numbers most significant byte first.
        return static_cast<uint32_t>(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3]);
    };
    constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) {
        png.fault = "no PNG signature";
        return png;
    }
    std::vector<uint8_t> packed;
    bool header = false;
    // A chunk is 4 bytes of length, 4 of type, the data and a 4-byte CRC, hence 12 plus the
    // length; the CRC is not checked.
    for (size_t at = 8; at + 12 <= bytes.size();) {
        const uint32_t length = u32(at);
        if (at + 12 + length > bytes.size()) {
            png.fault = "a chunk runs past the file's end";
            return png;
        }
        const uint8_t* data = bytes.data() + at + 8;
        const std::string type(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               bytes.begin() + static_cast<std::ptrdiff_t>(at + 8));
        if (type == "IHDR" && length == 13) {
            png.width = u32(at + 8);
            png.height = u32(at + 12);
            // Bytes 8, 9 and 12 of the IHDR data are bit depth, colour type (2 is RGB) and
            // interlace method.
            header = data[8] == 8 && data[9] == 2 && data[12] == 0;
        } else if (type == "IDAT") {
            // The IDAT chunks together form one zlib stream, so they are joined before inflating.
            packed.insert(packed.end(), data, data + length);
        }
        at += 12 + length;
    }
    if (!header) {
        png.fault = "no header of an 8-bit RGB picture";
        return png;
    }
    // A filter byte leads each row: a width of 4 gives 1 + 12 = 13 bytes.
    const size_t rowBytes = 1 + 3 * static_cast<size_t>(png.width);
    std::vector<uint8_t> raw(rowBytes * png.height);
    uLongf rawSize = raw.size();
    // `uncompress` sets `rawSize` to what it wrote, which must fill the buffer exactly.
    if (uncompress(raw.data(), &rawSize, packed.data(), packed.size()) != Z_OK || rawSize != raw.size()) {
        png.fault = "the pixel rows do not unpack to the picture's size";
        return png;
    }
    for (size_t row = 0; row < png.height; ++row) {
        // Filter type 0 means none; any other would need undoing.
        if (raw[row * rowBytes] != 0) {
            png.fault = "a row is filtered";
            return png;
        }
        png.rgb.insert(png.rgb.end(), raw.begin() + static_cast<std::ptrdiff_t>(row * rowBytes + 1),
                       raw.begin() + static_cast<std::ptrdiff_t>((row + 1) * rowBytes));
    }
    return png;
}
