// SPDX-License-Identifier: MIT
#include "calc/say.h"

#include "calc/floattext.h"
#include "calc/numbers.h"

namespace wendova {

std::string NumberWords(const WordArg& number, char mark) {
    switch (number.Style) {
    case NumberStyle::Answer:
        return NumberText(number.Value, mark);
    case NumberStyle::Significant:
        break;
    }
    std::string text = GeneralText(number.Value, number.Digits);
    for (char& c : text) {
        if (c == '.') {
            c = mark;
        }
    }
    return text;
}

std::string Say(const Voice& voice, const Phrase& phrase) {
    std::vector<std::string> args;
    args.reserve(phrase.Args.size());
    for (const WordArg& arg : phrase.Args) {
        switch (arg.What) {
        case WordArg::Kind::Verbatim: args.push_back(arg.Text); break;
        case WordArg::Kind::Number: args.push_back(NumberWords(arg, voice.Mark)); break;
        case WordArg::Kind::Word: args.emplace_back(voice(arg.Word)); break;
        }
    }
    return Fill(voice(phrase.Id), args);
}

std::string Say(const Voice& voice, WordId id, std::vector<WordArg> args) {
    return Say(voice, Phrase{id, std::move(args)});
}

} // namespace wendova
