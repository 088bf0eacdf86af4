// The clock of the progress window's estimate: the performance counter,
// which counts from the machine's start and ignores changes of the wall
// clock (setting the time, daylight saving).
#pragma once

#include "wizard/time_estimator.h"

namespace wizard::win32 {

class MonotonicClock final : public T_Clock {
public:
    MonotonicClock();
    double Seconds() override;

private:
    double ticksPerSecond_;
};

}  // namespace wizard::win32
