// SPDX-License-Identifier: MIT
#include "ui/impedanceplot.h"

#include "control/detailstable.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace wendova {

namespace {

// Logarithmic axes: a decade is a fixed length.
struct Axes {
    // The plotted rectangle in widget pixels. AxesOf leaves it empty and paintEvent sets it later,
    // because the margins around it are measured on labels that depend on the ranges below.
    QRectF Area;
    double MinX, MaxX, MinY, MaxY; // log10 of hertz and ohms

    // Linear in log space, with y flipped because widget y grows downward. For example, with MinX
    // 1 and MaxX 5 (10 Hz to 100 kHz), 1000 Hz gives x = (3 − 1) / 4 = 0.5, the middle of Area.
    QPointF At(double hertz, double ohms) const {
        const double x = (std::log10(hertz) - MinX) / (MaxX - MinX);
        const double y = (std::log10(ohms) - MinY) / (MaxY - MinY);
        return {Area.left() + x * Area.width(), Area.bottom() - y * Area.height()};
    }
};

// Labels every decade up to 8 decades, every second decade up to 16, every fourth beyond that: a
// 10-decade range steps by 2.
int DecadeStep(double decades) {
    return decades > 16 ? 4 : decades > 8 ? 2 : 1;
}

// The frequency range is read from the first and last points, so the curve must be non-empty and
// in rising frequency; paintEvent only calls this with two or more points. The impedance range
// widens to whole decades: 0.35 Ω to 120 Ω gives floor(−0.46) = −1 and ceil(2.08) = 3, so 100 mΩ
// to 1 kΩ.
Axes AxesOf(const std::vector<ImpedancePoint>& curve) {
    const auto [least, most] =
        std::minmax_element(curve.begin(), curve.end(),
                            [](ImpedancePoint a, ImpedancePoint b) { return a.Ohms < b.Ohms; });
    Axes axes{{},
              std::log10(curve.front().Hertz),
              std::log10(curve.back().Hertz),
              std::floor(std::log10(least->Ohms)),
              std::ceil(std::log10(most->Ohms))};
    // Happens when every point sits at one exact power of ten, e.g. all at 10 Ω, where floor and
    // ceil are both 1. The added decade (1 to 2) keeps At from dividing by zero.
    if (axes.MaxY <= axes.MinY) {
        axes.MaxY = axes.MinY + 1;
    }
    return axes;
}

// The decades that carry a label on the impedance axis, and their labels.
std::vector<std::pair<double, QString>> OhmLabels(const Axes& axes, QChar mark) {
    std::vector<std::pair<double, QString>> labels;
    const int step = DecadeStep(axes.MaxY - axes.MinY);
    // MinY is already whole, so labels fall on decades. The 1e-9 slack keeps the top decade
    // despite rounding in the repeated sums. For example, −1 to 3 with step 1 labels 100 mΩ, 1 Ω,
    // 10 Ω, 100 Ω and 1 kΩ.
    for (double e = axes.MinY; e <= axes.MaxY + 1e-9; e += step) {
        labels.emplace_back(e, Engineering(std::pow(10, e), QStringLiteral("Ω"), mark, 3));
    }
    return labels;
}

std::vector<std::pair<double, QString>> HertzLabels(const Axes& axes, QChar mark) {
    std::vector<std::pair<double, QString>> labels;
    const int step = DecadeStep(axes.MaxX - axes.MinX);
    // The frequency ends are not rounded, so labels start at the first whole decade at or above
    // MinX: a curve from 20 Hz (MinX ≈ 1.30) is first labelled at 100 Hz. Subtracting 1e-9 keeps a
    // decade that log10 puts a hair above a whole number.
    for (double e = std::ceil(axes.MinX - 1e-9); e <= axes.MaxX + 1e-9; e += step) {
        labels.emplace_back(e, Engineering(std::pow(10, e), QStringLiteral("Hz"), mark, 3));
    }
    return labels;
}

// The room around the plotted area. Left of it, from the edge: a gap, the rotated axis
// title one line high, a gap, the widest impedance label, a gap. Below it: a gap, the
// frequency labels, a gap, the axis title, a gap. Measured on the labels drawn, so that
// no text runs into another at any font size or scale.
struct Margins {
    int Line = 0;
    int Gap = 0;
    int OhmLabelWidth = 0;
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
};

// With a line spacing of 18 px the gap is 6 px; the gap is never below 4 px. Right is half the
// widest frequency label, since labels are centred on their grid lines and the last may stand on
// the right edge. Top leaves room for the topmost impedance label, centred half a line above the
// plot.
Margins MarginsOf(const QFontMetrics& metrics, const Axes& axes, QChar mark) {
    Margins m;
    m.Line = metrics.lineSpacing();
    m.Gap = std::max(4, m.Line / 3);
    for (const auto& label : OhmLabels(axes, mark)) {
        m.OhmLabelWidth = std::max(m.OhmLabelWidth, metrics.horizontalAdvance(label.second));
    }
    int widestHertz = 0;
    for (const auto& label : HertzLabels(axes, mark)) {
        widestHertz = std::max(widestHertz, metrics.horizontalAdvance(label.second));
    }
    m.Left = m.Gap + m.Line + m.Gap + m.OhmLabelWidth + m.Gap;
    m.Right = widestHertz / 2 + m.Gap;
    m.Top = m.Line;
    m.Bottom = m.Gap + m.Line + m.Gap + m.Line + m.Gap;
    return m;
}

void DrawGrid(QPainter& painter, const Axes& axes, const Margins& m, QChar mark,
              const QColor& gridColour) {
    // The pen set by paintEvent holds the text colour; each line and label below switches between
    // it and the dotted grid pen.
    const QColor text = painter.pen().color();
    const QPen grid(gridColour, 1, Qt::DotLine);
    for (const auto& [e, label] : OhmLabels(axes, mark)) {
        const double y = axes.At(std::pow(10, axes.MinX), std::pow(10, e)).y();
        painter.setPen(grid);
        painter.drawLine(QPointF(axes.Area.left(), y), QPointF(axes.Area.right(), y));
        painter.setPen(text);
        // The label box ends one gap left of the plot, is as wide as the widest impedance label,
        // and is centred vertically on its grid line.
        painter.drawText(QRectF(axes.Area.left() - m.Gap - m.OhmLabelWidth, y - m.Line / 2.0,
                                m.OhmLabelWidth, m.Line),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
    for (const auto& [e, label] : HertzLabels(axes, mark)) {
        const double x = axes.At(std::pow(10, e), std::pow(10, axes.MinY)).x();
        painter.setPen(grid);
        painter.drawLine(QPointF(x, axes.Area.top()), QPointF(x, axes.Area.bottom()));
        painter.setPen(text);
        // A fixed 120-px box centred on the grid line, starting one gap below the plot.
        painter.drawText(QRectF(x - 60, axes.Area.bottom() + m.Gap, 120, m.Line), Qt::AlignHCenter,
                         label);
    }
    // The frame is drawn last, in the text pen, so the dotted lines do not break its edges.
    painter.drawRect(axes.Area);
}

void DrawTitles(QPainter& painter, const Axes& axes, const Margins& m, const QString& frequency,
                const QString& impedance) {
    // Matches Margins::Bottom: gap, frequency labels, gap, then this title's line.
    const double below = axes.Area.bottom() + m.Gap + m.Line + m.Gap;
    painter.drawText(QRectF(axes.Area.left(), below, axes.Area.width(), m.Line), Qt::AlignHCenter,
                     frequency);
    painter.save();
    // The origin moves to the centre of the title column (gap plus half a line from the left
    // edge), level with the plot's middle. After the −90° turn, the box below is centred on that
    // origin and its text reads bottom to top.
    painter.translate(m.Gap + m.Line / 2.0, axes.Area.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-axes.Area.height() / 2, -m.Line / 2.0, axes.Area.height(), m.Line),
                     Qt::AlignCenter, impedance);
    painter.restore();
}

// Antialiasing and the clip are restored afterwards. The clip keeps the 2-px stroke inside the
// frame.
void DrawCurve(QPainter& painter, const Axes& axes, const std::vector<ImpedancePoint>& curve) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(axes.Area);
    QPainterPath path(axes.At(curve.front().Hertz, curve.front().Ohms));
    for (const ImpedancePoint& p : curve) {
        path.lineTo(axes.At(p.Hertz, p.Ohms));
    }
    painter.setPen(QPen(QColor(0x00, 0x40, 0xC0), 2));
    painter.drawPath(path);
    painter.restore();
}

struct Marker {
    double Hertz;
    QColor Colour;
    QString Text;
    int Row;
};

// A dashed line at a frequency with its label, right of the line or left of it where
// it would leave the plot.
void DrawMarker(QPainter& painter, const Axes& axes, int line, const Marker& marker) {
    const QPointF p = axes.At(marker.Hertz, std::pow(10, axes.MinY));
    // Markers outside the frequency range are skipped; the half-pixel tolerance keeps one that
    // lies exactly at an end.
    if (p.x() < axes.Area.left() - 0.5 || p.x() > axes.Area.right() + 0.5) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(marker.Colour, 1.5, Qt::DashLine));
    painter.drawLine(QPointF(p.x(), axes.Area.top()), QPointF(p.x(), axes.Area.bottom()));
    painter.setPen(marker.Colour);
    const int wide = QFontMetrics(painter.font()).horizontalAdvance(marker.Text);
    // The label stands 3 px right of the line, or 3 px left of it when it would cross the right
    // edge.
    const double x = p.x() + 3 + wide > axes.Area.right() ? p.x() - 3 - wide : p.x() + 3;
    // Row 0 sits one line below the plot's top and row 1 two lines below, so the frequency and
    // resonance labels never overlap.
    painter.drawText(QPointF(x, axes.Area.top() + line * (marker.Row + 1)), marker.Text);
}

} // namespace

