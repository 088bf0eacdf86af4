#include "intui/mem_pool.h"

// Under AddressSanitizer a block on the free list is poisoned, so that a
// use after release is reported as it would be for the heap.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define INTUI_POOL_POISONS 1
#endif
#endif
#if !defined(INTUI_POOL_POISONS) && defined(__SANITIZE_ADDRESS__)
#define INTUI_POOL_POISONS 1
#endif

#ifdef INTUI_POOL_POISONS
#include <sanitizer/asan_interface.h>
#define INTUI_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define INTUI_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define INTUI_POISON(address, size) ((void)(address), (void)(size))
#define INTUI_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace vazoz_aro {
namespace {

constexpr std::size_t kAlignment = alignof(std::max_align_t);

std::size_t RoundedBlockSize(std::size_t size) {
    if (size < sizeof(void*)) size = sizeof(void*);
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}

}  // namespace

IDC_MemPool::IDC_MemPool(std::size_t blockSize, std::size_t blocksPerChunk)
    : blockSize_(RoundedBlockSize(blockSize)), blocksPerChunk_(blocksPerChunk > 0 ? blocksPerChunk : 1) {}

IDC_MemPool::~IDC_MemPool() {
    for (const auto& chunk : chunks_) INTUI_UNPOISON(chunk.get(), blockSize_ * blocksPerChunk_);
}

void IDC_MemPool::AddChunk() {
    // new[] of std::byte is aligned for any fundamental type.
    chunks_.push_back(std::make_unique<std::byte[]>(blockSize_ * blocksPerChunk_));
    std::byte* chunk = chunks_.back().get();
    for (std::size_t i = blocksPerChunk_; i-- > 0;) Release(chunk + i * blockSize_);
}

void* IDC_MemPool::Allocate() {
    if (free_ == nullptr) AddChunk();
    FreeBlock* block = free_;
    INTUI_UNPOISON(block, blockSize_);
    free_ = block->next;
    return block;
}

void IDC_MemPool::Release(void* block) {
    if (block == nullptr) return;
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = free_;
    free_ = freed;
    // The link stays readable for Allocate; the rest of the block is poisoned.
    INTUI_POISON(static_cast<std::byte*>(block) + sizeof(FreeBlock), blockSize_ - sizeof(FreeBlock));
}

}  // namespace vazoz_aro
