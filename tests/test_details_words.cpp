// SPDX-License-Identifier: MIT
// The coil details said in German and Spanish: every number of the table, notes
// included, in the decimal comma, and no English left in it. The answers are a
// one-layer and a multilayer coil whose figures carry notes outside their methods'
// ranges and a DC resistance that differs from the answer's.
#include "control/coildetails.h"
#include "control/detailstable.h"

#include <QRegularExpression>
#include <QtTest>

#include <optional>

using namespace wendova;

namespace {

// A one-layer coil wound 12 wire diameters apart (beyond the AC resistance's pitch), a
// stretched one of 1500 turns, and the typical multilayer winding; each answer's
// resistance differs from its placed turns'.
const OneLayerCoil Spaced{.Turns = 20,
                          .CoreDiameter = 0.01,
                          .WireDiameter = 0.0005,
                          .Pitch = 0.006,
                          .Inductance = 1e-6,
                          .Resistance = 0.5};
constexpr MultilayerCoil Layered{.Turns = 141,
                             .TurnsPerLayer = 40,
                             .CoreDiameter = 0.01,
                             .CoreLength = 0.02,
                             .WireDiameter = 0.0005,
                             .Inductance = 1e-4,
                             .Resistance = 0.4551};
// Eleven layers: past ten layers the AC resistance is held to fewer skin depths.
constexpr MultilayerCoil Deep = [] {
    MultilayerCoil deep = Layered;
    deep.Turns = 441;
    deep.Inductance = 1e-3;
    deep.Resistance = 2;
    return deep;
}();

// The figures of the coil at `fraction` of its self-resonance (its default frequency
// for 0).
physics::CoilDetails At(const CoilResult& coil, double fraction) {
    physics::CoilDetails d = DetailsOf(coil, 0);
    if (fraction > 0) {
        physics::SetFrequency(d, fraction * d.SelfResonance.Value);
    }
    return d;
}

// The table as the window shows it, its cells one a line.
QString TableText(const physics::CoilDetails& d, const Voice& voice) {
    QStringList cells;
    for (const DetailsRow& row : DetailsTable(d, voice)) {
        cells << QString::fromStdString(row.Figure) << QString::fromStdString(row.Value)
              << QString::fromStdString(row.Note);
    }
    return cells.join(QLatin1Char('\n'));
}

// Words that the English table says and neither translation may.
const QStringList EnglishSays{"not estimated", "outside", "resistance", "capacitive", "the ",
                              "wire",          "turns",   "layers",     "frequency",  "Inductance"};

struct Case {
    const char* Name;
    CoilResult Coil;
    double Fraction;
};
constexpr Case Cases[] = {{"one layer, spaced, default", Spaced, 0},
                          {"one layer, spaced, near resonance", Spaced, 0.7},
                          {"one layer, spaced, above resonance", Spaced, 2},
                          {"multilayer, near resonance", Layered, 0.7},
                          {"multilayer, above resonance", Layered, 1.5},
                          {"eleven layers, above resonance", Deep, 1.5}};

} // namespace

class TestDetailsWords : public QObject {
    Q_OBJECT
private slots:
    void saidInTheLanguageAndItsMark_data();
    void saidInTheLanguageAndItsMark();
    void theEnglishWordsAreThereToMiss();
};

void TestDetailsWords::saidInTheLanguageAndItsMark_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("coil");
    for (const QString& language : {QStringLiteral("de"), QStringLiteral("es")}) {
        for (int i = 0; i < int(std::size(Cases)); ++i) {
            QTest::newRow(qPrintable(language + ", " + Cases[i].Name)) << language << i;
        }
    }
}

void TestDetailsWords::saidInTheLanguageAndItsMark() {
    QFETCH(QString, language);
    QFETCH(int, coil);
    const std::optional<Catalogue> words = Catalogue::Of(language.toStdString());
    QVERIFY(words);
    const physics::CoilDetails d = At(Cases[coil].Coil, Cases[coil].Fraction);
    const auto rows = DetailsTable(d, Voice{&*words, ','});
    // Not a vacuous table: a figure outside its range, and a note with a number in it.
    QVERIFY(std::any_of(rows.begin(), rows.end(), [](const DetailsRow& r) { return r.Outside; }));
    const QString dcNote = QString::fromStdString(rows[6].Note);
    QVERIFY2(dcNote.contains(QRegularExpression("\\d,\\d")), qPrintable(dcNote));
    const QString table = TableText(d, Voice{&*words, ','});
    const QRegularExpressionMatch point = QRegularExpression("\\d\\.\\d").match(table);
    QVERIFY2(!point.hasMatch(), qPrintable(table.mid(point.capturedStart() - 40, 80)));
    for (const QString& english : EnglishSays) {
        QVERIFY2(!table.contains(english), qPrintable(english + ": " + table));
    }
}

// The words looked for are those the English tables of the same answers say, and the
// point is what their numbers are written with.
void TestDetailsWords::theEnglishWordsAreThereToMiss() {
    const Catalogue english;
    QString tables;
    for (const Case& c : Cases) {
        tables += TableText(At(c.Coil, c.Fraction), Voice{&english, '.'});
    }
    for (const QString& word : EnglishSays) {
        QVERIFY2(tables.contains(word), qPrintable(word));
    }
    QVERIFY(tables.contains(QRegularExpression("\\d\\.\\d")));
}

QTEST_GUILESS_MAIN(TestDetailsWords)
#include "test_details_words.moc"
