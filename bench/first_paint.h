#pragma once

// Start-up probes: a probe program builds its window, shows it, and at the end of the
// window's first paint prints the monotonic clock and its processor time in nanoseconds and
// its peak resident memory in kilobytes, then quits. The launcher that started it takes the
// difference.

#include <QWidget>

namespace tovrane::bench {

// Watches `window` and reports once it has painted for the first time.
void ReportFirstPaint(QWidget& window);

} // namespace tovrane::bench
