// Reading and writing the BMP form of a Bitmap.
#include <array>
#include <fstream>
#include <limits>

#include "platform/Bitmap.h"
#include "platform/WholeFile.h"

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kCompressionNone = 0;
constexpr uint32_t kCompressionBitFields = 3;
// The longest BMP file the reader takes: the largest picture at 32 bits a
// pixel behind the longest header there is (124 bytes) and a full palette.
constexpr uint64_t kLongestBmpFile = kFileHeaderSize + 124 + 256 * 4 +
                                     uint64_t{Bitmap::kMaxSide} * Bitmap::kMaxSide * 4;

// There is no bounds check: the caller must already know that b holds the bytes read.
uint16_t U16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// The layout of the pixel rows, as the headers give it.
struct BmpLayout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bits = 0;
    uint32_t compression = kCompressionNone;
    std::array<uint32_t, 3> masks{};  // red, green, blue for bit fields
    std::vector<Colour> palette;
    size_t pixelOffset = 0;
};

// The 26 bytes checked first cover every field of the 12-byte core header. A larger header must be
// present whole. Core headers have 16-bit sizes and 3-byte palette entries; info headers have
// 32-bit sizes and 4-byte entries.
bool ReadHeaders(std::span<const uint8_t> b, BmpLayout& l) {
    if (b.size() < kFileHeaderSize + kCoreHeaderSize || b[0] != 'B' || b[1] != 'M')
        return false;
    // The pixel offset is not checked here; LoadBmp checks it against the file size.
    l.pixelOffset = U32(b, 10);
    const uint32_t headerSize = U32(b, kFileHeaderSize);
    const size_t info = kFileHeaderSize;
    size_t paletteEntrySize = 4;
    uint32_t paletteCount = 0;
    if (headerSize == kCoreHeaderSize) {
        l.width = U16(b, info + 4);
        l.height = static_cast<int16_t>(U16(b, info + 6));
        l.bits = U16(b, info + 10);
        paletteEntrySize = 3;
    } else if (headerSize >= kInfoHeaderSize && b.size() >= info + headerSize) {
        l.width = static_cast<int32_t>(U32(b, info + 4));
        l.height = static_cast<int32_t>(U32(b, info + 8));
        l.bits = U16(b, info + 14);
        l.compression = U32(b, info + 16);
        paletteCount = U32(b, info + 32);
        // With a 40-byte header the masks lie at bytes 54 to 65, so the file must hold at least 66
        // bytes.
        if (l.compression == kCompressionBitFields) {
            // The masks follow a plain info header and lie inside a larger one.
            const size_t at = info + kInfoHeaderSize;
            if (b.size() < at + 12)
                return false;
            l.masks = {U32(b, at), U32(b, at + 4), U32(b, at + 8)};
        }
    } else {
        return false;
    }
    // A negative height means rows are stored top first: a height of -4 becomes 4 with topDown
    // set.
    l.topDown = l.height < 0;
    // The lowest height has no positive counterpart; no bitmap is that tall.
    if (l.height == std::numeric_limits<int>::min())
        return false;
    if (l.topDown)
        l.height = -l.height;
    if (l.width <= 0 || l.height <= 0 || l.width > Bitmap::kMaxSide || l.height > Bitmap::kMaxSide)
        return false;
    // Allowed forms are 1, 4, 8, 24 or 32 bits uncompressed, or 16 or 32 bits with bit fields.
    // Anything else, run-length coding among them, is refused.
    const bool paletted = l.bits == 1 || l.bits == 4 || l.bits == 8;
    const bool plain = l.compression == kCompressionNone && (paletted || l.bits == 24 || l.bits == 32);
    const bool fields = l.compression == kCompressionBitFields && (l.bits == 16 || l.bits == 32);
    if (!plain && !fields)
        return false;
    if (paletted) {
        // A count of 0, or one above what the depth can index, means a full palette: 256 entries
        // at 8 bits.
        const uint32_t maxCount = 1u << l.bits;
        if (paletteCount == 0 || paletteCount > maxCount)
            paletteCount = maxCount;
        size_t at = info + headerSize;
        // Entries are taken only while they lie inside the file and before the pixel data. The
        // resize then fills the rest with black, so every index a pixel can hold finds an entry.
        for (uint32_t i = 0; i < paletteCount && at + 3 <= b.size() && at + 3 <= l.pixelOffset; ++i) {
            l.palette.push_back(Rgb(b[at + 2], b[at + 1], b[at]));
            at += paletteEntrySize;
        }
        l.palette.resize(maxCount, kBlack);
    }
    return true;
}

// A channel of a bit-field pixel, scaled to 0-255.
int FieldChannel(uint32_t value, uint32_t mask) {
    // A zero mask gives 0. The loop below ends only because the mask has a set bit.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    // With mask 0xF800 the shift is 11 and max is 31, so a field of 31 gives 255 and a field of 16
    // gives 16 × 255 / 31 = 131.
    const uint32_t max = mask >> shift;
    return static_cast<int>(((value & mask) >> shift) * 255 / max);
}

