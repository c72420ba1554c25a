/*
 * Writes bitmaps as PNG files asynchronously, keeping at most `parallel_` writes pending in a
 * first-in, first-out queue. Write waits for the oldest write when the queue is full, and Finish
 * drains the queue and returns the ids that failed.
 */
#include "tools/tour/PictureWriter.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <utility>

PictureWriter::PictureWriter(std::filesystem::path folder)
    : folder_(std::move(folder)), parallel_(std::max(1u, std::thread::hardware_concurrency())) {}

void PictureWriter::Write(Bitmap picture, const std::filesystem::path& relative, size_t id) {
    if (folder_.empty())
        return;
    if (pending_.size() >= parallel_)
        WaitForOldest();
    std::filesystem::path file = folder_ / relative;
    std::error_code ignored;
    // An error from this call goes unreported; only SavePng's result decides whether an id is
    // reported as failed.
    std::filesystem::create_directories(file.parent_path(), ignored);
    pending_.emplace_back(id, std::async(std::launch::async, [picture = std::move(picture), file = std::move(file)] {
                              return picture.SavePng(file);
                          }));
}

std::vector<size_t> PictureWriter::Finish() {
    while (!pending_.empty())
        WaitForOldest();
    // exchange empties `failed_`, so the destructor's own call to Finish reports nothing a second
    // time.
    return std::exchange(failed_, {});
}

void PictureWriter::WaitForOldest() {
    auto& [id, written] = pending_.front();
    // get() blocks until that write is done.
    if (!written.get())
        failed_.push_back(id);
    pending_.pop_front();
}
