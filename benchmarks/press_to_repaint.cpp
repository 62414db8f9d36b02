// SPDX-License-Identifier: MIT
// Time from a Calculate press to the repainted result panels, on the real window.
//
// The window is started as the program starts it, shown and exposed, and the typical
// request (10 µH on a 10 mm core with 0.5 mm wire) is typed key by key. Each sample
// then times, with a monotonic clock:
//
//   a left click on Calculate, press and release delivered through QApplication, whose
//   handler runs the calculation and prints the report (the button repaints its pressed
//   and released faces within the click); then the event loop, run until the window's
//   next update request has been handled, which paints every changed control into the
//   backing store and flushes it to the screen.
//
// A press changes two panels (the new report and the previous one, greyed); the third
// keeps its picture. The figure "press to the three panels" also repaints the third
// (QWidget::repaint() on each panel the event loop did not paint), so all three
// paintEvent calls lie inside it. Figures, not a test.
//
//   press_to_repaint [PRESSES]      (PRESSES defaults to 300, after 20 unmeasured)
#include "tests/ui/windowdriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace wendova;

constexpr int WarmUp = 20;

// Counts the paint events of the three panels and notes the window's update requests.
class PaintWatch : public QObject {
public:
    PaintWatch(MainWindow& window, std::array<ResultPanel*, 3> panels)
        : window_(window), panels_(panels) {
        window.installEventFilter(this);
        for (ResultPanel* panel : panels_) {
            panel->installEventFilter(this);
        }
    }

    void Reset() {
        painted_ = {};
        updated_ = false;
    }
    // Watches for the next update request only.
    void ArmUpdate() { updated_ = false; }
    bool Updated() const { return updated_; }
    bool Painted(int panel) const { return painted_[static_cast<std::size_t>(panel)]; }
    int PaintedCount() const {
        return static_cast<int>(std::count(painted_.begin(), painted_.end(), true));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest && watched == &window_) {
            updated_ = true;
        }
        for (std::size_t i = 0; i < panels_.size(); ++i) {
            if (event->type() == QEvent::Paint && watched == panels_[i]) {
                painted_[i] = true;
            }
        }
        return false;
    }

private:
    const MainWindow& window_;
    std::array<ResultPanel*, 3> panels_;
    std::array<bool, 3> painted_{};
    bool updated_ = false;
};

struct Sample {
    qint64 ChangedNs;  // press to the changed panels painted by the event loop
    qint64 AllThreeNs; // and then the third panel repainted too
    int PaintedByLoop;
};

// Runs the event loop until the window's next update request, and the painting it does,
// is over: the press marked the changed panels dirty, so that request paints them. False
// when none came within a second.
bool AwaitRepaint(const PaintWatch& watch) {
    QElapsedTimer patience;
    patience.start();
    while (!watch.Updated() && patience.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return watch.Updated();
}

Sample Press(QPushButton* calculate, PaintWatch& watch, const std::array<ResultPanel*, 3>& panels) {
    watch.Reset();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(calculate, Qt::LeftButton);
    // The button repaints itself within the click; the panels wait for the next request.
    watch.ArmUpdate();
    if (!AwaitRepaint(watch)) {
        qFatal("press_to_repaint: the press repainted nothing");
    }
    const qint64 changed = clock.nsecsElapsed();
    const int paintedByLoop = watch.PaintedCount();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (!watch.Painted(static_cast<int>(i))) {
            panels[i]->repaint();
        }
    }
    return {changed, clock.nsecsElapsed(), paintedByLoop};
}

bool Printed(const std::array<ResultPanel*, 3>& panels) {
    return std::any_of(panels.begin(), panels.end(), [](const ResultPanel* panel) {
        return !wendova::testing::LinesOf(*panel).empty();
    });
}

double Quantile(std::vector<qint64> values, double q) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1));
    return static_cast<double>(values[index]) / 1e6;
}

void Print(const char* what, const std::vector<qint64>& ns) {
    std::printf("  %-44s median %.3f ms, 90th percentile %.3f ms, max %.3f ms\n", what,
                Quantile(ns, 0.5), Quantile(ns, 0.9), Quantile(ns, 1.0));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const auto window = testing::StartedWindow();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        std::fprintf(stderr, "press_to_repaint: the window was never exposed\n");
        return 1;
    }
    testing::TypeTypicalRequest(*window);
    const std::array<ResultPanel*, 3> panels{testing::Panel(*window, 1), testing::Panel(*window, 2),
                                             testing::Panel(*window, 3)};
    auto* calculate = testing::Find<QPushButton>(*window, "Command1");
    PaintWatch watch(*window, panels);
    std::vector<qint64> changed;
    std::vector<qint64> allThree;
    int paintedByLoop = 0;
    for (int i = 0; i < WarmUp + presses; ++i) {
        const Sample sample = Press(calculate, watch, panels);
        if (i >= WarmUp) {
            changed.push_back(sample.ChangedNs);
            allThree.push_back(sample.AllThreeNs);
            paintedByLoop += sample.PaintedByLoop;
        }
    }
    std::printf("press to repaint, %d presses of Calculate on the typical request, platform %s:\n",
                presses, qPrintable(QGuiApplication::platformName()));
    std::printf("  panels painted by the event loop per press: %.2f of 3; report: %s\n",
                static_cast<double>(paintedByLoop) / presses,
                Printed(panels) ? "printed" : "none (the figures are void)");
    Print("press to the changed panels painted:", changed);
    Print("press to the three panels painted:", allThree);
    return 0;
}
