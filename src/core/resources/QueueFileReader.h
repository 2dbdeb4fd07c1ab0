#pragma once

namespace vespry {

class QueueGroup;
struct XmlNode;

/// Turns the "group" and "asset" elements of the resources queue file into entries of the loading queue.
namespace QueueFileReader {

/// Throws an `XmlError` for a missing or repeated id, an unusable address or a file of unknown type.
void read(const XmlNode& queueFile, QueueGroup& root);

} // namespace QueueFileReader
} // namespace vespry
