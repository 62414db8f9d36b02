// SPDX-License-Identifier: MIT
// Properties of the Calculate command over many random field texts: whatever a user
// types or pastes, a press either prints one well-formed report or refuses with a
// message and leaves the panels alone; no report prints a non-finite number; the
// iterations end within their pass limit; the white panel, ActivePanel and LastReport
// agree. The generator has a fixed seed, so a failure always comes back.
#include "control/questions.h"
#include "testing/invariants.h"

#include <QTest>

#include <cstdint>
#include <random>
#include <string>
#include <utility>

using namespace wendova;

Q_DECLARE_METATYPE(ControlId)
Q_DECLARE_METATYPE(CalcMode)

namespace {

constexpr int PressesPerRow = 6000;

// Draws from a fixed-seed engine without the library's distributions, whose results
// differ between standard libraries.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : engine_(seed) {}
    std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(engine_() % n); }
    bool OneIn(std::uint32_t n) { return Below(n) == 0; }
    char Digit() { return static_cast<char>('0' + Below(10)); }
    std::string Digits(std::uint32_t most) {
        std::string text;
        for (std::uint32_t n = Below(most + 1); n > 0; --n) {
            text += Digit();
        }
        return text;
    }

private:
    std::mt19937 engine_;
};

// A short number as the fields take it by typing, with either decimal mark.
std::string ShortNumber(Draw& draw) {
    std::string text = draw.Digits(3);
    if (draw.OneIn(2)) {
        text += draw.OneIn(2) ? '.' : ',';
        text += draw.Digits(3);
    }
    return text.empty() ? "1" : text;
}

// Values far outside what coils need, pasted.
std::string ExtremeNumber(Draw& draw) {
    switch (draw.Below(5)) {
    case 0:
        return std::string(1 + draw.Below(400), '9');
    case 1:
        return std::string(1, '1').append(draw.Below(400), '0');
    case 2:
        return "0." + std::string(draw.Below(400), '0') + draw.Digit();
    case 3:
        return std::string(1 + draw.Below(40), '0') + "." + draw.Digits(40);
    default:
        return draw.Digits(30) + (draw.OneIn(2) ? "," : ".") + draw.Digits(30);
    }
}

// Anything but a plain number: marks, signs, letters, words, control and non-ASCII
// characters, mixed with digits.
std::string OddText(Draw& draw) {
    static const char* const pieces[] = {".",
                                         ",",
                                         "..",
                                         ",,",
                                         "-",
                                         "+",
                                         "e",
                                         "E",
                                         "e308",
                                         "E-320",
                                         " ",
                                         "nan",
                                         "inf",
                                         "Infinity",
                                         "0x1p3",
                                         "\xC2\xB5",
                                         "\xE2\x80\xAF",
                                         "\t",
                                         "\r\n",
                                         "\xC2\xA0",
                                         "\xE2\x80\x8F",
                                         "\xEF\xBB\xBF",
                                         "\xD9\xA1\xD9\xA0",
                                         "\xF0\x9F\x98\x80",
                                         "O",
                                         "\x01",
                                         "\x7F",
                                         "1,5,3",
                                         "1.2.3",
                                         ",5",
                                         "5,"};
    std::string text;
    for (std::uint32_t n = 1 + draw.Below(4); n > 0; --n) {
        text += draw.OneIn(2) ? pieces[draw.Below(std::size(pieces))] : draw.Digits(4);
    }
    return text;
}

std::string FieldText(Draw& draw) {
    static const char* const special[] = {"", ".", ",", "0", "0.0", "00", ".008", ".007", "0,"};
    switch (draw.Below(10)) {
    case 0:
        return special[draw.Below(std::size(special))];
    case 1:
    case 2:
        return ExtremeNumber(draw);
    case 3:
    case 4:
        return OddText(draw);
    default:
        return ShortNumber(draw);
    }
}

// A number of 10^low to 10^high written out in digits, as pasted.
std::string HugeNumber(Draw& draw, std::uint32_t low, std::uint32_t high) {
    std::string text(1, static_cast<char>('1' + draw.Below(9)));
    return text.append(draw.Digits(2)).append(low + draw.Below(high - low + 1), '0');
}

