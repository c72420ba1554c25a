/*
 * Scrambles byte streams in blocks of little-endian 32-bit words. Each block picks four key words
 * from its block number and from their own values, leaves those words untouched, and XORs every
 * other word with a key stream grown from them, so one call both scrambles and unscrambles.
 * ScrambleBlocks and WriteScrambledFile first pad the stream with zeros to whole blocks.
 * ReadScrambledFile demands whole blocks, while UnscrambleHeld also recovers the part of a cut
 * last block whose key words survived.
 */
#include "app/BlockScrambler.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "platform/BinaryFile.h"
#include "platform/Path.h"
#include "platform/WholeFile.h"

namespace {

// A key word of 0 would leave the words unchanged; these take its place.
constexpr std::array<uint32_t, 4> kFallbackKeys = {0x5b3a91c7, 0x1e64d0a9, 0x73c2f815, 0x2a9e4b63};
constexpr uint32_t kFirstKeyStep = 97;
constexpr uint32_t kThirdKeyStep = 39;

uint32_t WordAt(const uint8_t* bytes, size_t index) {
    const uint8_t* p = bytes + index * 4;
    // The top byte is widened to uint32_t before its shift by 24, because a promoted int could not
    // hold bit 31; the lower three shifts fit an int.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void SetWordAt(uint8_t* bytes, size_t index, uint32_t word) {
    uint8_t* p = bytes + index * 4;
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(word >> (8 * i));
}

// Four words of the block, found from the block number and from each other,
// give the key stream and stay as they are, so the reader finds the same key.
// Only the first `heldWords` words are looked at: the search stops at a key
// word beyond them, with fewer than four found.
struct KeyWords {
    std::array<uint32_t, 4> at{};
    size_t found = 0;
};

KeyWords FindKeyWords(const uint8_t* bytes, size_t wordCount, uint32_t blockNumber, size_t heldWords) {
    // wordCount must be a power of two, so masking keeps every index below it; wordCount 256 and
    // block 3 give a first key index of 291 & 255 = 35.
    const uint32_t mask = static_cast<uint32_t>(wordCount - 1);
    KeyWords k;
    // Records an index only when it lies among the held words. The && chain at the call stops at
    // the first index that does not, because each later index may depend on the value read at an
    // earlier one.
    const auto next = [&](uint32_t index) {
        if (index >= heldWords)
            return false;
        k.at[k.found++] = index;
        return true;
    };
    // The four indices need not differ; a repeat only means fewer words are skipped in
    // ScrambleBlock.
    next((blockNumber * kFirstKeyStep) & mask) && next(WordAt(bytes, k.at[0]) & mask) &&
        next((blockNumber * kThirdKeyStep + k.at[1]) & mask) && next(WordAt(bytes, k.at[2]) & mask);
    return k;
}

}  // namespace

void ScrambleBlock(uint8_t* bytes, size_t wordCount, uint32_t blockNumber) {
    // With every word held, all four indices are always found.
    const std::array<uint32_t, 4> at = FindKeyWords(bytes, wordCount, blockNumber, wordCount).at;
    std::array<uint32_t, 4> key;
    for (int i = 0; i < 4; ++i) {
        key[i] = WordAt(bytes, at[i]);
        if (key[i] == 0)
            key[i] = kFallbackKeys[i];
    }
    // Key words are skipped so that the reader sees the same values and builds the same key. The
    // key still advances on them, which keeps the stream aligned with the word index.
    for (uint32_t j = 0; j < wordCount; ++j) {
        if (j != at[0] && j != at[1] && j != at[2] && j != at[3])
            SetWordAt(bytes, j, WordAt(bytes, j) ^ key[0]);
        key[0] += key[1];
        // Sums and products wrap modulo 2^32, as unsigned arithmetic does.
        key[2] *= key[3];
        key[0] ^= key[2];
    }
}

