// SPDX-License-Identifier: MIT
#include "calc/report.h"

namespace wendova {

std::string Report::StoredText() const {
    std::vector<std::string> texts;
    texts.reserve(Items.size());
    for (const ReportItem& item : Items) {
        texts.push_back(item.Text);
    }
    return JoinLines(texts);
}

std::string JoinLines(std::span<const std::string> lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += CrLf;
        }
        text += lines[i];
    }
    return text;
}

std::string JoinLines(std::initializer_list<std::string> lines) {
    return JoinLines(std::span<const std::string>(lines.begin(), lines.size()));
}

Report StartReport(const QuestionLines& question, const Voice& voice) {
    QuestionLines block = question;
    block.emplace_back(" ");
    Report report;
    report.Items.push_back({Say(voice, WordId::ReportQuestion), ItemStyle::Heading});
    report.Items.push_back({JoinLines(block), ItemStyle::Plain});
    report.Items.push_back({Say(voice, WordId::ReportAnswer), ItemStyle::Heading});
    return report;
}

} // namespace wendova
