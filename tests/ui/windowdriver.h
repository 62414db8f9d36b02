// SPDX-License-Identifier: MIT
// What the window tests do as a user would: open the window, type, press keys.
#pragma once

#include "ui/detailswindow.h"
#include "ui/impedanceplot.h"
#include "ui/mainwindow.h"
#include "ui/resultpanel.h"

#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace wendova {

// What the tests read inside the main window, which the program never asks for.
struct MainWindowProbe {
    static const CalcState& State(const MainWindow& window) { return window.controller_.State(); }
    static const QtPlatform& Platform(const MainWindow& window) { return window.platform_; }
};

// The beeps a window's platform sounded so far.
struct BeepProbe {
    static int Beeps(const MainWindow& window) { return MainWindowProbe::Platform(window).beeps_; }
};

// The lines a panel printed, each with its weight and colour.
struct PanelProbe {
    static const std::vector<ResultPanel::Line>& Lines(const ResultPanel& panel) {
        return panel.lines_;
    }
};

// What the tests read inside a details window, which the program never asks for.
struct DetailsProbe {
    // The details once worked out; empty while they are being worked out.
    static const std::optional<physics::CoilDetails>& Figures(const DetailsWindow& window) {
        return window.details_;
    }
    static ImpedancePlot* Plot(const DetailsWindow& window) { return window.plot_; }
    // The methods help, as its link opens it.
    static QTextBrowser* ShowMethods(DetailsWindow& window) {
        window.ShowMethods();
        return window.methods_;
    }
    // The frequency span plotted, hertz; empty before any details.
    static std::optional<std::pair<double, double>> Span(const ImpedancePlot& plot) {
        if (plot.curve_.empty()) {
            return std::nullopt;
        }
        return std::make_pair(plot.curve_.front().Hertz, plot.curve_.back().Hertz);
    }
    // The frequency of the curve's highest point, hertz.
    static double PeakFrequency(const ImpedancePlot& plot) {
        const auto peak =
            std::max_element(plot.curve_.begin(), plot.curve_.end(),
                             [](ImpedancePoint a, ImpedancePoint b) { return a.Ohms < b.Ohms; });
        return peak == plot.curve_.end() ? 0 : peak->Hertz;
    }
};

} // namespace wendova

namespace wendova::testing {

inline const CalcState& StateOf(const MainWindow& window) {
    return MainWindowProbe::State(window);
}
inline const HelpWindows& HelpOf(const MainWindow& window) {
    return MainWindowProbe::Platform(window).Help();
}
inline const DetailsWindows& DetailsOf(const MainWindow& window) {
    return MainWindowProbe::Platform(window).Details();
}
inline const std::vector<ResultPanel::Line>& LinesOf(const ResultPanel& panel) {
    return PanelProbe::Lines(panel);
}

inline const QLocale DecimalPointLocale{QLocale::English, QLocale::UnitedStates};
inline const QLocale DecimalCommaLocale{QLocale::German, QLocale::Germany};

// A main window after its start-up sequence.
inline std::unique_ptr<MainWindow> StartedWindow(const QLocale& locale = DecimalPointLocale) {
    auto window = std::make_unique<MainWindow>(locale);
    window->Start();
    return window;
}

// A started window that has the keyboard, as the user's window has.
inline std::unique_ptr<MainWindow> ActiveWindow(const QLocale& locale = DecimalPointLocale) {
    auto window = StartedWindow(locale);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) {
        qFatal("the window never became active");
    }
    return window;
}

template <typename T = QWidget> T* Find(const MainWindow& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromUtf8(name));
    if (found == nullptr) {
        qFatal("no control %s", name);
    }
    return found;
}

inline ResultPanel* Panel(const MainWindow& window, int number) {
    return Find<ResultPanel>(window, QByteArray("Resulta" + QByteArray::number(number)));
}

// Types `text` into a field key by key, through its key filter.
inline void Type(const MainWindow& window, const char* field, const QString& text) {
    QTest::keyClicks(Find<QLineEdit>(window, field), text);
}

// The Overview's typical request, typed, without pressing Return.
inline void TypeTypicalRequest(const MainWindow& window) {
    Type(window, "IndNAlt", "10");
    Type(window, "Dnucleo", "10");
    Type(window, "Dfio", "0.5");
}

inline void PressReturn(const MainWindow& window, const char* field) {
    QTest::keyClick(Find<QLineEdit>(window, field), Qt::Key_Return);
}

} // namespace wendova::testing