// Four pasted texts for a coil so large that its answers come near the top of double
// range: where the rounding of a printed value may overflow though the value did not.
// The one-layer coil length is made to fit its turns, so that the inductance is
// calculated at all.
FieldTexts HugeCoil(Draw& draw, CalcMode mode) {
    switch (mode) {
    case CalcMode::OneLayerInductance: {
        const std::uint32_t turns = 80 + draw.Below(41);
        return {std::string(1, '1').append(turns, '0'), HugeNumber(draw, 95, 135), ".008",
                std::string(1, '8').append(turns - 3, '0')};
    }
    case CalcMode::MultilayerInductance:
        return {HugeNumber(draw, 80, 120), HugeNumber(draw, 0, 120), ".008",
                draw.OneIn(2) ? ".008" : HugeNumber(draw, 0, 120)};
    case CalcMode::OneLayerTurns:
    case CalcMode::MultilayerTurns:
    case CalcMode::Unset:
        break;
    }
    return {HugeNumber(draw, 80, 320), HugeNumber(draw, 0, 200),
            draw.OneIn(2) ? ".008" : HugeNumber(draw, 0, 100),
            draw.OneIn(2) ? "1" : HugeNumber(draw, 0, 200)};
}

// Puts a text into a field the way a user does: pasted whole, or typed key by key
// through the entry filter (characters one byte each; UTF-8 leads and trails alike).
void Enter(Draw& draw, Controller& controller, RecordingPlatform& platform, FieldId field,
           const std::string& text) {
    platform.PasteText(field, draw.OneIn(2) ? text : std::string());
    if (!platform.FieldText(field).empty()) {
        return;
    }
    for (unsigned char c : text) {
        if (const std::optional<char32_t> key = controller.FilterKey(field, c)) {
            platform.TypeIntoField(field, *key);
        }
    }
}

struct Session {
    RecordingPlatform Platform;
    Controller Calculator{Platform};

    Session(DecimalMark mark, ControlId solveFor, ControlId layers) {
        Calculator.SelectStartMode();
        Calculator.FillUnitList();
        Calculator.DetectDecimalMark(mark == DecimalMark::Comma ? LocaleMarks{U',', U'.'}
                                                                : LocaleMarks{U'.', U','});
        Calculator.SelectOption(solveFor);
        if (!Platform.IsOptionChecked(layers)) {
            Calculator.SelectOption(layers);
        }
    }
};

} // namespace

class TestProperties : public QObject {
    Q_OBJECT

private slots:
    void randomPresses_data();
    void randomPresses();
    void checksCatchFaults_data();
    void checksCatchFaults();
};

void TestProperties::randomPresses_data() {
    QTest::addColumn<ControlId>("solveFor");
    QTest::addColumn<ControlId>("layers");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<CalcMode>("mode");
    QTest::addColumn<uint>("seed");
    const auto FindL = ControlId::FindInductanceOption;
    const auto FindN = ControlId::FindTurnsOption;
    const auto One = ControlId::OneLayerOption;
    const auto Many = ControlId::MultilayerOption;
    QTest::newRow("one layer turns, point")
        << FindN << One << false << CalcMode::OneLayerTurns << 20u;
    QTest::newRow("one layer turns, comma")
        << FindN << One << true << CalcMode::OneLayerTurns << 21u;
    QTest::newRow("one layer inductance, point")
        << FindL << One << false << CalcMode::OneLayerInductance << 4u;
    QTest::newRow("one layer inductance, comma")
        << FindL << One << true << CalcMode::OneLayerInductance << 5u;
    QTest::newRow("multilayer inductance, point")
        << FindL << Many << false << CalcMode::MultilayerInductance << 6u;
    QTest::newRow("multilayer inductance, comma")
        << FindL << Many << true << CalcMode::MultilayerInductance << 7u;
    QTest::newRow("multilayer turns, point")
        << FindN << Many << false << CalcMode::MultilayerTurns << 22u;
    QTest::newRow("multilayer turns, comma")
        << FindN << Many << true << CalcMode::MultilayerTurns << 23u;
}

