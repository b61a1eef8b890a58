// The allocator's handling of large blocks. A list of 10,000 records is some 10 MB; by
// default the C library hands such a block back to the system when it is freed and asks for
// fresh pages at the next opening, and touching fresh pages costs far more than reading the
// records. Kept in the process, the memory of a closed screen serves the next one.
#pragma once

namespace tlv {

// Large blocks (up to 256 MB) come from the heap, and freed memory stays with the process
// up to 512 MB. Called once at the start of the program (and of the benchmarks).
void keep_freed_memory();

} // namespace tlv
