// SPDX-License-Identifier: MIT
// The AC resistance of a winding (physics/acresistance.h) against the filament brute force
// of the same turns (tests/physics/data/ac_resistance_brute.tsv, written by acbrute-table
// from filamentbrute.h), against its limits, and the endless row of wires
// (physics/wirerow.h) against Rayleigh's and Ferreira's lone-wire solutions.
#include "physics/acresistance.h"
#include "physics/loops.h"
#include "physics/losses.h"
#include "physics/wirerow.h"
#include "roundwire.h"
#include "tests/physics/englishnote.h"

#include <QtTest>

#include <cmath>

using namespace wendova::physics;

namespace {

// The brute-force table's wire: 1 mm across (the ratio depends on the proportions only).
constexpr double Wire = 1e-3;

// Frequency at which copper wire of radius `radius` has `q` skin depths in its radius.
double FrequencyFor(double q, double radius) {
    const double depth = radius / q;
    return CopperResistivity / (Pi * Mu0 * depth * depth);
}

// The committed brute-force table's rows, split at tabs (comments left out).
QList<QStringList> BruteRows() {
    QList<QStringList> rows;
    QFile file(QFINDTESTDATA("data/ac_resistance_brute.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return rows;
    }
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith('#')) {
            rows.append(line.split('\t'));
        }
    }
    return rows;
}

} // namespace

class TestAcResistance : public QObject {
    Q_OBJECT

private slots:
    void againstBruteForce_data();
    void againstBruteForce();
    void loneWireInRow_data();
    void loneWireInRow();
    void lowFrequencyIsDc_data();
    void lowFrequencyIsDc();
    void surfaceCurrentLimit();
    void typicalCoil();
    void outsideTheDomain_data();
    void outsideTheDomain();
    void deepWindingsByTheLayerField();
    void layeredDomain_data();
    void layeredDomain();
    void sectionBetweenKnots_data();
    void sectionBetweenKnots();
    void partTurnBetweenWholeTurns();
    void byTransformAgainstPairs_data();
    void byTransformAgainstPairs();
    void longRowsAgainstBruteForce();
    void largeLayeredSectionsAgainstBruteForce();
    void medhurstProximityFactor_data();
    void medhurstProximityFactor();
};

void TestAcResistance::againstBruteForce_data() {
    // Each row: a coil of the committed table (its command line says how it was made) at one
    // radius/skin depth. One layer: turns, pitch in wire diameters, turn radius in wire
    // radii. Several layers: layers, turns a layer, innermost turn radius in wire radii.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("brute");
    int rows = 0;
    for (const QStringList& f : BruteRows()) {
        QCOMPARE(f.size(), 9);
        QTest::addRow("%s", qPrintable(f[8]))
            << f[0] << f[1].toDouble() << f[2].toDouble() << f[3].toDouble() << f[4].toDouble()
            << f[5].toDouble();
        ++rows;
    }
    QVERIFY(rows >= 40);
}

void TestAcResistance::againstBruteForce() {
    QFETCH(QString, kind);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(double, radius);
    QFETCH(double, q);
    QFETCH(double, brute);
    const double core = radius * Wire - Wire;
    const WindingResistance w =
        kind == "one" ? WindingResistance(OneLayerWinding{first, core, Wire, second * Wire})
                      : WindingResistance(
                            MultilayerWinding{first * second, second, core, second * Wire, Wire});
    const Figure f = w.Factor(FrequencyFor(q, Wire / 2));
    const double deviation = (f.Value / brute - 1) * 100;
    const QString said = QString("%1 against %2 (%3 %) %4")
                             .arg(f.Value, 0, 'f', 4)
                             .arg(brute, 0, 'f', 4)
                             .arg(deviation, 0, 'f', 2)
                             .arg(QString::fromStdString(EnglishNote(f.Note)));
    // Where the figure says it is within its domain it holds the accuracy it states; where
    // it does not, it must say so.
    if (f.State == Validity::Within) {
        QVERIFY2(std::abs(deviation) <= w.AccuracyPercent(), qPrintable(said));
    } else {
        QVERIFY2(std::abs(deviation) > w.AccuracyPercent() || f.State == Validity::Outside,
                 qPrintable(said));
    }
}

