#pragma once

/// How the memory that the process frees goes back to the system.
namespace vespry::SystemMemory {

/// From now on every block of a picture's size gets a mapping of its own, which goes back to the system as soon as it
/// is freed. Without this the C allocator raises that size to the largest block freed so far, and the pictures then
/// come from heaps that stay as large as they once were.
void keepLargeBlocksApart();

/// Hands the pages that the C allocator keeps free between its blocks back to the system. It walks the whole heap, so
/// it is for moments when much has just been freed, such as a screen's resources.
void giveBackFreePages();

} // namespace vespry::SystemMemory
