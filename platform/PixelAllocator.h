#pragma once

#include <cstddef>
#include <new>
#include <utility>

// Memory for a bitmap's pixels. A large picture (the window's, a skin's
// background) gets memory the system may hand out in pages of two
// megabytes: filling a fresh picture in pages of four kilobytes costs far
// more time than drawing into it, most of all at the start-up, which fills
// some forty megabytes of pictures. Smaller ones come from the heap.
void* AllocatePixelMemory(size_t bytes);
void FreePixelMemory(void* memory, size_t bytes);

template <typename T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <typename U>
    PixelAllocator(const PixelAllocator<U>&) {}

    T* allocate(size_t n) { return static_cast<T*>(AllocatePixelMemory(n * sizeof(T))); }
    void deallocate(T* p, size_t n) { FreePixelMemory(p, n * sizeof(T)); }

    // A pixel made without a value is left as the memory has it: a picture
    // read from a file is written whole, and writing it twice costs time.
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    template <typename U>
    bool operator==(const PixelAllocator<U>&) const {
        return true;
    }
};