void TestAcResistance::loneWireInRow_data() {
    QTest::addColumn<double>("q");
    for (double q : {0.05, 0.3, 1.0, 2.5, 6.0, 15.0, 30.0}) {
        QTest::addRow("radius / depth %g", q) << q;
    }
}

void TestAcResistance::loneWireInRow() {
    // Wires 10,000 diameters apart do not see each other: the multipole solution of the row
    // meets Rayleigh's skin effect and Ferreira's proximity term of a lone wire.
    QFETCH(double, q);
    const RowLosses row = RowLossesOf(q, 1e4);
    QVERIFY2(std::abs(row.Skin / SkinEffectRatio(q) - 1) <= 1e-9,
             qPrintable(QString::number(row.Skin)));
    QVERIFY2(std::abs(row.Current / SkinEffectRatio(q) - 1) <= 1e-6,
             qPrintable(QString::number(row.Current)));
    QVERIFY2(std::abs(row.Along / ProximityTerm(q) - 1) <= 1e-5,
             qPrintable(QString::number(row.Along)));
    QVERIFY2(std::abs(row.Across / ProximityTerm(q) - 1) <= 1e-5,
             qPrintable(QString::number(row.Across)));
}

void TestAcResistance::lowFrequencyIsDc_data() {
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("layers");
    QTest::newRow("close-wound one layer") << 55.5 << 1.0 << 1.0;
    QTest::newRow("spaced one layer") << 12.0 << 4.0 << 1.0;
    QTest::newRow("ten layers") << 400.0 << 1.0 << 10.0;
}

void TestAcResistance::lowFrequencyIsDc() {
    // At 10 Hz a 1 mm wire has radius/depth 0.01: the ratio is 1 within q⁴-small terms (1e-4 for
    // ten touching layers).
    QFETCH(double, turns);
    QFETCH(double, pitch);
    QFETCH(double, layers);
    const WindingResistance w =
        layers == 1 ? WindingResistance(OneLayerWinding{turns, 10e-3, Wire, pitch * Wire})
                    : WindingResistance(MultilayerWinding{turns, turns / layers, 10e-3,
                                                          turns / layers * Wire, Wire});
    const Figure f = w.Factor(10);
    QVERIFY2(std::abs(f.Value - 1) <= 1e-4, qPrintable(QString::number(f.Value, 'g', 10)));
    QCOMPARE(w.Factor(0).Value, 1.0);
}

void TestAcResistance::surfaceCurrentLimit() {
    // Far above the skin-depth scale every loss is a surface loss and grows as √f: the
    // ratio at 4·f is twice that at f, within the 3/(32q) of the next term.
    const WindingResistance w(OneLayerWinding{20, 20e-3, Wire, 2 * Wire});
    const double low = w.Factor(FrequencyFor(200, Wire / 2)).Value;
    const double high = w.Factor(FrequencyFor(400, Wire / 2)).Value;
    QVERIFY2(std::abs(high / low - 2) <= 2e-3, qPrintable(QString::number(high / low, 'g', 8)));
    QCOMPARE(w.Factor(FrequencyFor(400, Wire / 2)).State, Validity::Outside);
    // Far beyond, where the figure is scaled from radius/depth 1000, it runs on without a
    // step and stays finite while the skin depth is a number; where the frequency is too
    // large for it, the figure is not given.
    const double below = w.Factor(FrequencyFor(999.999, Wire / 2)).Value;
    const double above = w.Factor(FrequencyFor(1000.001, Wire / 2)).Value;
    QVERIFY2(std::abs(above / below - 1) <= 1e-5, qPrintable(QString::number(above / below)));
    for (const double hertz : {1e15, 1e100, 1e300}) {
        const Figure f = w.Factor(hertz);
        QVERIFY2(std::isfinite(f.Value) && f.Value > 0, qPrintable(QString::number(hertz)));
    }
    QCOMPARE(w.Factor(1.7e308).State, Validity::NotEstimated);
}

