#include "bench/first_paint.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

#include "bench/clock.h"

namespace tovrane::bench {

namespace {

// Processor time of the whole process so far, from its exec on; steadier than the wall
// clock on a shared machine.
long long CpuNanoseconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<long long>(used.tv_sec) * 1000000000LL + used.tv_nsec;
}

long PeakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

class FirstPaintWatcher final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Report once the paint event has been handled and its frame flushed.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::printf("%lld %lld %ld\n", MonotonicNanoseconds(), CpuNanoseconds(),
                                PeakResidentKilobytes());
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool seen_ = false;
};

} // namespace

void ReportFirstPaint(QWidget& window) {
    window.installEventFilter(new FirstPaintWatcher(&window));
}

} // namespace tovrane::bench
