// SPDX-License-Identifier: MIT
// The impedance magnitude of a coil against frequency, on logarithmic axes, drawn with
// QPainter at the device's own resolution.
#pragma once

#include "control/detailsrequest.h"
#include "words/catalogue.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace wendova {

class ImpedancePlot : public QWidget {
    Q_OBJECT
public:
    explicit ImpedancePlot(QWidget* parent = nullptr);

    // Plots `curve` and marks the frequency of the figures and the self-resonance, when
    // one is estimated.
    void SetCurve(std::vector<ImpedancePoint> curve, double frequency,
                  std::optional<double> resonance);
    // The decimal mark of the axis labels.
    void SetMark(QChar mark) { mark_ = mark; }
    // The language of the axes' titles and the marks.
    void SetWords(Catalogue words) { words_ = std::move(words); }

    // The words the plot draws as it stands (titles, marks, or that there is nothing to
    // plot), the numbers of its scales left out.
    QStringList Texts() const;

    QSize sizeHint() const override { return {460, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend struct DetailsProbe; // the window tests' view of the plotted curve

    std::vector<ImpedancePoint> curve_;
    double frequency_ = 0;
    std::optional<double> resonance_;
    QChar mark_ = QLatin1Char('.');
    Catalogue words_;

    QString Word(WordId id) const;
    QString FrequencyMark() const;
    QString ResonanceMark() const;
};

// A value with an SI prefix and `unit`, four significant digits, `mark` as the decimal
// mark: "10.02 µH", "158.5 mΩ".
QString Engineering(double value, const QString& unit, QChar mark, int digits = 4);

} // namespace wendova
