#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/BinaryFile.h"

// The files a reader of real-size inputs is given. A megabyte copied into a
// fresh buffer for each input, and another grown for what is written back,
// costs more under the address checks (every large block is new memory,
// faulted in page by page) than a good part of the reading: these read the
// input where libFuzzer holds it and write into memory kept for the whole
// run. Neither holds anything from one input that the next one reads.

// The input read in place, as a memory file reads its bytes: a read past
// the end moves what is there and fails.
class InputFile : public BinaryFile {
public:
    InputFile(const uint8_t* data, size_t size) : data_(data), size_(size) {}

protected:
    // The bounds checks here and in the written file below are no branches
    // of the reader's: traced, they would cost every field of the file a
    // compare hook and tell the fuzzer nothing.
    __attribute__((no_sanitize("coverage"))) size_t DoRead(void* dst, size_t count) override {
        const size_t n = std::min(count, size_ - pos_);
        if (n == 0)
            return 0;
        std::memcpy(dst, data_ + pos_, n);
        pos_ += n;
        return n;
    }
    size_t DoWrite(const void*, size_t) override { return 0; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// What is written back, into one buffer for the whole run: each file starts
// at its beginning and keeps the room earlier inputs made. What it holds is
// never read.
class WrittenBack : public BinaryFile {
protected:
    size_t DoRead(void*, size_t) override { return 0; }
    __attribute__((no_sanitize("coverage"))) size_t DoWrite(const void* src, size_t count) override {
        // An empty write may come with a null pointer, which memcpy must not see.
        if (count == 0)
            return 0;
        std::vector<uint8_t>& buffer = Buffer();
        if (size_ + count > buffer.size())
            buffer.resize(std::max(2 * buffer.size(), size_ + count));
        std::memcpy(buffer.data() + size_, src, count);
        size_ += count;
        return count;
    }

private:
    static std::vector<uint8_t>& Buffer() {
        static std::vector<uint8_t> bytes;
        return bytes;
    }
    size_t size_ = 0;
};
