// SPDX-License-Identifier: MIT
// The values a field's context menu offers: the wire gauges written as the user could
// type them, the note they leave on the field, and the details' word on the gauge.
#include "calc/wiregauge.h"
#include "control/calculate.h"
#include "control/entry.h"
#include "control/fieldtable.h"
#include "testing/scriptsession.h"

#include <QtTest>

#include <cmath>
#include <sstream>

using namespace wendova;


class TestFieldMenu : public QObject {
    Q_OBJECT

private slots:
    void typableNumber_data();
    void typableNumber();
    void everyGaugeFitsTheWireField();
    void choosingNotesTheGaugeUntilTheTextChanges_data();
    void choosingNotesTheGaugeUntilTheTextChanges();
    void detailsNameTheGauge_data();
    void detailsNameTheGauge();
    void detailsWindowShowsTheNote();
};

void TestFieldMenu::typableNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<char>("mark");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("text");
    QTest::newRow("below one, the leading zero dropped") << 0.511 << '.' << 4 << ".511";
    QTest::newRow("the leading zero kept where it fits") << 0.050 << '.' << 4 << "0.05";
    QTest::newRow("one decimal less to fit, rounded") << 2.053 << '.' << 4 << "2.05";
    QTest::newRow("rounded up to fit") << 1.628 << '.' << 4 << "1.63";
    QTest::newRow("all three decimals in five characters") << 2.053 << '.' << 5 << "2.053";
    QTest::newRow("the user's comma") << 0.315 << ',' << 4 << ",315";
    QTest::newRow("trailing zeros and the bare mark dropped") << 3.0 << '.' << 4 << "3";
}

void TestFieldMenu::typableNumber() {
    QFETCH(double, value);
    QFETCH(char, mark);
    QFETCH(int, maxLength);
    QFETCH(QString, text);
    QCOMPARE(
        QString::fromStdString(TypableNumber(value, mark, static_cast<std::size_t>(maxLength))),
        text);
}

// Each entry types within the wire field's length, reads back as its gauge's diameter to
// the rounding that length forces, and is labelled by the gauge it notes.
void TestFieldMenu::everyGaugeFitsTheWireField() {
    const FieldMenu* menu = MenuOf(FieldId::WireDiameter);
    QVERIFY(menu != nullptr);
    const std::size_t length = MaxLength(FieldId::WireDiameter);
    const std::vector<MenuEntry> entries = menu->Entries('.', length);
    const std::span<const WireGauge> gauges = WireGauges();
    QCOMPARE(entries.size(), gauges.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QVERIFY2(entries[i].Text.size() <= length, entries[i].Text.c_str());
        QVERIFY2(std::abs(FieldValue(entries[i].Text) - gauges[i].DiameterMm) <= 0.005,
                 entries[i].Label.c_str());
        QVERIFY2(entries[i].Label.starts_with(entries[i].Note + " \u2013 "),
                 entries[i].Label.c_str());
        QCOMPARE(menu->Named(entries[i].Note), std::optional(i));
    }
}

void TestFieldMenu::choosingNotesTheGaugeUntilTheTextChanges_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("gauge");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("note");
    QTest::newRow("chosen") << "point"
                            << "24AWG"
                            << ""
                            << ".511"
                            << "24 AWG";
    QTest::newRow("in the user's decimal mark") << "comma"
                                                << "30 swg"
                                                << ""
                                                << ",315"
                                                << "30 SWG";
    QTest::newRow("a key typed drops the note") << "point"
                                                << "24AWG"
                                                << "key Dfio 8"
                                                << ".51"
                                                << "";
    QTest::newRow("a paste drops the note") << "point"
                                            << "24AWG"
                                            << "set Dfio 0.5"
                                            << "0.5"
                                            << "";
    QTest::newRow("another gauge replaces it") << "point"
                                               << "24AWG"
                                               << "gauge Dfio 12 AWG"
                                               << "2.05"
                                               << "12 AWG";
}

void TestFieldMenu::choosingNotesTheGaugeUntilTheTextChanges() {
    QFETCH(QString, locale);
    QFETCH(QString, gauge);
    QFETCH(QString, after);
    QFETCH(QString, text);
    QFETCH(QString, note);
    ScriptSession session(nullptr);
    session.Run("locale " + locale.toStdString());
    session.Run("start");
    session.Run("gauge Dfio " + gauge.toStdString());
    if (!after.isEmpty()) {
        session.Run(after.toStdString());
    }
    QCOMPARE(QString::fromStdString(session.Screen().FieldText(FieldId::WireDiameter)), text);
    QCOMPARE(QString::fromStdString(session.Screen().FieldNote(FieldId::WireDiameter)), note);
}

void TestFieldMenu::detailsNameTheGauge_data() {
    QTest::addColumn<double>("wireMm");
    QTest::addColumn<QString>("named");
    QTest::newRow("a gauge's diameter") << 0.511 << "24 AWG";
    QTest::newRow("as the field holds it, rounded") << 2.05 << "12 AWG";
    QTest::newRow("an SWG") << 0.315 << "30 SWG";
    QTest::newRow("no gauge's") << 0.5 << "";
}

// The note names the gauge and gives both enamelled diameters, each above the bare one.
void TestFieldMenu::detailsNameTheGauge() {
    QFETCH(double, wireMm);
    QFETCH(QString, named);
    const Catalogue english;
    const Voice English{&english, '.'};
    const QString note =
        QString::fromStdString(WireGaugeNote(wireMm, English, MaxLength(FieldId::WireDiameter)));
    if (named.isEmpty()) {
        QVERIFY(note.isEmpty());
        return;
    }
    QVERIFY2(note.startsWith(named + " ("), qPrintable(note));
    const std::optional<WireGauge> gauge = FindGauge(named.toStdString());
    const std::optional<EnamelledDiameters> over = OverallDiameter(gauge->DiameterMm);
    QVERIFY(over && over->Grade1Mm > gauge->DiameterMm && over->Grade2Mm > over->Grade1Mm);
    QVERIFY2(note.contains(QString::number(over->Grade1Mm, 'f', 3)), qPrintable(note));
    QVERIFY2(note.contains(QString::number(over->Grade2Mm, 'f', 3)), qPrintable(note));
}

// The details of an answer on a gauge's wire carry the note on the real winding's row,
// before that row's own caveats.
void TestFieldMenu::detailsWindowShowsTheNote() {
    ScriptSession session(nullptr);
    for (const char* line : {"locale point", "start", "gauge Dfio 24AWG", "set Dnucleo 10",
                             "set IndNAlt 10", "calculate", "details Resulta1"}) {
        session.Run(line);
    }
    const DetailsShown shown = session.DetailsOnScreen();
    QCOMPARE(shown.Rows.size(), DetailsRowCount);
    const Catalogue english;
    const Voice English{&english, '.'};
    QCOMPARE(QString::fromStdString(shown.Rows[1].Figure), QString("Inductance, real winding"));
    QVERIFY2(shown.Rows[1].Note.starts_with(WireGaugeNote(0.511, English, 4)),
             shown.Rows[1].Note.c_str());
    QVERIFY(shown.Rows[0].Note.find("AWG") == std::string::npos);
}

QTEST_APPLESS_MAIN(TestFieldMenu)
#include "test_fieldmenu.moc"