QString Engineering(double value, const QString& unit, QChar mark, int digits) {
    return QString::fromStdString(
        EngineeringText(value, unit.toStdString(), mark.toLatin1(), digits));
}

ImpedancePlot::ImpedancePlot(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 200);
    // paintEvent fills its whole rectangle with the base colour, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Takes the curve as it is, without sorting; update() schedules the repaint rather than drawing
// now.
void ImpedancePlot::SetCurve(std::vector<ImpedancePoint> curve, double frequency,
                             std::optional<double> resonance) {
    curve_ = std::move(curve);
    frequency_ = frequency;
    resonance_ = resonance;
    update();
}

void ImpedancePlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().text().color());
    // Fewer than two points gives no frequency range, so a message is shown instead of axes.
    if (curve_.size() < 2) {
        painter.drawText(rect(), Qt::AlignCenter, Word(WordId::PlotNothing));
        return;
    }
    // The order matters: the ranges decide the labels, the labels decide the margins, and the
    // margins decide Area.
    Axes axes = AxesOf(curve_);
    const Margins margins = MarginsOf(QFontMetrics(font()), axes, mark_);
    axes.Area = QRectF(margins.Left, margins.Top, width() - margins.Left - margins.Right,
                       height() - margins.Top - margins.Bottom);
    DrawGrid(painter, axes, margins, mark_, palette().mid().color());
    DrawTitles(painter, axes, margins, Word(WordId::PlotFrequencyAxis),
               Word(WordId::PlotImpedanceAxis));
    DrawCurve(painter, axes, curve_);
    const auto marker = [&](double hertz, const QColor& colour, const QString& text, int row) {
        DrawMarker(painter, axes, margins.Line, {hertz, colour, text, row});
    };
    // The frequency marker is drawn in row 0, green; the resonance marker, when there is one, in
    // row 1, red.
    marker(frequency_, QColor(0x00, 0x80, 0x00), FrequencyMark(), 0);
    if (resonance_) {
        marker(*resonance_, QColor(0xC0, 0x00, 0x00), ResonanceMark(), 1);
    }
}

QString ImpedancePlot::Word(WordId id) const {
    const std::string_view words = words_(id);
    return QString::fromUtf8(words);
}

QString ImpedancePlot::FrequencyMark() const {
    return Word(WordId::PlotFrequencyMark)
        .arg(Engineering(frequency_, QStringLiteral("Hz"), mark_));
}

QString ImpedancePlot::ResonanceMark() const {
    // value_or(0) is only reached in practice when a resonance is present, since both callers
    // check for it first.
    return Word(WordId::PlotResonanceMark)
        .arg(Engineering(resonance_.value_or(0), QStringLiteral("Hz"), mark_));
}

// Follows paintEvent's cases, with the same words in the same order, so the text can be checked
// without painting.
QStringList ImpedancePlot::Texts() const {
    if (curve_.size() < 2) {
        return {Word(WordId::PlotNothing)};
    }
    QStringList texts{Word(WordId::PlotFrequencyAxis), Word(WordId::PlotImpedanceAxis),
                      FrequencyMark()};
    if (resonance_) {
        texts << ResonanceMark();
    }
    return texts;
}

} // namespace wendova
