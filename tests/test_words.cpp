// SPDX-License-Identifier: MIT
// The word catalogue: every language complete and saying what the English says, the
// translation files read as their editors write them, and the choice of a language.
#include "calc/say.h"
#include "words/catalogue.h"
#include "words/po.h"

#include <QTest>

#include <set>

using namespace wendova;

namespace {

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

class TestWords : public QObject {
    Q_OBJECT

private slots:
    // Every embedded language translates every text, with the English's placeholders, and
    // its file holds no entry the word lists no longer have.
    void EveryLanguageIsCompleteAndTakesTheSameArguments() {
        QVERIFY2(EmbeddedTranslations().size() >= 2, "German and Spanish are embedded");
        std::set<std::string_view> names;
        for (std::size_t i = 0; i < WordCount; ++i) {
            names.insert(WordName(static_cast<WordId>(i)));
        }
        for (const EmbeddedTranslation& translation : EmbeddedTranslations()) {
            const std::optional<Catalogue> words = Catalogue::Of(translation.Code);
            QVERIFY(words);
            for (const WordId id : words->Untranslated()) {
                QFAIL(qPrintable(Q(translation.Code) + ": " + Q(WordName(id)) +
                                 " is not translated, or its English changed since"));
            }
            for (std::size_t i = 0; i < WordCount; ++i) {
                const auto id = static_cast<WordId>(i);
                QVERIFY2(!(*words)(id).empty(), qPrintable(Q(WordName(id))));
                QVERIFY2(PlaceholdersOf((*words)(id)) == PlaceholdersOf(EnglishWords(id)),
                         qPrintable(Q(translation.Code) + ": " + Q(WordName(id)) +
                                    " takes other arguments than the English"));
            }
            for (const PoEntry& entry : ReadPo(translation.Po)) {
                QVERIFY2(names.contains(entry.Context),
                         qPrintable(Q(translation.Code) + ": no text is named " +
                                    Q(entry.Context)));
            }
        }
    }

    void EnglishTextsAreTheWordLists() {
        const Catalogue english;
        QCOMPARE(english.Code(), EnglishCode);
        QVERIFY(english.Untranslated().empty() || english.Untranslated().size() == WordCount);
        for (std::size_t i = 0; i < WordCount; ++i) {
            const auto id = static_cast<WordId>(i);
            QCOMPARE(english(id), EnglishWords(id));
        }
        QCOMPARE(english(WordId::LanguageName), std::string_view("English"));
        QVERIFY(!Catalogue::Of("xx"));
    }

    void PoFilesAreReadAsTheirEditorsWriteThem() {
        // Built line by line: moc misreads a raw string whose lines start with #.
        const std::string po = std::string()
            + "# header comment\n"
            + "msgid \"\"\n"
            + "msgstr \"\"\n"
            + "\"Language: de\\n\"\n"
            + "\n"
            + "# a translator's note\n"
            + "msgctxt \"First\"\n"
            + "msgid \"Coil Lenght = %1\"\n"
            + "msgstr \"Spulenlänge = %1\"\n"
            + "\n"
            + "#, fuzzy\n"
            + "msgctxt \"Second\"\n"
            + "msgid \"old\"\n"
            + "msgstr \"alt\"\n"
            + "\n"
            + "msgctxt \"Third\"\n"
            + "msgid \"\"\n"
            + "\"two \"\n"
            + "\"lines \\\"quoted\\\"\\n\"\n"
            + "msgstr \"zwei\\tZeilen \\\\ \"\n"
            + "\"weiter\"\n"
            + "msgctxt \"Fourth\"\n"
            + "msgid \"untranslated\"\n"
            + "msgstr \"\"\n";
        const std::vector<PoEntry> entries = ReadPo(po);
        QCOMPARE(entries.size(), std::size_t(4));
        QCOMPARE(entries[0].Context, std::string("First"));
        QCOMPARE(entries[0].English, std::string("Coil Lenght = %1"));
        QCOMPARE(entries[0].Translation, std::string("Spulenlänge = %1"));
        QCOMPARE(entries[0].Comment, std::string("# a translator's note\n"));
        QVERIFY(!entries[0].Fuzzy);
        QVERIFY(entries[1].Fuzzy);
        QCOMPARE(entries[2].English, std::string("two lines \"quoted\"\n"));
        QCOMPARE(entries[2].Translation, std::string("zwei\tZeilen \\ weiter"));
        QCOMPARE(entries[3].Context, std::string("Fourth"));
        QCOMPARE(entries[3].Translation, std::string());
        QCOMPARE(PoQuoted("a \"b\"\\\n"), std::string("\"a \\\"b\\\"\\\\\\n\""));
        const std::string back = "msgctxt \"X\"\nmsgid " + PoQuoted("a \"b\"\\\n\tc") +
                                 "\nmsgstr " + PoQuoted("ü") + "\n";
        QCOMPARE(ReadPo(back).at(0).English, std::string("a \"b\"\\\n\tc"));
    }

