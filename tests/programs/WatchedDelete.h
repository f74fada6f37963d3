// Whether one heap block was freed: the scenario tests of the programs
// watch a record the program made (a list line's item, a linked text) and
// ask, once the program is done with it, whether it went back to the heap.
// WatchedDelete.cpp replaces the global operator new and delete of the test
// executable that links it (keeping the new-handler contract the framework
// relies on), or asks the address sanitizer in a sanitizer build.
#pragma once

namespace programtest {

// Watches the block at p from now on (nullptr stops watching).
void watchBlock(const void* p);
// Whether the watched block was freed since watchBlock.
bool watchedBlockFreed();

} // namespace programtest
