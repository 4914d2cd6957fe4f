#pragma once

namespace skyrowan {

/// What this process has cost the machine so far.
struct Usage {
    /// Of the calling thread, which leaves out the workers of a software GL driver.
    static double cpuSeconds();
    /// Of every thread of the process, the game's workers among them.
    static double processCpuSeconds();
    /// From an arbitrary start.
    static double wallSeconds();
    static double peakMiB();
};

} // namespace skyrowan
