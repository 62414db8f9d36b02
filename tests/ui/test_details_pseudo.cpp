// SPDX-License-Identifier: MIT
// The details window and the help windows in the pseudo-language: every text they show
// comes from the catalogue, and each help page has its German and Spanish file, which the
// windows show in those languages.
#include "control/detailsrequest.h"
#include "tests/ui/windowdriver.h"
#include "ui/helpwindow.h"
#include "ui/resources.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextDocument>
#include <QtTest>

using namespace wendova;

Q_DECLARE_METATYPE(HelpWindowId)

namespace {

// The question a user asked, theirs and not the catalogue's.
const QString Question = QStringLiteral("question");

// A one-layer coil wound 12 wire diameters apart, beyond the AC resistance's range, whose
// answer gave another DC resistance than its placed turns: notes of both kinds.
DetailsRequest Request() {
    return DetailsRequest{.Panel = PanelId::Left,
                          .Coil = OneLayerCoil{.Turns = 20,
                                               .CoreDiameter = 0.01,
                                               .WireDiameter = 0.0005,
                                               .Pitch = 0.006,
                                               .Inductance = 1e-6,
                                               .Resistance = 0.5},
                          .Question = Question.toStdString(),
                          .Mark = ',',
                          .WireNote = {}};
}

// What is left of a visible text once the catalogue's texts ("[...]", nested too), the
// user's question, numbers and unit symbols are taken out: no letter may stay.
QString Stray(QString text) {
    text.remove(Question);
    static const QRegularExpression pseudo(QStringLiteral("\\[[^\\[\\]]*\\]"));
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(pseudo);
    }
    static const QRegularExpression units(
        QStringLiteral("(?<!\\p{L})[fpnµmkMGT]?(Hz|Ω|H|F)(?!\\p{L})|\\d[eE][-+]?\\d"));
    text.remove(units);
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return text.contains(letter) ? text : QString();
}

// Every text of the window a user can see or hear: title, labels, buttons, the table's
// headers, cells and tooltips, the field and its units, and the plot's words.
QStringList VisibleTexts(const DetailsWindow& window) {
    QStringList texts{window.windowTitle()};
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        QTextDocument document;
        document.setHtml(label->text());
        texts << document.toPlainText();
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        texts << button->text();
    }
    for (const QComboBox* combo : window.findChildren<QComboBox*>()) {
        for (int i = 0; i < combo->count(); ++i) {
            texts << combo->itemText(i);
        }
    }
    for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
        texts << field->text() << field->accessibleDescription();
    }
    const auto* table = window.findChild<QTableWidget*>();
    for (int column = 0; column < table->columnCount(); ++column) {
        texts << table->horizontalHeaderItem(column)->text();
        for (int row = 0; row < table->rowCount(); ++row) {
            texts << table->item(row, column)->text() << table->item(row, column)->toolTip();
        }
    }
    texts << window.PlotTexts();
    return texts;
}

void ExpectCatalogueOnly(const QStringList& texts) {
    for (const QString& text : texts) {
        QVERIFY2(Stray(text).isEmpty(),
                 qPrintable(QStringLiteral("not from the catalogue: ") + text));
    }
}

const char* const HelpPages[] = {"help/about1.html", "help/about2.html", "help/methods.html"};

} // namespace

class TestDetailsPseudo : public QObject {
    Q_OBJECT
private slots:
    void strayFindsEnglish();
    void detailsWindowInThePseudoLanguage();
    void everyHelpPageInEveryLanguage();
    void helpWindowsInTheirLanguage_data();
    void helpWindowsInTheirLanguage();
};

// The check itself: English, also beside catalogue text, is found; numbers, units and
// catalogue text are not.
void TestDetailsPseudo::strayFindsEnglish() {
    QVERIFY(!Stray(QStringLiteral("not estimated")).isEmpty());
    QVERIFY(!Stray(QStringLiteral("[ñöţ] working")).isEmpty());
    QVERIFY(!Stray(QStringLiteral("[ôûţ: [ŕéàšöñ]]; reason")).isEmpty());
    QVERIFY(Stray(QStringLiteral("[ôûţ: [ŕéàšöñ 0,4551 Ω]; [ŕ]]")).isEmpty());
    QVERIFY(Stray(QStringLiteral("10,04 µH ±3 % 1,5e-05 MHz kHz − —")).isEmpty());
}

