#include "platform/SystemMemory.h"

#include <malloc.h>

namespace vespry::SystemMemory {

namespace {

/// A texture of 512 by 512 pixels; the blocks of a frame's work stay well below.
constexpr int LARGE_BLOCK_BYTES = 1024 * 1024;

} // namespace

void keepLargeBlocksApart() {
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
}

void giveBackFreePages() {
    malloc_trim(0);
}

} // namespace vespry::SystemMemory