void TestAcResistance::typicalCoil() {
    // 55.5 turns of 0.5 mm wire close-wound on a 10 mm core at 1 MHz (radius/depth 3.8):
    // above the lone wire's skin effect, below Ferreira's round wire in the undisturbed
    // layer field (which ignores the neighbours' shielding), within its domain and within
    // 3 % of the brute force of 55 such turns (the table's row "one 55 1 21" at 3.8).
    const WindingResistance w(OneLayerWinding{55.5, 10e-3, 0.5e-3, 0.5e-3});
    const Figure f = w.Factor(1e6);
    const double q = 0.25e-3 / SkinDepth(1e6);
    QVERIFY2(f.Value > SkinEffectRatio(q) * 1.5, qPrintable(QString::number(f.Value)));
    QVERIFY2(f.Value < RoundWireFactor(q, 1, 1), qPrintable(QString::number(f.Value)));
    double brute = 0;
    for (const QStringList& row : BruteRows()) {
        if (row[0] == "one" && row[1] == "55" && row[2] == "1" && row[3] == "21" &&
            row[4] == "3.8") {
            brute = row[5].toDouble();
        }
    }
    QVERIFY(brute > 0);
    QVERIFY2(std::abs(f.Value / brute - 1) <= 0.03,
             qPrintable(QString("%1 against %2").arg(f.Value).arg(brute)));
    QCOMPARE(f.State, Validity::Within);
    QVERIFY2(f.Note.empty(), EnglishNote(f.Note).c_str());
    QCOMPARE(w.AccuracyPercent(), 3.0);
}

void TestAcResistance::outsideTheDomain_data() {
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("core");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<QString>("note");
    QTest::newRow("radius over 30 skin depths") << 20.0 << 2.0 << 20e-3 << 4e8 << "30 skin depths";
    QTest::newRow("pitch twelve wire diameters") << 20.0 << 12.0 << 20e-3 << 1e6 << "pitch outside";
    QTest::newRow("two thousand turns") << 2000.0 << 1.0 << 20e-3 << 1e6 << "turns outside";
    // 24 turns of 1 mm wire on a 3 mm core at radius/depth 4: the brute force's row
    // "one 24 1 4", 4 % below the figure.
    QTest::newRow("thick wire on a small core")
        << 24.0 << 1.0 << 3e-3 << FrequencyFor(4, Wire / 2) << "under 6 wire radii";
    // Above radius/depth 6 close turns are worked wire by wire only on turns of at least 8
    // wire radii; on fewer, the fitted law (which read 6.6 % low for 40 touching turns on 20
    // wire radii at 10) says so: 20 turns of 7 wire radii.
    QTest::newRow("close turns on a small core above 6 skin depths")
        << 20.0 << 1.0 << 6e-3 << FrequencyFor(10, Wire / 2) << "closer than 1.5 wire";
}

void TestAcResistance::outsideTheDomain() {
    QFETCH(double, turns);
    QFETCH(double, pitch);
    QFETCH(double, core);
    QFETCH(double, frequency);
    QFETCH(QString, note);
    const Figure f =
        WindingResistance(OneLayerWinding{turns, core, Wire, pitch * Wire}).Factor(frequency);
    QCOMPARE(f.State, Validity::Outside);
    QVERIFY2(QString::fromStdString(EnglishNote(f.Note)).contains(note),
             EnglishNote(f.Note).c_str());
    QVERIFY(f.Value > 1);
}

// Beyond 30 layers the field is the deep winding's one-dimensional one: marked, above the
// skin effect, and growing with the layers as Dowell's field does, (4m² − 1), for windings
// of the same section shape (twice the layers of twice the turns a layer) at radius/depth
// 0.38, where the neighbouring layers' shielding, which grows with the layers, is still
// slight. Its work does not grow with the layers: fourteen million layers are worked at
// once.
void TestAcResistance::deepWindingsByTheLayerField() {
    const auto factor = [](double layers, double perLayer, double frequency) {
        const MultilayerWinding w{layers * perLayer, perLayer, 10e-3, perLayer * 0.5e-3, 0.5e-3};
        return WindingResistance(w).Factor(frequency);
    };
    const Figure deep = factor(31, 20, 1e4);
    QCOMPARE(deep.State, Validity::Outside);
    QVERIFY2(EnglishNote(deep.Note).find("more than 30 layers") != std::string::npos,
             EnglishNote(deep.Note).c_str());
    const double skin = SkinEffectRatio(0.25e-3 / SkinDepth(1e4));
    QVERIFY(deep.Value > skin);
    const double ratio = (factor(62, 40, 1e4).Value - skin) / (deep.Value - skin);
    // The close neighbours' own part, the same in both, leaves a small difference.
    QVERIFY2(std::abs(ratio / ((4.0 * 62 * 62 - 1) / (4.0 * 31 * 31 - 1)) - 1) <= 1e-3,
             qPrintable(QString::number(ratio)));
    const Figure huge = factor(1.4e7, 20, 1e3);
    QVERIFY(std::isfinite(huge.Value) && huge.Value >= 1);
}

