// SPDX-License-Identifier: MIT
// The wire gauge tables against published values: AWG from its formula rounded as the
// metric tables print it, SWG from the 1883 inches, and the IEC 60317-0-1 overall
// diameters over enamel, tabulated and for the SWG sizes between the rows.
#include "calc/wiregauge.h"

#include <QtTest>

#include <cmath>

using namespace wendova;

Q_DECLARE_METATYPE(wendova::GaugeSystem)

namespace {

// A published figure to its last printed digit (0.001 mm).
bool SameThousandth(double computed, double published) {
    return std::abs(computed - published) < 5e-7;
}

QString Mm(double value) {
    return QString::number(value, 'f', 6);
}

} // namespace

class TestWireGauge : public QObject {
    Q_OBJECT

private slots:
    void publishedDiameters_data();
    void publishedDiameters();
    void eachSystemThinsStepByStep();
    void names_data();
    void names();
    void overallDiameters_data();
    void overallDiameters();
    void everyGaugeHasAnOverallDiameter();
};

void TestWireGauge::publishedDiameters_data() {
    QTest::addColumn<GaugeSystem>("system");
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("mm");
    // cms.ua, "AWG - labeling system thickness of the wires", AWG-to-mm table.
    QTest::newRow("10 AWG") << GaugeSystem::Awg << 10 << 2.588;
    QTest::newRow("12 AWG") << GaugeSystem::Awg << 12 << 2.053;
    QTest::newRow("20 AWG") << GaugeSystem::Awg << 20 << 0.812;
    QTest::newRow("24 AWG") << GaugeSystem::Awg << 24 << 0.511;
    QTest::newRow("28 AWG") << GaugeSystem::Awg << 28 << 0.321;
    QTest::newRow("30 AWG") << GaugeSystem::Awg << 30 << 0.255;
    // 36 AWG is the formula's anchor, 0.005 in exactly.
    QTest::newRow("36 AWG") << GaugeSystem::Awg << 36 << 0.127;
    // avanticables.com, enamelled round copper winding wires, SWG sizes, basis IS 13730-0-1.
    QTest::newRow("11 SWG") << GaugeSystem::Swg << 11 << 2.946;
    QTest::newRow("24 SWG") << GaugeSystem::Swg << 24 << 0.559;
    QTest::newRow("27 SWG") << GaugeSystem::Swg << 27 << 0.417;
    QTest::newRow("30 SWG") << GaugeSystem::Swg << 30 << 0.315;
    QTest::newRow("40 SWG") << GaugeSystem::Swg << 40 << 0.122;
    // Rajeshwari Electronics, IS 13730-0-1 table with its SWG rows.
    QTest::newRow("48 SWG") << GaugeSystem::Swg << 48 << 0.041;
    // Board of Trade 1883: 10 SWG is 0.128 in.
    QTest::newRow("10 SWG") << GaugeSystem::Swg << 10 << 3.251;
}

void TestWireGauge::publishedDiameters() {
    QFETCH(GaugeSystem, system);
    QFETCH(int, number);
    QFETCH(double, mm);
    const auto gauges = WireGauges();
    const auto found = std::find_if(gauges.begin(), gauges.end(), [&](const WireGauge& g) {
        return g.System == system && g.Number == number;
    });
    QVERIFY(found != gauges.end());
    QVERIFY2(SameThousandth(found->DiameterMm, mm), qPrintable(Mm(found->DiameterMm)));
}

void TestWireGauge::eachSystemThinsStepByStep() {
    // AWG 8 to 44 then SWG 10 to 48, each number once and each thinner than the last: a
    // mistyped SWG row or a wrong exponent breaks the run.
    const auto gauges = WireGauges();
    QCOMPARE(gauges.size(), std::size_t{(44 - 8 + 1) + (48 - 10 + 1)});
    for (std::size_t i = 1; i < gauges.size(); ++i) {
        const WireGauge& before = gauges[i - 1];
        const WireGauge& g = gauges[i];
        if (g.System != before.System) {
            QCOMPARE(before.System, GaugeSystem::Awg);
            QCOMPARE(before.Number, 44);
            QCOMPARE(g.Number, 10);
            continue;
        }
        QCOMPARE(g.Number, before.Number + 1);
        QVERIFY2(g.DiameterMm < before.DiameterMm,
                 qPrintable(QString::fromStdString(GaugeName(g) + " not thinner")));
    }
    QCOMPARE(gauges.front().Number, 8);
    QCOMPARE(gauges.back().Number, 48);
}