void TestProperties::randomPresses() {
    QFETCH(ControlId, solveFor);
    QFETCH(ControlId, layers);
    QFETCH(bool, comma);
    QFETCH(CalcMode, mode);
    QFETCH(uint, seed);
    Session session(comma ? DecimalMark::Comma : DecimalMark::Point, solveFor, layers);
    QCOMPARE(session.Calculator.State().Mode, mode);
    Draw draw(seed);
    int reports = 0;
    for (int press = 0; press < PressesPerRow; ++press) {
        if (draw.OneIn(8)) {
            const FieldTexts huge = HugeCoil(draw, mode);
            session.Platform.PasteText(FieldId::First, huge[FieldId::First]);
            session.Platform.PasteText(FieldId::CoreDiameter, huge[FieldId::CoreDiameter]);
            session.Platform.PasteText(FieldId::WireDiameter, huge[FieldId::WireDiameter]);
            session.Platform.PasteText(FieldId::Fourth, huge[FieldId::Fourth]);
        } else {
            for (FieldId field : AllFields) {
                Enter(draw, session.Calculator, session.Platform, field, FieldText(draw));
            }
        }
        session.Platform.SelectItem(ControlId::UnitList, static_cast<int>(draw.Below(4)));
        const int panelBefore = session.Calculator.State().PanelIndex;
        const std::string fault = PressAndCheck(session.Calculator, session.Platform);
        QVERIFY2(fault.empty(), (fault + " (press " + std::to_string(press) + ")").c_str());
        reports += session.Calculator.State().PanelIndex != panelBefore ? 1 : 0;
    }
    // The texts must reach the calculations, not only the field checks.
    QVERIFY2(reports > PressesPerRow / 10, std::to_string(reports).c_str());
}

namespace {

// Screens that break one promise each, to show that the checks see it.
class GreyActivePanel : public RecordingPlatform {
public:
    void SetPanelBackground(PanelId panel, unsigned) override {
        RecordingPlatform::SetPanelBackground(panel, colour::Grey);
    }
};

class NonFiniteAnswer : public RecordingPlatform {
public:
    explicit NonFiniteAnswer(std::string shown) : shown_(std::move(shown)) {}
    void PrintOnPanel(PanelId panel, const std::string& text) override {
        RecordingPlatform::PrintOnPanel(panel, text.rfind("Turns = ", 0) == 0 ? "Turns = " + shown_
                                                                              : text);
    }

private:
    std::string shown_;
};

class LostReprint : public RecordingPlatform {
public:
    void SetPanelBackground(PanelId panel, unsigned rgb) override {
        RecordingPlatform::SetPanelBackground(panel, rgb);
        if (rgb == colour::Grey) {
            grey_ = panel;
        }
    }
    void PrintOnPanel(PanelId panel, const std::string& text) override {
        RecordingPlatform::PrintOnPanel(panel, panel == grey_ ? std::string() : text);
    }

private:
    PanelId grey_ = PanelId::Right;
};

} // namespace

void TestProperties::checksCatchFaults_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("expected");
    QTest::newRow("active panel left grey") << 0 << "white panel";
    QTest::newRow("nan in the answer") << 1 << "non-finite";
    QTest::newRow("previous report not re-printed") << 2 << "previous report";
    QTest::newRow("unprintable number in the answer") << 3 << "non-finite";
}

void TestProperties::checksCatchFaults() {
    QFETCH(int, screen);
    QFETCH(QString, expected);
    GreyActivePanel grey;
    NonFiniteAnswer nan("nan");
    LostReprint lost;
    NonFiniteAnswer unprintable("?");
    RecordingPlatform* platforms[] = {&grey, &nan, &lost, &unprintable};
    RecordingPlatform& platform = *platforms[screen];
    Controller calculator(platform);
    calculator.SelectStartMode();
    calculator.FillUnitList();
    platform.PasteText(FieldId::First, "10");
    platform.PasteText(FieldId::CoreDiameter, "10");
    platform.PasteText(FieldId::WireDiameter, "0.5");
    std::string fault;
    for (int press = 0; press < 2 && fault.empty(); ++press) {
        fault = PressAndCheck(calculator, platform);
    }
    QVERIFY2(QString::fromStdString(fault).contains(expected), fault.c_str());
}

QTEST_GUILESS_MAIN(TestProperties)
#include "test_properties.moc"
