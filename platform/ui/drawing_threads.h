#pragma once
// Qt's raster engine splits large fills and image conversions over the global thread pool and
// waits for every part. A part handed to a thread that could not be started is never done, and
// the painting waits for ever, so the pool's few threads are all started once and kept: no
// painting ever needs a new one. Her first frame is too small to be split, so they are started
// once it is on the screen.

namespace lumika {

// Starts the pool's threads. False when they could not all be started (the process is at a
// limit of its address space or of its threads): a painting would then wait for ever.
bool ReserveDrawingThreads();

} // namespace lumika