std::vector<uint8_t> ScrambleBlocks(std::vector<uint8_t> stream, size_t wordCount) {
    const size_t blockBytes = wordCount * 4;
    // Rounds up: 1500 bytes in 256-word blocks make 2 blocks, or 2048 bytes after padding. An
    // empty stream gives no blocks and stays empty.
    const size_t blocks = (stream.size() + blockBytes - 1) / blockBytes;
    stream.resize(blocks * blockBytes, 0);
    for (size_t i = 0; i < blocks; ++i)
        ScrambleBlock(stream.data() + i * blockBytes, wordCount, static_cast<uint32_t>(i));
    return stream;
}

std::vector<uint8_t> UnscrambleHeld(std::vector<uint8_t> bytes, size_t wordCount) {
    const size_t blockBytes = wordCount * 4;
    const size_t whole = bytes.size() / blockBytes;
    for (size_t i = 0; i < whole; ++i)
        ScrambleBlock(bytes.data() + i * blockBytes, wordCount, static_cast<uint32_t>(i));
    const size_t held = bytes.size() - whole * blockBytes;
    if (held == 0)
        return bytes;
    const uint32_t blockNumber = static_cast<uint32_t>(whole);
    // The cut block is copied out and zero-filled to full size so ScrambleBlock can run on it.
    // Each word's XOR depends only on the key words, so the padding does not disturb the held
    // bytes.
    std::vector<uint8_t> block(bytes.begin() + static_cast<std::ptrdiff_t>(whole * blockBytes), bytes.end());
    block.resize(blockBytes, 0);
    // The tail is trimmed first, so an early return below gives only the whole blocks.
    bytes.resize(whole * blockBytes);
    // Only whole words of the tail count as held: a tail of 452 bytes is 113 words, and a key
    // index of 113 or more drops the tail.
    if (FindKeyWords(block.data(), wordCount, blockNumber, held / 4).found < 4)
        return bytes;
    ScrambleBlock(block.data(), wordCount, blockNumber);
    bytes.insert(bytes.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(held));
    return bytes;
}

bool WriteScrambledFile(const std::string& storedPath, const std::vector<uint8_t>& stream, size_t wordCount,
                        const BlockCount& count) {
    std::unique_ptr<DiskFile> file = DiskFile::OpenWrite(storedPath);
    if (!file)
        return false;
    const size_t blockBytes = wordCount * 4;
    const size_t blocks = (stream.size() + blockBytes - 1) / blockBytes;
    std::vector<uint8_t> block(blockBytes);
    for (size_t i = 0; i < blocks; ++i) {
        const size_t offset = i * blockBytes;
        const size_t n = std::min(blockBytes, stream.size() - offset);
        // copy_n returns the end of what it copied. The rest of the block is zeroed, which pads
        // the last block as ScrambleBlocks does and clears bytes left from the block before.
        std::fill(std::copy_n(stream.begin() + static_cast<std::ptrdiff_t>(offset), n, block.begin()), block.end(),
                  uint8_t{0});
        ScrambleBlock(block.data(), wordCount, static_cast<uint32_t>(i));
        if (!file->WriteBytes(block.data(), block.size()))
            return false;
        // count receives i, the zero-based index of the block just written, together with the
        // block total.
        if (count)
            count(i, blocks);
    }
    // Commit is reached only after every block was written; any failed write returns false before
    // it.
    return file->Commit();
}

bool ReadScrambledFile(const std::string& storedPath, std::vector<uint8_t>& stream, size_t wordCount,
                       uint64_t maxBytes, const BlockCount& count) {
    std::optional<std::vector<uint8_t>> file = ReadWholeFile(ResolvePath(storedPath), maxBytes);
    const size_t blockBytes = wordCount * 4;
    // The writer pads the last block; a file of part blocks is none of its.
    if (!file || file->size() % blockBytes != 0)
        return false;
    std::vector<uint8_t>& plain = *file;
    const size_t blocks = plain.size() / blockBytes;
    for (size_t i = 0; i < blocks; ++i) {
        ScrambleBlock(plain.data() + i * blockBytes, wordCount, static_cast<uint32_t>(i));
        if (count)
            count(i, blocks);
    }
    // stream is assigned only after every block is unscrambled, so a false return leaves it as it
    // was.
    stream = std::move(plain);
    return true;
}