// Worked out, then with a frequency refused: the figures, their notes, the refusal and
// the methods help all in the pseudo-language.
void TestDetailsPseudo::detailsWindowInThePseudoLanguage() {
    const std::optional<Catalogue> pseudo = Catalogue::Of(PseudoCode);
    QVERIFY(pseudo);
    DetailsWindow window(Request(), nullptr, *pseudo);
    QSignalSpy ready(&window, &DetailsWindow::Ready);
    ExpectCatalogueOnly(VisibleTexts(window)); // while working
    QVERIFY(ready.wait(20000));
    window.show();
    const QStringList shown = VisibleTexts(window);
    QVERIFY(shown.join(QLatin1Char('\n')).contains(QRegularExpression("\\d,\\d")));
    ExpectCatalogueOnly(shown);
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("DetailsFrequency"));
    field->clear();
    QTest::keyClicks(field, QStringLiteral("0")); // refused, and no word of the user's
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("DetailsFrequencyReason"))->text().isEmpty());
    ExpectCatalogueOnly(VisibleTexts(window));
    const QTextBrowser* methods = DetailsProbe::ShowMethods(window);
    QVERIFY(methods);
    ExpectCatalogueOnly({methods->windowTitle()});
}

// A help page is rich text of its own, not catalogue entries: each language has its file.
void TestDetailsPseudo::everyHelpPageInEveryLanguage() {
    for (const std::string_view code : LanguageCodes()) {
        if (code == EnglishCode) {
            continue;
        }
        for (const char* page : HelpPages) {
            const QString path = HelpResourcePath(page, code);
            QVERIFY2(path != ResourcePath(page), qPrintable(path));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll() != [&] {
                QFile english(ResourcePath(page));
                english.open(QIODevice::ReadOnly);
                return english.readAll();
            }());
        }
    }
}

void TestDetailsPseudo::helpWindowsInTheirLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<HelpWindowId>("window");
    for (const char* language : {"de", "es", "x-pseudo"}) {
        QTest::addRow("%s, one layer", language) << QString(language) << HelpWindowId::OneLayer;
        QTest::addRow("%s, multilayer", language) << QString(language) << HelpWindowId::Multilayer;
    }
}

// The window shows the page of its language (English for the pseudo-language, which has
// no page), its title and button from the catalogue; the methods help likewise.
void TestDetailsPseudo::helpWindowsInTheirLanguage() {
    QFETCH(QString, language);
    QFETCH(HelpWindowId, window);
    const std::optional<Catalogue> words = Catalogue::Of(language.toStdString());
    QVERIFY(words);
    const HelpLayout& layout = HelpLayoutOf(window);
    HelpWindow help(layout, nullptr, *words);
    const bool pseudo = words->Code() == PseudoCode;
    QCOMPARE(help.Page(), pseudo ? ResourcePath(layout.Content)
                                 : ResourcePath(layout.Content)
                                       .replace(QStringLiteral("help/"),
                                                QStringLiteral("help/") + language + '/'));
    QFile page(help.Page());
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    const QString firstPart = html.left(html.indexOf(QLatin1String("<!--legend-->")));
    QCOMPARE(help.findChildren<QLabel*>().value(0)->text(), firstPart);
    QStringList texts{help.windowTitle()};
    for (const QPushButton* button : help.findChildren<QPushButton*>()) {
        texts << button->text();
    }
    if (pseudo) {
        ExpectCatalogueOnly(texts);
    } else {
        QVERIFY(!texts.contains(QString::fromUtf8(EnglishWords(layout.Caption).data())));
    }
    DetailsWindow details(Request(), nullptr, *words);
    const QTextBrowser* methods = DetailsProbe::ShowMethods(details);
    QFile methodsPage(HelpResourcePath("help/methods.html", words->Code()));
    QVERIFY(methodsPage.open(QIODevice::ReadOnly));
    QTextDocument expected;
    expected.setHtml(QString::fromUtf8(methodsPage.readAll()));
    QCOMPARE(methods->toPlainText(), expected.toPlainText());
}

QTEST_MAIN(TestDetailsPseudo)
#include "test_details_pseudo.moc"
