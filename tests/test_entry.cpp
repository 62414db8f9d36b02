// SPDX-License-Identifier: MIT
// Decimal mark detection, the key filter and the reading of field texts.
#include "control/calculate.h"
#include "control/entry.h"
#include "control/utf8.h"

#include <QtTest>

using namespace wendova;

Q_DECLARE_METATYPE(FieldId)
Q_DECLARE_METATYPE(DecimalMark)

class TestEntry : public QObject {
    Q_OBJECT

private slots:
    void localeToNumber_data();
    void localeToNumber();
    void detectDecimalMark_data();
    void detectDecimalMark();
    void filterEntryKey_data();
    void filterEntryKey();
    void fieldValue_data();
    void fieldValue();
    void trimSpaceAndFormat_data();
    void trimSpaceAndFormat();
};

void TestEntry::localeToNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("mark");
    QTest::addColumn<uint>("group");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("value");
    QTest::newRow("en_US groups 1,2 into 12") << "1,2" << uint('.') << uint(',') << true << 12.0;
    QTest::newRow("de_DE reads 1,2 as 1.2") << "1,2" << uint(',') << uint('.') << true << 1.2;
    QTest::newRow("fr_FR narrow space group") << "1,2" << uint(',') << 0x202Fu << true << 1.2;
    QTest::newRow("de_CH refuses the comma") << "1,2" << uint('.') << 0x2019u << false << 0.0;
    QTest::newRow("grouped thousands") << "1.234,5" << uint(',') << uint('.') << true << 1234.5;
    QTest::newRow("no group after the mark") << "1.2,3" << uint('.') << uint(',') << false << 0.0;
    QTest::newRow("sign and spaces") << " -2.5 " << uint('.') << uint(',') << true << -2.5;
    QTest::newRow("letters refused") << "1a" << uint('.') << uint(',') << false << 0.0;
    QTest::newRow("empty refused") << "" << uint('.') << uint(',') << false << 0.0;
}

void TestEntry::localeToNumber() {
    QFETCH(QString, text);
    QFETCH(uint, mark);
    QFETCH(uint, group);
    QFETCH(bool, read);
    QFETCH(double, value);
    const std::optional<double> result = LocaleToNumber(text.toStdString(), mark, group);
    QCOMPARE(result.has_value(), read);
    if (read) {
        QCOMPARE(*result, value);
    }
}

void TestEntry::detectDecimalMark_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<DecimalMark>("expected");
    QTest::newRow("C") << QLocale::c() << DecimalMark::Point;
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates)
                           << DecimalMark::Point;
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << DecimalMark::Comma;
    QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << DecimalMark::Comma;
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << DecimalMark::Comma;
    QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland) << DecimalMark::Unset;
}

// The window hands in a locale's two marks.
void TestEntry::detectDecimalMark() {
    QFETCH(QLocale, locale);
    QFETCH(DecimalMark, expected);
    const LocaleMarks marks{.DecimalPoint = locale.decimalPoint().toUcs4().value(0),
                            .GroupSeparator = locale.groupSeparator().toUcs4().value(0)};
    QCOMPARE(DetectDecimalMark(marks), expected);
}

void TestEntry::filterEntryKey_data() {
    QTest::addColumn<FieldId>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("key");
    QTest::addColumn<DecimalMark>("mark");
    QTest::addColumn<int>("result"); // the key inserted, or -1 when swallowed
    QTest::addColumn<bool>("beep");
    const auto P = DecimalMark::Point;
    const auto V = DecimalMark::Comma;
    const auto U = DecimalMark::Unset;
    QTest::newRow("digit passes") << FieldId::WireDiameter << "1" << uint('5') << P << int('5')
                                  << false;
    QTest::newRow("point passes under a decimal point")
        << FieldId::WireDiameter << "1" << uint('.') << P << int('.') << false;
    QTest::newRow("comma becomes point with a beep")
        << FieldId::WireDiameter << "1" << uint(',') << P << int('.') << true;
    QTest::newRow("point becomes comma with a beep")
        << FieldId::WireDiameter << "2" << uint('.') << V << int(',') << true;
    QTest::newRow("comma passes under a decimal comma")
        << FieldId::WireDiameter << "2" << uint(',') << V << int(',') << false;
    QTest::newRow("letter swallowed silently")
        << FieldId::First << "" << uint('a') << P << -1 << false;
    QTest::newRow("minus swallowed") << FieldId::First << "" << uint('-') << V << -1 << false;
    QTest::newRow("space swallowed") << FieldId::First << "" << uint(' ') << P << -1 << false;
    QTest::newRow("Ctrl+V counts as any key")
        << FieldId::First << "" << 22u << P << -1 << false;
    QTest::newRow("fifth in the wire field refused")
        << FieldId::WireDiameter << "1.25" << uint('5') << P << -1 << false;
    QTest::newRow("fifth in the first field refused")
        << FieldId::First << "1000" << uint('0') << P << -1 << false;
    QTest::newRow("fifth in the core field passes")
        << FieldId::CoreDiameter << "1000" << uint('0') << P << int('0') << false;
    QTest::newRow("sixth in the core field refused")
        << FieldId::CoreDiameter << "10000" << uint('0') << P << -1 << false;
    QTest::newRow("sixth in the length field refused")
        << FieldId::Fourth << "10000" << uint('0') << P << -1 << false;
    QTest::newRow("limit before conversion")
        << FieldId::WireDiameter << "1234" << uint(',') << P << -1 << false;
    QTest::newRow("backspace at the limit")
        << FieldId::WireDiameter << "1234" << 8u << P << 8 << false;
    QTest::newRow("DEL at the limit")
        << FieldId::WireDiameter << "1234" << 127u << V << 127 << false;
    QTest::newRow("no mark lets letters pass")
        << FieldId::WireDiameter << "" << uint('x') << U << int('x') << false;
    QTest::newRow("no mark still holds the limit")
        << FieldId::WireDiameter << "abcd" << uint('x') << U << -1 << false;
    QTest::newRow("limit counts characters")
        << FieldId::WireDiameter << QString::fromUtf8("\xC2\xB5\xC2\xB5\xC2\xB5") << uint('1') << U
        << int('1') << false;
}

