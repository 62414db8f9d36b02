// SPDX-License-Identifier: MIT
// Rounding, number text and the unit formatters.
#include "calc/floattext.h"
#include "calc/numbers.h"
#include "calc/units.h"

#include <QtTest>

#include <bit>
#include <cstdint>
#include <limits>

using namespace wendova;

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void roundToHalf_data();
    void roundToHalf();
    void roundToHalfTenth_data();
    void roundToHalfTenth();
    void scientificText_data();
    void scientificText();
    void generalText_data();
    void generalText();
    void readDouble_data();
    void readDouble();
    void numberText_data();
    void numberText();
    void oneDecimalText_data();
    void oneDecimalText();
    void formatters_data();
    void formatters();
    void shownInductance_data();
    void shownInductance();
};

void TestNumbers::roundToHalf_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::newRow("quarter goes down") << 2.25 << 2.0;
    QTest::newRow("three quarters goes to half") << 2.75 << 2.5;
    QTest::newRow("above three quarters goes up") << 2.76 << 3.0;
    QTest::newRow("above a quarter goes to half") << 2.26 << 2.5;
    QTest::newRow("whole stays") << 7.0 << 7.0;
    QTest::newRow("small negative floors to zero") << -0.1 << 0.0;
    QTest::newRow("negative half") << -0.5 << -0.5;
}

void TestNumbers::roundToHalf() {
    QFETCH(double, x);
    QFETCH(double, expected);
    QCOMPARE(RoundToHalf(x), expected);
}

void TestNumbers::roundToHalfTenth_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::newRow("1.23 up to 1.25") << 1.23 << 1.25;
    QTest::newRow("1.22 down to 1.2") << 1.22 << 1.2;
    QTest::newRow("1.28 up to 1.3") << 1.28 << 1.3;
    QTest::newRow("999.99 up to 1000") << 999.99 << 1000.0;
}

void TestNumbers::roundToHalfTenth() {
    QFETCH(double, x);
    QFETCH(double, expected);
    QCOMPARE(RoundToHalfTenth(x), expected);
}

// Expected texts are C's printf on the same value, which rounds correctly: a tie on the
// exact binary value goes to the even digit, and the shortest double reads back whole.
void TestNumbers::scientificText_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a tenth, 14 digits") << 0.1 << 14 << "1.00000000000000e-01";
    QTest::newRow("exact tie goes to even") << 0.125 << 1 << "1.2e-01";
    QTest::newRow("tie at units goes to even") << 2.5 << 0 << "2e+00";
    QTest::newRow("smallest subnormal") << 5e-324 << 14 << "4.94065645841247e-324";
    QTest::newRow("negative, rounded up") << -123456.789 << 3 << "-1.235e+05";
    QTest::newRow("three exponent digits") << 1e100 << 14 << "1.00000000000000e+100";
}

void TestNumbers::scientificText() {
    QFETCH(double, x);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(ScientificText(x, digits)), expected);
}

void TestNumbers::generalText_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain down to 1e-4") << 0.0001 << "0.0001";
    QTest::newRow("exponent below 1e-4") << 0.00001 << "1e-05";
    QTest::newRow("six digits stay plain") << 123456.0 << "123456";
    QTest::newRow("seven digits take the exponent") << 1234567.0 << "1.23457e+06";
    QTest::newRow("whole number, no point") << 50.0 << "50";
    QTest::newRow("negative half") << -0.5 << "-0.5";
    QTest::newRow("trailing zeros dropped") << 2.0000005 << "2";
}

void TestNumbers::generalText() {
    QFETCH(double, x);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(GeneralText(x, 6)), expected);
}