void TestWireGauge::names_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("gauge"); // empty: refused
    QTest::newRow("spaced") << "24 AWG"
                            << "24 AWG";
    QTest::newRow("joined, as a script writes it") << "24AWG"
                                                   << "24 AWG";
    QTest::newRow("lower case") << "30 swg"
                                << "30 SWG";
    QTest::newRow("mixed case, two spaces") << "8  Awg"
                                            << "8 AWG";
    QTest::newRow("last SWG") << "48SWG"
                              << "48 SWG";
    QTest::newRow("below the AWG list") << "7 AWG"
                                        << "";
    QTest::newRow("above the AWG list") << "45 AWG"
                                        << "";
    QTest::newRow("above the SWG list") << "49 SWG"
                                        << "";
    QTest::newRow("no system") << "24"
                               << "";
    QTest::newRow("no number") << "AWG"
                               << "";
    QTest::newRow("other gauge") << "24 BWG"
                                 << "";
    QTest::newRow("trailing text") << "24 AWGs"
                                   << "";
    QTest::newRow("signed") << "-24 AWG"
                            << "";
    QTest::newRow("fraction") << "24.5 AWG"
                              << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestWireGauge::names() {
    QFETCH(QString, text);
    QFETCH(QString, gauge);
    const std::string name = text.toStdString();
    const std::optional<WireGauge> found = FindGauge(name);
    QCOMPARE(found ? QString::fromStdString(GaugeName(*found)) : QString(), gauge);
}

void TestWireGauge::overallDiameters_data() {
    QTest::addColumn<double>("bare");
    QTest::addColumn<double>("grade1");
    QTest::addColumn<double>("grade2");
    // Tabulated nominals: Elektrisola, IEC 60317 size table; Heermann DIN EN 60317-0-1.
    QTest::newRow("0.500 mm") << 0.500 << 0.544 << 0.566;
    QTest::newRow("1.000 mm") << 1.000 << 1.062 << 1.094;
    QTest::newRow("3.550 mm, the last row") << 3.550 << 3.635 << 3.679;
    // SWG sizes between the rows: avanticables.com, SWG sizes, basis IS 13730-0-1.
    QTest::newRow("30 SWG, on a row") << 0.315 << 0.349 << 0.367;
    QTest::newRow("42 SWG, R40 row above") << 0.102 << 0.119 << 0.128;
    QTest::newRow("24 SWG") << 0.559 << 0.605 << 0.629;
    QTest::newRow("19 SWG, R20 row above") << 1.016 << 1.080 << 1.113;
    QTest::newRow("11 SWG") << 2.946 << 3.029 << 3.072;
    // Rajeshwari Electronics, IS 13730-0-1 table: 48 SWG printed as 0.041 mm.
    QTest::newRow("48 SWG") << 0.041 << 0.050 << 0.056;
}

void TestWireGauge::overallDiameters() {
    QFETCH(double, bare);
    QFETCH(double, grade1);
    QFETCH(double, grade2);
    const std::optional<EnamelledDiameters> overall = OverallDiameter(bare);
    QVERIFY(overall);
    QVERIFY2(SameThousandth(overall->Grade1Mm, grade1), qPrintable(Mm(overall->Grade1Mm)));
    QVERIFY2(SameThousandth(overall->Grade2Mm, grade2), qPrintable(Mm(overall->Grade2Mm)));
}

void TestWireGauge::everyGaugeHasAnOverallDiameter() {
    // The table spans both gauge lists; beyond its first and last rows it says nothing.
    for (const WireGauge& g : WireGauges()) {
        const auto overall = OverallDiameter(g.DiameterMm);
        QVERIFY2(overall && overall->Grade1Mm > g.DiameterMm &&
                     overall->Grade2Mm > overall->Grade1Mm,
                 qPrintable(QString::fromStdString(GaugeName(g))));
    }
    QVERIFY(!OverallDiameter(0.039));
    QVERIFY(!OverallDiameter(3.551));
    QVERIFY(!OverallDiameter(std::nan("")));
}

QTEST_GUILESS_MAIN(TestWireGauge)
#include "test_wiregauge.moc"
