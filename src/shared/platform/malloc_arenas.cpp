// glibc gives each thread that allocates while another holds the heap its own
// arena, up to eight per core. The player's decoding, demuxing and output
// threads, the picture loaders and the network threads each end up with one,
// and memory freed in an arena that is not at its top stays resident: the
// process keeps what every player ever held. Two arenas keep the freed memory
// reusable by every thread; the per-thread caches still serve the small
// allocations without a lock.
//
// Set when the library is loaded, before any thread of the application
// exists: glibc fixes the arena limit when it makes its second arena.
#include <cstdlib> // defines __GLIBC__ with the C library's own headers

#if defined(__GLIBC__)
#include <malloc.h>

namespace {

[[gnu::constructor]] void limitMallocArenas()
{
    mallopt(M_ARENA_MAX, 2);
}

} // namespace
#endif
