// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/words.h"

namespace miretan {

Words Words::Verbatim(std::string text) {
    Words words;
    words.text_ = std::move(text);
    return words;
}

Words Words::PlanData(std::string text) {
    Words words;
    words.kind_ = Kind::PlanData;
    words.text_ = std::move(text);
    return words;
}

Words Words::Joined(std::vector<Words> parts) {
    Words words;
    words.kind_ = Kind::Joined;
    words.arguments_ = std::move(parts);
    return words;
}

Words Words::Of(const Phrase& phrase, std::vector<Words> arguments) {
    Words words;
    words.kind_ = Kind::Phrase;
    words.phrase_ = phrase;
    words.arguments_ = std::move(arguments);
    return words;
}

std::string FillPattern(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const size_t index = static_cast<size_t>(pattern[i + 1] - '1');
            if (index < arguments.size()) {
                out += arguments[index];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string WordedText(const Words& words, const Wording& wording) {
    switch (words.GetKind()) {
        case Words::Kind::Verbatim:
            return words.Text();
        case Words::Kind::PlanData:
            return wording.planData(words.Text());
        case Words::Kind::Joined: {
            std::string out;
            for (const Words& part : words.Arguments()) out += WordedText(part, wording);
            return out;
        }
        case Words::Kind::Phrase:
            break;
    }
    std::vector<std::string> arguments;
    arguments.reserve(words.Arguments().size());
    for (const Words& argument : words.Arguments())
        arguments.push_back(WordedText(argument, wording));
    return FillPattern(wording.pattern(words.GetPhrase()), arguments);
}

std::string RussianText(const Words& words) {
    static const Wording russian{[](const Phrase& phrase) { return std::string(phrase.pattern); },
                                 [](const std::string& text) { return text; }};
    return WordedText(words, russian);
}

}  // namespace miretan