void TestAcResistance::layeredDomain_data() {
    // Layers of 1 mm wire on a core 20 wire radii across. The layered law holds the brute
    // force to radius/depth 3; above, up to 200 turns are worked wire by wire, and more,
    // where the law may be off either way, say so.
    QTest::addColumn<double>("layers");
    QTest::addColumn<double>("perLayer");
    QTest::addColumn<double>("q");
    QTest::addColumn<QString>("note");
    QTest::newRow("5 layers of 20 at 2 skin depths") << 5.0 << 20.0 << 2.0 << "";
    QTest::newRow("10 layers of 4 at 3 skin depths") << 10.0 << 4.0 << 3.0 << "";
    QTest::newRow("20 layers of 10 at 1.8 skin depths") << 20.0 << 10.0 << 1.8 << "";
    QTest::newRow("30 layers of 10 at 0.8 skin depths") << 30.0 << 10.0 << 0.8 << "";
    QTest::newRow("2 layers of 20 at 4 skin depths") << 2.0 << 20.0 << 4.0 << "";
    QTest::newRow("10 layers of 6 at 30 skin depths") << 10.0 << 6.0 << 30.0 << "";
    QTest::newRow("7 layers of 9 at 4 skin depths") << 7.0 << 9.0 << 4.0 << "";
    QTest::newRow("5 layers of 20 at 8 skin depths") << 5.0 << 20.0 << 8.0 << "";
    QTest::newRow("11 layers of 10 at 4 skin depths") << 11.0 << 10.0 << 4.0 << "";
    QTest::newRow("20 layers of 10 at 30 skin depths") << 20.0 << 10.0 << 30.0 << "";
    QTest::newRow("4 layers of 36 at 12 skin depths") << 4.0 << 36.0 << 12.0 << "";
    QTest::newRow("21 layers of 10 at 4 skin depths") << 21.0 << 10.0 << 4.0 << "above 3 skin";
    QTest::newRow("3 layers of 100 at 4 skin depths") << 3.0 << 100.0 << 4.0 << "above 3 skin";
}

void TestAcResistance::layeredDomain() {
    // Within the brute force's reach the layered figure claims its 5 %; beyond it, it says
    // why. Either way it lies above the skin effect alone.
    QFETCH(double, layers);
    QFETCH(double, perLayer);
    QFETCH(double, q);
    QFETCH(QString, note);
    const WindingResistance w(
        MultilayerWinding{layers * perLayer, perLayer, 19 * Wire / 2, perLayer * Wire, Wire});
    const Figure f = w.Factor(FrequencyFor(q, Wire / 2));
    QCOMPARE(w.AccuracyPercent(), 5.0);
    QVERIFY(f.Value > SkinEffectRatio(q));
    if (note.isEmpty()) {
        QCOMPARE(f.State, Validity::Within);
    } else {
        QCOMPARE(f.State, Validity::Outside);
        QVERIFY2(QString::fromStdString(EnglishNote(f.Note)).contains(note),
                 EnglishNote(f.Note).c_str());
    }
}

