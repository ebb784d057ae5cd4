// One click on a button of the real window and the repaint that follows it, timed together:
// the mouse press and release go through Qt as a player's would, the button's operation runs
// on the window, and the update requests it posts are delivered so that every changed control
// paints before the next click. The dice go round their six faces, so that rounds are won,
// tied and lost and luck holds and fails.
//
// Each click is also timed on its own; the counter click_median_us is the median of those.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "bench/round_dice.h"
#include "sheet/dice.h"
#include "window/application.h"
#include "window/form_tovrane.h"

namespace {

using namespace tovrane;
using bench::RoundDice;

// Counts the paint events of every control in the window.
class PaintCounter final : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

TFormTovrane* window = nullptr;

// Delivers what the click posted, the update request among it, so that the window paints.
void Repaint() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void ClickAndRepaint(QPushButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton);
    Repaint();
}

void Click(benchmark::State& state, const char* name) {
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
    if (button == nullptr) {
        state.SkipWithError("no such button");
        return;
    }
    RoundDice dice;
    const ScopedDieSource scope(dice);

    // Once before timing: the click must really end in paint events, or the figure would
    // leave the repaint out.
    PaintCounter counter;
    for (QWidget* control : window->findChildren<QWidget*>())
        control->installEventFilter(&counter);
    ClickAndRepaint(*button);
    for (QWidget* control : window->findChildren<QWidget*>())
        control->removeEventFilter(&counter);
    if (counter.paints == 0) {
        std::fprintf(stderr, "a click on %s painted nothing\n", name);
        std::abort();
    }
    state.counters["paints_per_click"] = counter.paints;

    std::vector<double> clicks;
    clicks.reserve(1 << 16);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ClickAndRepaint(*button);
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        if (clicks.size() < clicks.capacity())
            clicks.push_back(took.count());
    }
    auto middle = clicks.begin() + static_cast<std::ptrdiff_t>(clicks.size() / 2);
    std::nth_element(clicks.begin(), middle, clicks.end());
    state.counters["click_median_us"] = clicks.empty() ? 0.0 : *middle;
}
BENCHMARK_CAPTURE(Click, BtnAttack, "BtnAttack")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Click, BtnDie2, "BtnDie2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Click, BtnLTest, "BtnLTest")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // The figures are for Qt's offscreen platform unless another one is asked for.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("qt_platform", QGuiApplication::platformName().toStdString());

    auto form = std::make_unique<TFormTovrane>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        std::fprintf(stderr, "the window never showed\n");
        return 1;
    }
    Repaint();
    window = form.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window = nullptr;
    return 0;
}
