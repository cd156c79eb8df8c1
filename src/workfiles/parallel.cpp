/*
 * Holds the program's one atomic thread setting; without a positive setting, threadCount uses the
 * core count.
 */
#include "workfiles/parallel.h"

namespace corvane::workfiles {

namespace {
std::atomic<int> threadSetting{0};
} // namespace

int threadCount() {
    const int n = threadSetting.load();
    if (n > 0)
        return n;
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 16);
}

void setThreadCount(int n) {
    threadSetting = n;
}

} // namespace corvane::workfiles