void TestAcResistance::sectionBetweenKnots_data() {
    // Small windings of close or layered turns, above the law's domain: the figure is the
    // section's wires' (physics/wiresection.h), worked at knots of radius/depth and
    // interpolated between them. Between the knots, and at the top of the domain, it must
    // be what working the wires there gives, within the 0.4 % the methods state, and no
    // longer carry the law's note. Wire 1 mm,
    // lengths in wire radii.
    // A part turn (one layer) is in the section over its share of the circumference: both
    // sections are worked and added by their shares (from 40 whole turns, the nearest whole
    // number is worked, which must land within the same 0.4 %). Long rows are worked by the
    // fast Fourier transform: up to 1,000 close turns, and from radius/depth 1.5 where the
    // radial end field spreads over more than 220 turns (800 touching turns on 400 wire
    // radii), which the law does not reach.
    QTest::addColumn<int>("layers");
    QTest::addColumn<int>("perLayer");
    QTest::addColumn<double>("part");
    QTest::addColumn<double>("innerRadius");
    QTest::addColumn<double>("q");
    QTest::newRow("10 layers of 2 at 8.7 skin depths") << 10 << 2 << 0.0 << 8.0 << 8.7;
    QTest::newRow("4 layers of 10 at 3.4 skin depths") << 4 << 10 << 0.0 << 20.0 << 3.4;
    QTest::newRow("3 layers of 4 at 30 skin depths") << 3 << 4 << 0.0 << 8.0 << 30.0;
    QTest::newRow("one layer of 40 at 25 skin depths") << 1 << 40 << 0.0 << 20.0 << 25.0;
    QTest::newRow("one layer of 12.5 at 6.6 skin depths") << 1 << 12 << 0.5 << 21.0 << 6.6;
    QTest::newRow("one layer of 30.3 at 12 skin depths") << 1 << 30 << 0.3 << 21.0 << 12.0;
    QTest::newRow("one layer of 30.7 at 12 skin depths") << 1 << 30 << 0.7 << 21.0 << 12.0;
    QTest::newRow("5 layers of 20 at 13 skin depths") << 5 << 20 << 0.0 << 20.0 << 13.0;
    QTest::newRow("one layer of 150 at 10 skin depths") << 1 << 150 << 0.0 << 20.0 << 10.0;
    QTest::newRow("one layer of 1000 at 27 skin depths") << 1 << 1000 << 0.0 << 100.0 << 27.0;
    QTest::newRow("one layer of 800 at 2.5 skin depths") << 1 << 800 << 0.0 << 400.0 << 2.5;
}

void TestAcResistance::sectionBetweenKnots() {
    QFETCH(int, layers);
    QFETCH(int, perLayer);
    QFETCH(double, part);
    QFETCH(double, innerRadius);
    QFETCH(double, q);
    const double a = Wire / 2;
    const double core = 2 * innerRadius * a - Wire;
    std::vector<SectionTurn> turns;
    for (int layer = 0; layer < layers; ++layer) {
        for (int k = 0; k < perLayer; ++k) {
            turns.push_back({2.0 * k + layer % 2, innerRadius + layer * 2 * LayerPitchInWires});
        }
    }
    const WireSection whole(turns);
    double worked = whole.Factor(q);
    // Over the part turn's share of the circumference the section has one wire more, and
    // the losses and DC resistances add by the shares.
    if (part > 0) {
        turns.push_back({2.0 * perLayer, innerRadius});
        const WireSection more(turns);
        const double fewerWeight = (1 - part) * whole.Length();
        const double moreWeight = part * more.Length();
        worked = (fewerWeight * worked + moreWeight * more.Factor(q)) / (fewerWeight + moreWeight);
    }
    const WindingResistance w =
        layers == 1
            ? WindingResistance(OneLayerWinding{perLayer + part, core, Wire, Wire})
            : WindingResistance(MultilayerWinding{double(layers * perLayer), double(perLayer), core,
                                                  perLayer * Wire, Wire});
    const Figure f = w.Factor(FrequencyFor(q, a));
    QCOMPARE(f.State, Validity::Within);
    QVERIFY2(std::abs(f.Value / worked - 1) <= 4e-3,
             qPrintable(QString("%1 against %2").arg(f.Value).arg(worked)));
}

// A row of turns (equal radii, equally spaced) is worked as a convolution by the fast
// Fourier transform, layers on a lattice by the two-dimensional one, any other section pair
// by pair. The same section with its last turn moved off it by 10^−9 of a wire radius is
// worked pair by pair and must give the same figure, at every order count the solver uses:
// odd and even turns, touching and spaced; layers nested (the checkerboard, the first layer
// along the axis either first or second), stacked, with a shorter last layer.
void TestAcResistance::byTransformAgainstPairs_data() {
    QTest::addColumn<int>("layers");
    QTest::addColumn<int>("turns");    // a layer
    QTest::addColumn<int>("last");     // turns in the last layer
    QTest::addColumn<double>("pitch"); // wire radii, along the axis and across the layers
    QTest::addColumn<double>("across");
    QTest::addColumn<double>("offset"); // of every other layer, in pitches
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("q");
    const double nested = std::sqrt(3.0);
    QTest::newRow("30 touching at 4") << 1 << 30 << 30 << 2.0 << 0.0 << 0.0 << 12.0 << 4.0;
    QTest::newRow("31 touching at 10") << 1 << 31 << 31 << 2.0 << 0.0 << 0.0 << 20.0 << 10.0;
    QTest::newRow("40 spaced at 15") << 1 << 40 << 40 << 3.2 << 0.0 << 0.0 << 30.0 << 15.0;
    QTest::newRow("57 touching at 28") << 1 << 57 << 57 << 2.0 << 0.0 << 0.0 << 9.0 << 28.0;
    QTest::newRow("4 nested layers of 36 at 30")
        << 4 << 36 << 36 << 2.0 << nested << 0.5 << 20.0 << 30.0;
    QTest::newRow("3 nested layers of 10 and 7 at 12")
        << 3 << 10 << 7 << 2.0 << nested << 0.5 << 10.0 << 12.0;
    QTest::newRow("6 nested layers of 5, every other one first, at 5")
        << 6 << 5 << 5 << 2.0 << nested << -0.5 << 8.0 << 5.0;
    QTest::newRow("3 stacked layers of 12 at 18")
        << 3 << 12 << 12 << 2.0 << 2.0 << 0.0 << 15.0 << 18.0;
}