Colour DecodePixel(const BmpLayout& l, const uint8_t* row, int x) {
    switch (l.bits) {
    // The leftmost pixel sits in the high bit: x = 9 reads bit 6 of byte 1.
    case 1: return l.palette[(row[x >> 3] >> (7 - (x & 7))) & 1];
    // An even x is taken from the high nibble, an odd x from the low one.
    case 4: return l.palette[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
    case 8: return l.palette[row[x]];
    case 24: return Rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    case 16: {
        const uint32_t v = static_cast<uint32_t>(row[2 * x] | row[2 * x + 1] << 8);
        return Rgb(FieldChannel(v, l.masks[0]), FieldChannel(v, l.masks[1]), FieldChannel(v, l.masks[2]));
    }
    // ReadHeaders admits no other depth, so only 32 bits reach this case. Uncompressed, the fourth
    // byte is ignored.
    default: {
        const uint8_t* p = row + 4 * x;
        if (l.compression == kCompressionNone)
            return Rgb(p[2], p[1], p[0]);
        const uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
        return Rgb(FieldChannel(v, l.masks[0]), FieldChannel(v, l.masks[1]), FieldChannel(v, l.masks[2]));
    }
    }
}

// The common depth of pictures gets a loop of its own; the others go
// through the general decoder pixel by pixel.
void DecodeRow(const BmpLayout& l, const uint8_t* src, uint32_t* dst) {
    if (l.bits == 24) {
        for (int x = 0; x < l.width; ++x, src += 3)
            dst[x] = Rgb(src[2], src[1], src[0]);
        return;
    }
    for (int x = 0; x < l.width; ++x)
        dst[x] = DecodePixel(l, src, x);
}

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

bool Bitmap::LoadBmp(std::span<const uint8_t> bytes) {
    Clear();
    BmpLayout l;
    if (!ReadHeaders(bytes, l))
        return false;
    // Each row is padded to a multiple of 4 bytes. Width 5 at 24 bits is 120 bits, so (120 + 31) /
    // 32 × 4 = 16 bytes.
    const size_t rowBytes = ((static_cast<size_t>(l.width) * l.bits + 31) / 32) * 4;
    // Dividing rather than multiplying keeps rowBytes × height from overflowing. rowBytes is never
    // 0, because width and bits are both at least 1.
    if (l.pixelOffset > bytes.size() || (bytes.size() - l.pixelOffset) / rowBytes < static_cast<size_t>(l.height))
        return false;
    Allocate(l.width, l.height);
    for (int y = 0; y < l.height; ++y) {
        // Bottom-up files store the picture's last row first.
        const int fileRow = l.topDown ? y : l.height - 1 - y;
        DecodeRow(l, bytes.data() + l.pixelOffset + rowBytes * fileRow, Row(y));
    }
    return true;
}

bool Bitmap::LoadBmp(const std::filesystem::path& file) {
    Clear();
    // The size limit refuses a file too long for any accepted picture before it is held. Clearing
    // first leaves the bitmap empty when the file cannot be read.
    const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(file, kLongestBmpFile);
    return bytes && LoadBmp(*bytes);
}

bool Bitmap::SaveBmp24(const std::filesystem::path& file) const {
    if (IsEmpty())
        return false;
    // Rows are padded the same way the reader expects, for example 16 bytes for a width of 5.
    const uint32_t rowBytes = ((static_cast<uint32_t>(width_) * 24 + 31) / 32) * 4;
    const uint32_t imageSize = rowBytes * height_;
    // 54 bytes: the file header and a 40-byte info header with no palette, since 24-bit pixels
    // need none.
    const uint32_t offset = kFileHeaderSize + kInfoHeaderSize;
    std::vector<uint8_t> out;
    out.reserve(offset + imageSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + imageSize);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, kInfoHeaderSize);
    Put32(out, static_cast<uint32_t>(width_));
    Put32(out, static_cast<uint32_t>(height_));
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, kCompressionNone);
    Put32(out, imageSize);
    // 96 dots per inch is 96 / 0.0254 ≈ 3780 pixels per metre.
    constexpr uint32_t kPixelsPerMetreAt96Dpi = 3780;
    Put32(out, kPixelsPerMetreAt96Dpi);
    Put32(out, kPixelsPerMetreAt96Dpi);
    // Palette size and important colours are both 0, as a 24-bit picture has no palette.
    Put32(out, 0);
    Put32(out, 0);
    // A positive height was written, so rows go bottom first, the last row of the picture leading.
    for (int y = height_ - 1; y >= 0; --y) {
        const uint32_t* row = Row(y);
        for (int x = 0; x < width_; ++x) {
            out.push_back(static_cast<uint8_t>(BlueOf(row[x])));
            out.push_back(static_cast<uint8_t>(GreenOf(row[x])));
            out.push_back(static_cast<uint8_t>(RedOf(row[x])));
        }
        // Pad bytes are zero.
        out.resize(out.size() + (rowBytes - 3 * width_), 0);
    }
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // False when the file could not be opened or written.
    return static_cast<bool>(f);
}
