// SPDX-License-Identifier: MIT
#include "ui/commandline.h"

#include "words/catalogue.h"

#include <QCommandLineParser>

#include <algorithm>
#include <utility>

namespace wendova {

namespace {

const QString ProgramName = QStringLiteral("wendova");

QString Say(const Catalogue& words, WordId id, const QStringList& args = {}) {
    std::vector<std::string> filled;
    for (const QString& arg : args) {
        filled.push_back(arg.toStdString());
    }
    return QString::fromStdString(Fill(words(id), filled));
}

QString Codes() {
    QStringList codes;
    for (std::string_view code : LanguageCodes()) {
        codes << QString::fromUtf8(code);
    }
    return codes.join(QStringLiteral(", "));
}

struct OptionHelp {
    QString Names;
    QString Description;
};

// The help as the toolkit's parser lays it out, in the catalogue's words.
QString Usage(const Catalogue& words) {
    const std::vector<OptionHelp> options{
        {QStringLiteral("-h, --help"), Say(words, WordId::HelpOption)},
        {QStringLiteral("-v, --version"), Say(words, WordId::VersionOption)},
        {QStringLiteral("--language <%1>").arg(Say(words, WordId::LanguageValue)),
         Say(words, WordId::LanguageOption, {Codes()})},
    };
    qsizetype width = 0;
    for (const OptionHelp& option : options) {
        width = std::max(width, option.Names.size());
    }
    QString text = Say(words, WordId::CommandLineUsage, {ProgramName}) + QLatin1Char('\n') +
                   Say(words, WordId::CommandLineDescription, {QStringLiteral(WENDOVA_VERSION)}) +
                   QStringLiteral("\n\n") + Say(words, WordId::CommandLineOptions) +
                   QLatin1Char('\n');
    // A description's further lines stand under its first.
    const QString indent(width + 4, QLatin1Char(' '));
    for (const OptionHelp& option : options) {
        text += QStringLiteral("  ") + option.Names.leftJustified(width + 2) +
                QString(option.Description).replace(QLatin1String("\n"), QLatin1Char('\n') + indent) +
                QLatin1Char('\n');
    }
    return text;
}

CommandLine Wrong(const Catalogue& words, WordId error, const QString& what) {
    return {CommandLineRequest::Wrong,
            Say(words, error, {ProgramName, what}) + QLatin1Char('\n') + Usage(words),
            std::nullopt};
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments, bool qtOptionsRemoved,
                            const EnvironmentLookup& variable) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    const QCommandLineOption language(QStringList{"language"}, QString(), QStringLiteral("CODE"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(language);
    const bool understood = parser.parse(arguments);

    // The language given, if there is one by that code; the help and the errors speak it.
    std::optional<std::string> chosen;
    const QString asked = parser.value(language);
    if (parser.isSet(language) && Catalogue::Of(asked.toStdString()).has_value()) {
        chosen = asked.toStdString();
    }
    const Catalogue words =
        Catalogue::Of(StartLanguage(chosen, variable)).value_or(Catalogue());

    if (parser.isSet(help)) {
        return {CommandLineRequest::Help, Usage(words), std::nullopt};
    }
    if (parser.isSet(version)) {
        return {CommandLineRequest::Version,
                QStringLiteral("Wendova %1\n").arg(QStringLiteral(WENDOVA_VERSION)), std::nullopt};
    }
    if (parser.isSet(language) && !chosen) {
        return {CommandLineRequest::Wrong,
                Say(words, WordId::UnknownLanguage, {ProgramName, asked, Codes()}) +
                    QLatin1Char('\n') + Usage(words),
                std::nullopt};
    }
    if (!qtOptionsRemoved) {
        return {CommandLineRequest::OpenWindow, QString(), chosen};
    }
    if (!understood) {
        const QStringList unknown = parser.unknownOptionNames();
        return unknown.isEmpty() ? Wrong(words, WordId::MissingValue, QStringLiteral("--language"))
                                 : Wrong(words, WordId::UnknownOption, unknown.front());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Wrong(words, WordId::UnexpectedArgument, parser.positionalArguments().front());
    }
    return {CommandLineRequest::OpenWindow, QString(), chosen};
}

int ExitStatus(CommandLineRequest request) {
    return request == CommandLineRequest::Wrong ? 2 : 0;
}

} // namespace wendova