    void PlaceholdersAreFilledInTheTranslationsOrder() {
        const std::vector<std::string> args{"3", "40"};
        QCOMPARE(Fill("(%1 layers of %2 turns)", args), std::string("(3 layers of 40 turns)"));
        QCOMPARE(Fill("(%2 Windungen in %1 Lagen)", args),
                 std::string("(40 Windungen in 3 Lagen)"));
        QCOMPARE(Fill("±3 % at 100%", args), std::string("±3 % at 100%"));
        QCOMPARE(Fill("%3 missing", args), std::string(" missing"));
        QCOMPARE(PlaceholdersOf("%2 of %1, %2 %"), (std::vector<int>{1, 2}));
    }

    void ALocaleChoosesItsLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("German locale") << "de_DE.UTF-8" << "de";
        QTest::newRow("Austrian tag") << "de-AT" << "de";
        QTest::newRow("Latin American Spanish") << "es-419" << "es";
        QTest::newRow("Spanish with modifier") << "es_ES@euro" << "es";
        QTest::newRow("English") << "en_GB.UTF-8" << "en";
        QTest::newRow("C") << "C" << "en";
        QTest::newRow("C.UTF-8") << "C.UTF-8" << "en";
        QTest::newRow("POSIX") << "POSIX" << "en";
        QTest::newRow("French: none here") << "fr_FR.UTF-8" << "";
        QTest::newRow("empty") << "" << "";
    }
    void ALocaleChoosesItsLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        const auto found = LanguageOfLocale(locale.toStdString());
        QCOMPARE(found ? Q(*found) : QString(), language);
    }

    void ThePreferredLanguageIsTheFirstThereIs() {
        const std::vector<std::string> french{"fr-FR", "es-MX", "de"};
        QCOMPARE(PreferredLanguage(french), std::string_view("es"));
        const std::vector<std::string> none{"fr-FR", "it"};
        QCOMPARE(PreferredLanguage(none), EnglishCode);
        QCOMPARE(LanguageCodes().front(), EnglishCode);
    }

    // The pseudo-language marks every text, keeps what is not words, and is still said
    // with the voice's numbers.
    void PseudoLanguageMarksEveryText() {
        QCOMPARE(PseudoWords("Wire = %1 mm"), std::string("[Ŵîŕé = %1 ɱɱ~~]"));
        QCOMPARE(PseudoWords("<b>Hi</b> &amp; ±"), std::string("[<b>Ĥî</b> &amp; ±]"));
        // The & before a menu entry's key marks no entity: the word after it is words.
        QCOMPARE(PseudoWords("Cu&t"), std::string("[Çû&ţ~]"));
        QCOMPARE(PseudoWords("&Copy & paste"), std::string("[&Çôþý & þàšţé~~~]"));
        QCOMPARE(PseudoWords(""), std::string());
        const std::optional<Catalogue> pseudo = Catalogue::Of(PseudoCode);
        QVERIFY(pseudo);
        for (std::size_t i = 0; i < WordCount; ++i) {
            const std::string_view text = (*pseudo)(static_cast<WordId>(i));
            QVERIFY(text.empty() || (text.starts_with('[') && text.ends_with(']')));
        }
    }

    void NumbersAreSaidWithTheVoicesMark() {
        const Catalogue english;
        const Voice comma{&english, ','};
        QCOMPARE(NumberWords(WordArg::Number(1.795, NumberStyle::Significant, 4), ','),
                 std::string("1,795"));
        QCOMPARE(NumberWords(WordArg::Number(0.00012345, NumberStyle::Significant, 3), ','),
                 std::string("0,000123"));
        QCOMPARE(NumberWords(WordArg::Number(55.5), ','), std::string("55,5"));
        QCOMPARE(Say(comma, WordId::LanguageName), std::string("English"));
    }
};

QTEST_GUILESS_MAIN(TestWords)
#include "test_words.moc"
