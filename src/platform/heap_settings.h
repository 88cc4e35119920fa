#pragma once
// How the program's heap is set up before anything is loaded.

namespace velmora {

// The working arrays of a large bookkeeping (the posting index, the
// records kept in memory, a sort's spare copy) are a few megabytes each
// and are made again at every opening and resort. Left to the defaults,
// each is a fresh mapping of small pages, and touching it costs a page
// fault per 4 KB: more time than reading the books' files. So large blocks
// come from the heap, freed ones stay there for the next, and a first
// area of it is backed by huge pages where the system offers them.
// Call once at the start of main(); without effect under sanitizers.
void PrepareHeapForLargeBooks();

} // namespace velmora
