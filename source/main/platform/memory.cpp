// The allocator's handling of large blocks.
#include "platform/memory.h"

#include <malloc.h>

namespace tlv {

void keep_freed_memory() {
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
}

} // namespace tlv
