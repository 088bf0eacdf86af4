// A pool of equal-sized blocks for the small items that groups allocate
// and free often (one per child). Blocks come from chunks that live as long
// as the pool; a freed block goes back on the pool's free list. The pool
// belongs to the GUI thread and is not locked.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace vazoz_aro {

class IDC_MemPool {
public:
    explicit IDC_MemPool(std::size_t blockSize, std::size_t blocksPerChunk = 32);
    IDC_MemPool(const IDC_MemPool&) = delete;
    IDC_MemPool& operator=(const IDC_MemPool&) = delete;
    ~IDC_MemPool();

    std::size_t BlockSize() const { return blockSize_; }
    void* Allocate();
    void Release(void* block);

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    void AddChunk();

    std::size_t blockSize_;
    std::size_t blocksPerChunk_;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    FreeBlock* free_ = nullptr;
};

// What a group holds: a reference to the pool its items come from, with
// typed construction and destruction on top of the pool's raw blocks.
template <class Pool>
class IDC_MemPoolReference {
public:
    explicit IDC_MemPoolReference(Pool& pool) : pool_(&pool) {}

    // Null when the pool's blocks are too small for a T.
    template <class T, class... Args>
    T* Make(Args&&... args) {
        if (sizeof(T) > pool_->BlockSize() || alignof(T) > alignof(std::max_align_t)) return nullptr;
        return new (pool_->Allocate()) T(std::forward<Args>(args)...);
    }

    template <class T>
    void Destroy(T* object) {
        object->~T();
        pool_->Release(object);
    }

private:
    Pool* pool_;
};

}  // namespace vazoz_aro
