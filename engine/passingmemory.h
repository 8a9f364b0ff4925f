#pragma once

#include <QtGlobal>

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#endif

namespace talvero {

// Memory for a large table that a batch needs only for a moment: taken from the system as
// whole pages and given back the moment it is freed. The heap would keep such a block for
// later, and a batch of a million files would carry the memory of its passing tables to its
// end, where its use of memory is highest.
template<typename T>
class PassingAllocator
{
public:
    using value_type = T;

    PassingAllocator() = default;
    template<typename Other>
    PassingAllocator(const PassingAllocator<Other>&) noexcept
    { }

    T* allocate(size_t count)
    {
#ifdef Q_OS_UNIX
        void* pages = ::mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED)
            throw std::bad_alloc();
        return static_cast<T*>(pages);
#else
        return std::allocator<T>().allocate(count);
#endif
    }

    void deallocate(T* pages, size_t count) noexcept
    {
#ifdef Q_OS_UNIX
        ::munmap(pages, count * sizeof(T));
#else
        std::allocator<T>().deallocate(pages, count);
#endif
    }

    template<typename Other>
    bool operator==(const PassingAllocator<Other>&) const noexcept
    {
        return true;
    }
    template<typename Other>
    bool operator!=(const PassingAllocator<Other>&) const noexcept
    {
        return false;
    }
};

template<typename T>
using PassingVector = std::vector<T, PassingAllocator<T>>;

} // namespace talvero
