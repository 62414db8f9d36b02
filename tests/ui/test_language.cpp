// SPDX-License-Identifier: MIT
// The language the desktop speaks: the locale's, in the order gettext reads it; the one
// chosen in the window, remembered for the next start; --language for one run.
#include "tests/ui/windowdriver.h"
#include "ui/commandline.h"
#include "ui/language.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

#include <map>

using namespace wendova;
using namespace wendova::testing;

namespace {

using Variables = std::map<std::string, std::string>;

EnvironmentLookup LookupIn(const Variables& variables) {
    return [variables](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        return found == variables.end() ? std::nullopt : std::optional(found->second);
    };
}

Variables VariablesOf(const QStringList& pairs) {
    Variables variables;
    for (const QString& pair : pairs) {
        variables[pair.section('=', 0, 0).toStdString()] = pair.section('=', 1).toStdString();
    }
    return variables;
}

QString Code(std::string_view code) {
    return QString::fromUtf8(code.data(), qsizetype(code.size()));
}

QString CaptionOf(const MainWindow& window, const char* name) {
    return Find<QPushButton>(window, name)->text();
}

// The entry of a language in the Language menu.
QAction* LanguageEntry(const MainWindow& window, const char* code) {
    const auto* menu = window.findChild<QMenu*>(QStringLiteral("LanguageMenu"));
    for (QAction* action : menu->actions()) {
        if (action->data().toString() == QLatin1String(code)) {
            return action;
        }
    }
    qFatal("no language %s in the menu", code);
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void followsTheLocale_data();
    void followsTheLocale();
    void chosenWinsOverTheLocale();
    void commandLineWinsForOneRun_data();
    void commandLineWinsForOneRun();
    void menuSwitchesAtOnceAndRemembers();

private:
    QTemporaryDir settings_;
};

// Each test starts with no settings, in a folder of its own.
void TestLanguage::init() {
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
    QFile::remove(settings_.filePath(QStringLiteral("Wendova/Wendova.ini")));
}

void TestLanguage::followsTheLocale_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("language");
    QTest::newRow("nothing set") << QStringList{} << "en";
    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << "en";
    QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "en";
    QTest::newRow("a language there is not") << QStringList{"LANG=fr_FR.UTF-8"} << "en";
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=es_ES.UTF-8"} << "es";
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << QStringList{"LC_MESSAGES=es_ES.UTF-8", "LC_ALL=de_AT.UTF-8"} << "de";
    QTest::newRow("LC_ALL=C over LANG") << QStringList{"LANG=es_MX.UTF-8", "LC_ALL=C"} << "en";
    QTest::newRow("an empty LC_ALL is unset")
        << QStringList{"LC_ALL=", "LANG=es_AR.UTF-8"} << "es";
    QTest::newRow("LANGUAGE before the locale")
        << QStringList{"LANGUAGE=es:de", "LANG=de_DE.UTF-8"} << "es";
    QTest::newRow("LANGUAGE's first known one")
        << QStringList{"LANGUAGE=fr:pt_BR:de", "LANG=en_US.UTF-8"} << "de";
    QTest::newRow("LANGUAGE of none known, then the locale")
        << QStringList{"LANGUAGE=fr:it", "LANG=es_ES.UTF-8"} << "es";
    QTest::newRow("LANGUAGE ignored under C") << QStringList{"LANGUAGE=de", "LC_ALL=C"} << "en";
    QTest::newRow("LANGUAGE without a locale") << QStringList{"LANGUAGE=de"} << "en";
}

void TestLanguage::followsTheLocale() {
    QFETCH(QStringList, variables);
    QFETCH(QString, language);
    const EnvironmentLookup lookup = LookupIn(VariablesOf(variables));
    QCOMPARE(Code(LocaleLanguage(lookup)), language);
    QCOMPARE(QString::fromStdString(StartLanguage(std::nullopt, lookup)), language);
}

// A language chosen in the window is the next start's, whatever the locale; one that
// is no longer there leaves the locale's.
void TestLanguage::chosenWinsOverTheLocale() {
    const EnvironmentLookup german = LookupIn({{"LANG", "de_DE.UTF-8"}});
    QCOMPARE(RememberedLanguage(), std::nullopt);
    RememberLanguage("es");
    QCOMPARE(RememberedLanguage(), std::optional<std::string>("es"));
    QCOMPARE(StartLanguage(std::nullopt, german), std::string("es"));
    RememberLanguage("en");
    QCOMPARE(StartLanguage(std::nullopt, german), std::string("en"));
    RememberLanguage("xx");
    QCOMPARE(StartLanguage(std::nullopt, german), std::string("de"));
}

