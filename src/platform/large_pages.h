#pragma once

namespace platform {

/// Lets the heap that this process grows from now on lie in pages of 2 MiB where the system has them, beyond the first
/// few MiB. A program without a window writes megabytes of results, pictures and lists that it has never touched
/// before, and each first touch of a page of 4 KiB costs the kernel a fault; in large pages that is one fault in 512.
/// What the program computes and writes is the same either way. Call it once, before the work that needs the memory.
void growHeapInLargePages();

}