void TestNumbers::readDouble_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exponent");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("length");
    QTest::addColumn<double>("value");
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("a tenth") << "0.1" << false << true << 3 << 0.1;
    QTest::newRow("seventeen digits, the nearest double")
        << "0.30000000000000004" << false << true << 19 << 0.1 + 0.2;
    QTest::newRow("2^53 + 1 ties to even")
        << "9007199254740993" << false << true << 16 << 9007199254740992.0;
    QTest::newRow("exponent read") << "2.5e-3" << true << true << 6 << 0.0025;
    QTest::newRow("exponent left when fixed") << "2.5e-3" << false << true << 3 << 2.5;
    QTest::newRow("point without digits before") << ".5" << false << true << 2 << 0.5;
    QTest::newRow("smallest subnormal kept")
        << "4.9406564584124654e-324" << true << true << 23 << 5e-324;
    QTest::newRow("beyond range is infinity") << "1e400" << true << true << 5 << infinity;
    QTest::newRow("below range is zero") << "1e-400" << true << true << 6 << 0.0;
    QTest::newRow("400 digits is infinity")
        << QString("1").append(QString(400, '0')) << false << true << 401 << infinity;
    QTest::newRow("a point alone is no number") << "." << false << false << 0 << 0.0;
    QTest::newRow("empty") << "" << true << false << 0 << 0.0;
    QTest::newRow("letters") << "x1" << true << false << 0 << 0.0;
}

void TestNumbers::readDouble() {
    QFETCH(QString, text);
    QFETCH(bool, exponent);
    QFETCH(bool, read);
    QFETCH(int, length);
    QFETCH(double, value);
    const std::string bytes = text.toStdString();
    const ReadNumber number =
        ReadDouble(bytes, exponent ? NumberSyntax::Exponent : NumberSyntax::Fixed);
    QCOMPARE(number.Read, read);
    QCOMPARE(number.Length, static_cast<std::size_t>(length));
    // Bit for bit: the nearest double, not one close to it (QCOMPARE on doubles is fuzzy).
    QCOMPARE(std::bit_cast<std::uint64_t>(number.Value), std::bit_cast<std::uint64_t>(value));
}

void TestNumbers::numberText_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two and a half") << 2.5 << "."
                                    << "2.5";
    QTest::newRow("two and a half, comma") << 2.5 << ","
                                           << "2,5";
    QTest::newRow("whole has no mark") << 3.0 << "."
                                       << "3";
    QTest::newRow("half keeps its leading zero") << 0.5 << "."
                                                 << "0.5";
    QTest::newRow("one third to 15 digits") << 1.0 / 3 << "."
                                            << "0.333333333333333";
    QTest::newRow("zero") << 0.0 << "."
                          << "0";
    QTest::newRow("negative zero") << -0.0 << "."
                                   << "0";
    QTest::newRow("1.85 is not 1.8500000000000001") << 1.85 << "."
                                                    << "1.85";
    QTest::newRow("0.1 + 0.2 rounds at 15 digits") << 0.1 + 0.2 << "."
                                                   << "0.3";
    QTest::newRow("large whole in plain digits") << 123456789012345.0 << "."
                                                 << "123456789012345";
    QTest::newRow("beyond 15 digits takes the exponent") << 1.5e20 << "."
                                                         << "1.5E+20";
    QTest::newRow("exponent with the comma") << 1.25e16 << ","
                                             << "1,25E+16";
    QTest::newRow("tiny takes the exponent") << 2e-17 << "."
                                             << "2E-17";
    QTest::newRow("negative") << -12.5 << "."
                              << "-12.5";
}

void TestNumbers::numberText() {
    QFETCH(double, x);
    QFETCH(QString, mark);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(NumberText(x, mark.toLatin1()[0])), expected);
}

void TestNumbers::oneDecimalText_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("expected");
    // Halves go up alike, although the doubles nearest 1.15 and 1.35 lie on either side.
    QTest::newRow("1.15") << 1.15 << "."
                          << "1.2";
    QTest::newRow("1.25") << 1.25 << "."
                          << "1.3";
    QTest::newRow("1.35") << 1.35 << "."
                          << "1.4";
    QTest::newRow("whole is padded") << 2.0 << "."
                                     << "2.0";
    QTest::newRow("carry through nines") << 999.95 << "."
                                         << "1000.0";
    QTest::newRow("below a half stays") << 1.2 << ","
                                        << "1,2";
    QTest::newRow("comma pattern") << 500.0 << ","
                                   << "500,0";
}

void TestNumbers::oneDecimalText() {
    QFETCH(double, x);
    QFETCH(QString, mark);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(OneDecimalText(x, mark.toLatin1()[0])), expected);
}