void TestLanguage::commandLineWinsForOneRun_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("language"); // the run's, or empty when refused
    QTest::addColumn<QString>("output");   // the start of what it prints
    QTest::newRow("over the locale and the choice")
        << QStringList{"--language", "es"} << "de" << "es" << "";
    QTest::newRow("English") << QStringList{"--language=en"} << "de" << "en" << "";
    QTest::newRow("the pseudo-language of the tests")
        << QStringList{"--language", "x-pseudo"} << "" << "x-pseudo" << "";
    QTest::newRow("none given: the choice") << QStringList{} << "es" << "" << "";
    QTest::newRow("unknown: an error listing the codes, in the locale's language")
        << QStringList{"--language", "fr"} << "" << ""
        << "wendova: keine Sprache 'fr': eine von en, de, es wählen\n";
    QTest::newRow("help in the language given")
        << QStringList{"--language", "de", "--help"} << "" << "" << "Aufruf: wendova [Optionen]";
    QTest::newRow("help in the chosen language")
        << QStringList{"--help"} << "es" << "" << "Uso: wendova [opciones]";
    QTest::newRow("help in the locale's language, naming the option")
        << QStringList{"--help"} << "" << "" << "Aufruf: wendova [Optionen]\n";
}

// The locale is German throughout.
void TestLanguage::commandLineWinsForOneRun() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, remembered);
    QFETCH(QString, language);
    QFETCH(QString, output);
    if (!remembered.isEmpty()) {
        RememberLanguage(remembered.toStdString());
    }
    const CommandLine line = ReadCommandLine(QStringList{"wendova"} + arguments, true,
                                             LookupIn({{"LANG", "de_DE.UTF-8"}}));
    QVERIFY2(output.isEmpty() || line.Output.startsWith(output), qPrintable(line.Output));
    if (arguments.contains(QStringLiteral("--help"))) {
        QCOMPARE(line.Request, CommandLineRequest::Help);
        QVERIFY2(line.Output.contains(QStringLiteral("--language <CODE>")), qPrintable(line.Output));
        return;
    }
    if (!output.isEmpty()) {
        QCOMPARE(line.Request, CommandLineRequest::Wrong);
        return;
    }
    QCOMPARE(line.Request, CommandLineRequest::OpenWindow);
    QCOMPARE(QString::fromStdString(line.Language.value_or("")), language);
    // The run's language is not remembered.
    QCOMPARE(QString::fromStdString(RememberedLanguage().value_or("")), remembered);
    QCOMPARE(QString::fromStdString(StartLanguage(line.Language, LookupIn({{"LANG", "de_DE"}}))),
             language.isEmpty() ? remembered : language);
}

// The menu speaks the language chosen at once, checks it and remembers it; the answers
// already printed stay as they were said, the next ones are said in it; English is one
// click away.
void TestLanguage::menuSwitchesAtOnceAndRemembers() {
    const auto window = StartedWindow();
    TypeTypicalRequest(*window);
    PressReturn(*window, "IndNAlt");
    const QString english = Panel(*window, 1)->Text();
    QVERIFY(english.startsWith(QStringLiteral("QUESTION:")));
    QCOMPARE(CaptionOf(*window, "Command1"), QStringLiteral("Calculate"));

    LanguageEntry(*window, "de")->trigger();
    QCOMPARE(CaptionOf(*window, "Command1"), QStringLiteral("Berechnen"));
    QCOMPARE(Find<QLabel>(*window, "Label1")->text(), QStringLiteral("Induktivität"));
    QCOMPARE(Find<QRadioButton>(*window, "Option3")->text(), QStringLiteral(" Einlagig"));
    QCOMPARE(Find(*window, "Resulta1")->accessibleName(), QStringLiteral("Ergebnis 1"));
    QVERIFY(LanguageEntry(*window, "de")->isChecked());
    QVERIFY(!LanguageEntry(*window, "en")->isChecked());
    QCOMPARE(RememberedLanguage(), std::optional<std::string>("de"));
    QCOMPARE(Panel(*window, 1)->Text(), english);
    PressReturn(*window, "IndNAlt");
    QVERIFY2(Panel(*window, 2)->Text().startsWith(QStringLiteral("FRAGE:")),
             qPrintable(Panel(*window, 2)->Text()));
    QVERIFY(Panel(*window, 2)->Text().contains(QStringLiteral("Windungen = ")));

    LanguageEntry(*window, "en")->trigger();
    QCOMPARE(CaptionOf(*window, "Command1"), QStringLiteral("Calculate"));
    QCOMPARE(Find<QLabel>(*window, "Label1")->text(), QStringLiteral("Inductance"));
    QCOMPARE(RememberedLanguage(), std::optional<std::string>("en"));
}

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
