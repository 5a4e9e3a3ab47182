#pragma once
// Qt's raster engine splits large fills and image conversions over the global thread pool and
// waits for every part. A part handed to a thread that could not be started is never done, and
// the painting waits for ever, so the pool's few threads are all started once, at start, and
// kept: no painting ever needs a new one.

namespace lumika {

// Starts the pool's threads. False when they could not all be started (the process is at a
// limit of its address space or of its threads): a painting would then wait for ever.
bool ReserveDrawingThreads();

} // namespace lumika