void TestAcResistance::byTransformAgainstPairs() {
    QFETCH(int, layers);
    QFETCH(int, turns);
    QFETCH(int, last);
    QFETCH(double, pitch);
    QFETCH(double, across);
    QFETCH(double, offset);
    QFETCH(double, radius);
    QFETCH(double, q);
    std::vector<SectionTurn> section;
    for (int m = 0; m < layers; ++m) {
        for (int k = 0; k < (m + 1 < layers ? turns : last); ++k) {
            section.push_back({(k + (m % 2) * offset) * pitch, radius + m * across});
        }
    }
    const double byTransform = WireSection(section).Factor(q);
    section.back().Radius += 1e-9;
    const double byPairs = WireSection(section).Factor(q);
    QVERIFY2(
        std::abs(byTransform / byPairs - 1) < 1e-5,
        qPrintable(QString("%1 against %2").arg(byTransform, 0, 'g', 9).arg(byPairs, 0, 'g', 9)));
    QVERIFY(byTransform > 1.5);
}

// The long one-layer coils of the brute force (100 to 1,000 turns, pitch 1 to 2 wire
// diameters, 30 to 500 wire radii, radius/depth 0.5 to 12), worked wire by wire as rows:
// the model itself, beyond the 100 turns its figure was held at above 6, must meet them as
// it meets the short ones.
void TestAcResistance::longRowsAgainstBruteForce() {
    int rows = 0;
    for (const QStringList& f : BruteRows()) {
        if (f[0] != "one" || f[1].toDouble() < 100) {
            continue;
        }
        const int turns = f[1].toInt();
        std::vector<SectionTurn> row;
        for (int k = 0; k < turns; ++k) {
            row.push_back({2 * f[2].toDouble() * k, f[3].toDouble()});
        }
        const double worked = WireSection(row).Factor(f[4].toDouble());
        QVERIFY2(std::abs(worked / f[5].toDouble() - 1) < 0.01,
                 qPrintable(QString("%1: %2 against %3").arg(f[8]).arg(worked).arg(f[5])));
        ++rows;
    }
    QVERIFY(rows >= 15);
}

// The brute force's layered coils of 80 to 500 turns (4 to 20 layers, 20 to 60 wire radii,
// radius/depth 4 to 10), worked wire by wire as lattices: the model itself, beyond the 200
// turns the figure uses it for, must meet them as it meets the small ones.
void TestAcResistance::largeLayeredSectionsAgainstBruteForce() {
    int rows = 0;
    for (const QStringList& f : BruteRows()) {
        const int layers = f[1].toInt();
        const int perLayer = f[2].toInt();
        if (f[0] != "multi" || layers * perLayer < 80) {
            continue;
        }
        std::vector<SectionTurn> section;
        for (int m = 0; m < layers; ++m) {
            for (int k = 0; k < perLayer; ++k) {
                section.push_back({2.0 * k + m % 2, f[3].toDouble() + 2 * LayerPitchInWires * m});
            }
        }
        const double worked = WireSection(section).Factor(f[4].toDouble());
        QVERIFY2(std::abs(worked / f[5].toDouble() - 1) < 0.01,
                 qPrintable(QString("%1: %2 against %3").arg(f[8]).arg(worked).arg(f[5])));
        ++rows;
    }
    QVERIFY(rows >= 10);
}

