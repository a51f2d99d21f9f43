#pragma once
// Keeps the memory that a frame frees for the next frame: the software
// OpenGL renderer frees and takes back several megabytes on every frame, and
// the C library's allocator would hand them back to the system and fault them
// in again each time.
namespace shell {

void KeepFreedHeap();

}  // namespace shell