void TestNumbers::formatters_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("expected");
    QTest::newRow("length zero has no unit") << "L" << 0.0 << "."
                                             << "0";
    QTest::newRow("length 8 mm") << "L" << 0.008 << "."
                                 << "8 mm";
    QTest::newRow("length limit belongs to cm") << "L" << 0.01 << "."
                                                << "1 cm";
    QTest::newRow("length 11.3 cm") << "L" << 0.1128 << "."
                                    << "11.3 cm";
    QTest::newRow("length 1 meters") << "L" << 1.0 << "."
                                     << "1 meters";
    QTest::newRow("length unit chosen before rounding") << "L" << 999.99 << "."
                                                        << "1000 meters";
    QTest::newRow("length 1 Km") << "L" << 1000.0 << "."
                                 << "1 Km";
    QTest::newRow("length comma") << "L" << 1.85 << ","
                                  << "1,85 meters";
    QTest::newRow("resistance zero") << "R" << 0.0 << "."
                                     << "0 Ohms";
    QTest::newRow("resistance 500 miliOhms") << "R" << 0.5 << "."
                                             << "500 miliOhms";
    QTest::newRow("resistance 1 kOhms") << "R" << 1000.0 << "."
                                        << "1 kOhms";
    QTest::newRow("resistance rounds up to 1000 kOhms") << "R" << 999999.0 << "."
                                                        << "1000 kOhms";
    QTest::newRow("resistance 1 MOhms") << "R" << 1e6 << "."
                                        << "1 MOhms";
    QTest::newRow("resistance comma") << "R" << 0.00245 << ","
                                      << "2,45 miliOhms";
    QTest::newRow("inductance zero is pH") << "I" << 0.0 << "."
                                           << "0 pH";
    QTest::newRow("inductance 1 nH") << "I" << 1e-9 << "."
                                     << "1 nH";
    QTest::newRow("inductance 1 uH") << "I" << 1e-6 << "."
                                     << "1 \u00b5H";
    QTest::newRow("inductance 1.25 uH keeps two decimals") << "I" << 1.25e-6 << "."
                                                           << "1.25 \u00b5H";
    QTest::newRow("inductance 1.0 mH") << "I" << 0.001 << "."
                                       << "1.0 mH";
    QTest::newRow("inductance 2.0 mH") << "I" << 0.002 << "."
                                       << "2.0 mH";
    QTest::newRow("inductance 1.25 mH rounds up") << "I" << 0.00125 << "."
                                                  << "1.3 mH";
    QTest::newRow("inductance 1.15 mH rounds up") << "I" << 0.00115 << "."
                                                  << "1.2 mH";
    QTest::newRow("inductance 500.0 mH") << "I" << 0.5 << "."
                                         << "500.0 mH";
    QTest::newRow("inductance 500,0 mH") << "I" << 0.5 << ","
                                         << "500,0 mH";
    QTest::newRow("inductance 1 H") << "I" << 1.0 << "."
                                    << "1 H";
    QTest::newRow("inductance 1.25 H") << "I" << 1.23 << "."
                                       << "1.25 H";
    QTest::newRow("inductance 3 nH") << "I" << 3e-9 << "."
                                     << "3 nH";
}

void TestNumbers::formatters() {
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(QString, mark);
    QFETCH(QString, expected);
    const char m = mark.toLatin1()[0];
    const Catalogue english;
    const Voice voice{&english, m};
    const std::string text = kind == "L"   ? FormatLength(value, voice)
                             : kind == "R" ? FormatResistance(value, voice)
                                           : FormatInductance(value, m);
    QCOMPARE(QString::fromStdString(text), expected);
}

// The number FormatInductance prints, in its own unit: what a report must be able to
// show, checked before it is printed.
void TestNumbers::shownInductance_data() {
    QTest::addColumn<double>("henries");
    QTest::addColumn<double>("shown");
    QTest::newRow("microhenries") << 1.23e-5 << 12.3;
    QTest::newRow("millihenries rounded") << 0.00123 << 1.25;
    QTest::newRow("henries") << 2.0 << 2.0;
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << qInf();
    QTest::newRow("a tenth of it still prints") << 1.7e307 << 1.7e307;
}

void TestNumbers::shownInductance() {
    QFETCH(double, henries);
    QFETCH(double, shown);
    QCOMPARE(ShownInductance(henries), shown);
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
