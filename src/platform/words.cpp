// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/words.h"

namespace miretan {

// Builds messages as trees of shared, unchanging nodes and turns a tree into one string. The
// factory functions fill the fields their kind uses and leave the others empty; the accessors read
// them back, with empty constants in place of a null node. Rendering walks the tree depth first
// and appends to a single output string: given a Wording it asks that object's two functions for
// patterns and plan data, without one it takes both as written.
struct Words::Data {
    Kind kind = Kind::Verbatim;
    Phrase phrase;
    std::string text;
    std::vector<Words> arguments;
};

namespace {

// The accessors return references to these when data_ is null, so they live at namespace scope and
// not inside a call.
const std::string kNoText;
const std::vector<Words> kNoArguments;
const Phrase kNoPhrase;

}  // namespace

Words::Words(const Phrase& phrase)
    : data_(std::make_shared<const Data>(Data{Kind::Phrase, phrase, {}, {}})) {}

Words Words::Verbatim(std::string text) {
    // Empty text becomes the null node, which costs no allocation and still reads as Verbatim;
    // PlanData keeps a node even for "", since its kind would be lost.
    if (text.empty()) return Words();
    return Words(std::make_shared<const Data>(Data{Kind::Verbatim, {}, std::move(text), {}}));
}

Words Words::PlanData(std::string text) {
    return Words(std::make_shared<const Data>(Data{Kind::PlanData, {}, std::move(text), {}}));
}

Words Words::Joined(std::vector<Words> parts) {
    return Words(std::make_shared<const Data>(Data{Kind::Joined, {}, {}, std::move(parts)}));
}

Words Words::Of(const Phrase& phrase, std::vector<Words> arguments) {
    return Words(
        std::make_shared<const Data>(Data{Kind::Phrase, phrase, {}, std::move(arguments)}));
}

Words::Kind Words::GetKind() const { return data_ ? data_->kind : Kind::Verbatim; }
const Phrase& Words::GetPhrase() const { return data_ ? data_->phrase : kNoPhrase; }
const std::string& Words::Text() const { return data_ ? data_->text : kNoText; }
const std::vector<Words>& Words::Arguments() const {
    return data_ ? data_->arguments : kNoArguments;
}

namespace {

// Appends the pattern, each %N as `argument(N - 1)` appends it; a % without such a number stays.
template <typename AppendArgument>
void AppendFilled(std::string& out, std::string_view pattern, size_t count,
                  const AppendArgument& argument) {
    size_t from = 0;
    for (size_t at = pattern.find('%'); at != std::string_view::npos;
         at = pattern.find('%', at + 1)) {
        if (at + 1 >= pattern.size()) break;
        const char digit = pattern[at + 1];
        // Rejected signs leave `from` alone, so they are copied with the next stretch of plain
        // text. With one argument, "%2" stays as it is, and "%12" is argument 1 followed by a 2.
        if (digit < '1' || digit > '9' || static_cast<size_t>(digit - '1') >= count) continue;
        out.append(pattern.substr(from, at - from));
        argument(static_cast<size_t>(digit - '1'));
        from = at + 2;
        // The loop searches from at + 1, hence one less than `from`: in "%1%2" the first match
        // sets from = 2 and at = 1, and the search resumes at 2, on the second sign.
        at = from - 1;
    }
    out.append(pattern.substr(from));
}

// The Russian needs no lookup: every pattern and plan data text as written.
void AppendWords(std::string& out, const Words& words, const Wording* wording) {
    switch (words.GetKind()) {
        case Words::Kind::Verbatim:
            out += words.Text();
            return;
        case Words::Kind::PlanData:
            out += wording ? wording->planData(words.Text()) : words.Text();
            return;
        case Words::Kind::Joined:
            for (const Words& part : words.Arguments()) AppendWords(out, part, wording);
            return;
        case Words::Kind::Phrase:
            break;
    }
    const std::vector<Words>& arguments = words.Arguments();
    const auto argument = [&](size_t index) { AppendWords(out, arguments[index], wording); };
    if (!wording) {
        AppendFilled(out, words.GetPhrase().pattern, arguments.size(), argument);
        return;
    }
    // Held in a local because AppendFilled only views the pattern while the arguments are
    // appended.
    const std::string pattern = wording->pattern(words.GetPhrase());
    AppendFilled(out, pattern, arguments.size(), argument);
}

}  // namespace

std::string FillPattern(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(pattern.size());
    AppendFilled(out, pattern, arguments.size(), [&](size_t index) { out += arguments[index]; });
    return out;
}

// A `wording` function that the tree needs must be set: calling an empty std::function throws
// std::bad_function_call.
std::string WordedText(const Words& words, const Wording& wording) {
    std::string out;
    AppendWords(out, words, &wording);
    return out;
}

std::string RussianText(const Words& words) {
    std::string out;
    AppendWords(out, words, nullptr);
    return out;
}

}  // namespace miretan