void TestAcResistance::partTurnBetweenWholeTurns() {
    // Worked wire by wire, a part turn is in the section over its share of the circumference
    // only: the figure of N + s turns lies between those of N and N + 1, in one layer (25
    // touching turns of 0.5 mm on a 10 mm core at 7 MHz) and in a partial last layer (35
    // turns of 10 a layer at radius/depth 8).
    const auto between = [](const auto& make, double n, double frequency) {
        const double low = WindingResistance(make(n)).Factor(frequency).Value;
        const double high = WindingResistance(make(n + 1)).Factor(frequency).Value;
        for (const double s : {0.25, 0.5, 0.75}) {
            const Figure f = WindingResistance(make(n + s)).Factor(frequency);
            QCOMPARE(f.State, Validity::Within);
            QVERIFY2(f.Value >= std::min(low, high) && f.Value <= std::max(low, high),
                     qPrintable(QString("%1 turns: %2, between %3 and %4")
                                    .arg(n + s)
                                    .arg(f.Value)
                                    .arg(low)
                                    .arg(high)));
        }
    };
    between([](double n) { return OneLayerWinding{n, 10e-3, 0.5e-3, 0.5e-3}; }, 25, 7e6);
    between(
        [](double n) {
            return MultilayerWinding{n, 10, 19 * Wire / 2, 10 * Wire, Wire};
        },
        35, FrequencyFor(8, Wire / 2));
}

void TestAcResistance::medhurstProximityFactor_data() {
    // Medhurst's proximity factor of one-layer coils: the coil's high-frequency resistance
    // over that of the same wire straight, from his measurements smoothed over winding
    // length / diameter and pitch / wire diameter (R. G. Medhurst, "H.F. resistance and
    // self-capacitance of single-layer solenoids", Wireless Engineer 24, 1947, pp. 35-43
    // and 80-92, the table of the proximity factor). His coils were long in turns and wide
    // against the wire; here 100 wire diameters across at radius/depth 20. Only the pitches
    // he wound spaced are held (1.67 to 10 wire diameters): his touching and nearly
    // touching columns were extrapolated beyond his coils, and the figure lies far above them
    // there, as does the brute force where it has such a coil (20 touching turns on 40 wire
    // radii, within 1.5 % of the figure at radius/depth 20 and 30).
    QTest::addColumn<double>("lengthOverDiameter");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("factor");
    struct Row {
        double Shape;
        double Factors[6];
    };
    constexpr double Pitches[6] = {1.667, 2, 2.5, 3.333, 5, 10};
    constexpr Row Table[] = {
        {0.4, {1.83, 1.54, 1.33, 1.21, 1.08, 1.03}}, {1, {1.94, 1.67, 1.45, 1.24, 1.10, 1.03}},
        {2, {1.98, 1.74, 1.50, 1.28, 1.13, 1.04}},   {4, {2.01, 1.78, 1.54, 1.32, 1.15, 1.04}},
        {10, {2.10, 1.83, 1.58, 1.35, 1.17, 1.04}},
    };
    for (const Row& r : Table) {
        for (int i = 0; i < 6; ++i) {
            QTest::addRow("length/diameter %g, pitch %g", r.Shape, Pitches[i])
                << r.Shape << Pitches[i] << r.Factors[i];
        }
    }
}

void TestAcResistance::medhurstProximityFactor() {
    // The figure over Rayleigh's lone wire at radius/depth 20 is the proximity factor: within
    // 5 % of Medhurst's for every spaced coil of his table held here.
    QFETCH(double, lengthOverDiameter);
    QFETCH(double, pitch);
    QFETCH(double, factor);
    const double diameter = 100 * Wire;
    const double turns = lengthOverDiameter * diameter / (pitch * Wire);
    const WindingResistance w(OneLayerWinding{turns, diameter - Wire, Wire, pitch * Wire});
    const double q = 20;
    const Figure f = w.Factor(FrequencyFor(q, Wire / 2));
    QCOMPARE(f.State, Validity::Within);
    const double proximity = f.Value / SkinEffectRatio(q);
    QVERIFY2(std::abs(proximity / factor - 1) <= 0.05,
             qPrintable(QString("%1 against %2").arg(proximity, 0, 'f', 3).arg(factor)));
}

QTEST_APPLESS_MAIN(TestAcResistance)
#include "test_acresistance.moc"
