#pragma once

namespace engine {

// The three standard descriptors of the process. A program started with one of them closed
// (`zombie-merge >&- 2>&-`) would hand that number to the next file it opens, and the console's
// lines would land in that file: the log, the save.
class StandardStreams {
public:
    // Opens /dev/null on every standard descriptor that is closed, so that they stay taken. Call it
    // first, before anything opens a file. Returns how many were closed.
    static int Reserve();
};

}  // namespace engine
