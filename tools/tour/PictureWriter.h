#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <future>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"

// Writes pictures as PNG files into a folder, on threads of their own, as
// many at a time as the machine has cores, while the caller goes on:
// packing the pictures takes longer than taking them. Without a folder it
// writes nothing, for a tour that only checks the screens.
class PictureWriter {
public:
    explicit PictureWriter(std::filesystem::path folder);
    ~PictureWriter() { Finish(); }
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;

    // Writes `picture` into `file` under the folder, creating the folders
    // between; `id` names it in Finish's answer.
    void Write(Bitmap picture, const std::filesystem::path& file, size_t id);
    // Waits for every picture; the ids of those that could not be written.
    std::vector<size_t> Finish();

private:
    void WaitForOldest();

    std::filesystem::path folder_;
    size_t parallel_;
    std::deque<std::pair<size_t, std::future<bool>>> pending_;
    std::vector<size_t> failed_;
};
