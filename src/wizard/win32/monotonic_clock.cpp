#include "wizard/win32/monotonic_clock.h"

#include "support/win32/windows_api.h"

namespace wizard::win32 {

// The counter's frequency is fixed at boot and the query cannot fail on
// any Windows since XP.
MonotonicClock::MonotonicClock() {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    ticksPerSecond_ = static_cast<double>(frequency.QuadPart);
}

double MonotonicClock::Seconds() {
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / ticksPerSecond_;
}

}  // namespace wizard::win32