void TestEntry::filterEntryKey() {
    QFETCH(FieldId, field);
    QFETCH(QString, text);
    QFETCH(uint, key);
    QFETCH(DecimalMark, mark);
    QFETCH(int, result);
    QFETCH(bool, beep);
    const KeyVerdict verdict = FilterEntryKey(field, text.toStdString(), key, mark);
    QCOMPARE(verdict.Key ? int(*verdict.Key) : -1, result);
    QCOMPARE(verdict.Beep, beep);
}

void TestEntry::fieldValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "10" << 10.0;
    QTest::newRow("point") << "0.5" << 0.5;
    QTest::newRow("leading point") << ".008" << 0.008;
    QTest::newRow("trailing point") << "10." << 10.0;
    QTest::newRow("comma") << "1,5" << 1.5;
    QTest::newRow("only the first comma") << "1,5,3" << 1.5;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("comma after a point stops") << "1.2,3" << 1.2;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("letters first") << "abc" << 0.0;
    QTest::newRow("sign is not a number") << "-5" << 0.0;
    QTest::newRow("digits then letters") << "12ab" << 12.0;
    QTest::newRow("beyond double range") << QString(400, '9') << qInf();
    QTest::newRow("below double range") << "." + QString(400, '0') + "1" << 0.0;
    QTest::newRow("leading space") << " 10" << 10.0;
    QTest::newRow("right-to-left mark first") << QString::fromUtf8("\u200F10") << 10.0;
    QTest::newRow("no-break spaces and a line break around")
        << QString::fromUtf8("\u00A0\u202F2,5\r\n") << 2.5;
    QTest::newRow("tab and byte order mark") << QString::fromUtf8("\t\uFEFF.5\t") << 0.5;
}

void TestEntry::fieldValue() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(FieldValue(text.toStdString()), value);
}

void TestEntry::trimSpaceAndFormat_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("nothing to trim") << "1.5"
                                     << "1.5";
    QTest::newRow("spaces, inner kept") << "  1 000 "
                                        << "1 000";
    QTest::newRow("only spaces") << " \t "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("ideographic space, zero width space")
        << QString::fromUtf8("\u3000\u200B7\u200B") << "7";
    QTest::newRow("isolates and soft hyphen") << QString::fromUtf8("\u2066\u00AD3\u2069") << "3";
    QTest::newRow("line and paragraph separators")
        << QString::fromUtf8("\u20284\u2029\u0085") << "4";
    QTest::newRow("tag characters, beyond the first plane")
        << QString::fromUtf8("\U000E00419\U000E007F") << "9";
    QTest::newRow("letters and other digits stay")
        << QString::fromUtf8(" a\u0661 ") << QString::fromUtf8("a\u0661");
    QTest::newRow("emoji stays") << QString::fromUtf8("\U0001F600 ")
                                 << QString::fromUtf8("\U0001F600");
    QTest::newRow("micro sign is no space")
        << QString::fromUtf8("\u00B5") << QString::fromUtf8("\u00B5");
}

void TestEntry::trimSpaceAndFormat() {
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    const std::string utf8 = text.toStdString();
    QCOMPARE(QString::fromStdString(std::string(TrimSpaceAndFormat(utf8))), trimmed);
}

QTEST_GUILESS_MAIN(TestEntry)
#include "test_entry.moc"
