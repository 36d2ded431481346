// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A message kept as what it says rather than as one language's sentence: a Russian pattern with
// %1 … %9 and its arguments, each an argument text or words of their own. The program's Russian
// is RussianText; the window and the report word the same message in the interface's language
// (report/translated_words.h) by looking each pattern up. The patterns are marked with
// MIRETAN_PHRASE so that the translation tools find them where they are written.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace miretan {

// A pattern and the context it is looked up in; a disambiguation tells apart two uses of one
// Russian pattern that another language words differently.
struct Phrase {
    const char* context = "";
    const char* pattern = "";
    const char* disambiguation = nullptr;
};

// For the translation tools these read as QT_TRANSLATE_NOOP and QT_TRANSLATE_NOOP3.
#define MIRETAN_PHRASE(context, pattern) (::miretan::Phrase{context, pattern, nullptr})
#define MIRETAN_PHRASE3(context, pattern, disambiguation) \
    (::miretan::Phrase{context, pattern, disambiguation})

class Words {
public:
    enum class Kind { Verbatim, Phrase, PlanData, Joined };

    Words() = default;  // the empty verbatim text
    // A pattern without arguments.
    Words(const Phrase& phrase);  // NOLINT(*-explicit-*)
    // A text that is the same in every language: a file's name, a number, a user's input.
    static Words Verbatim(std::string text);
    // A text of the plan's own data (a row label, a settings table's header): the same text in
    // the core, shown in another language through the plan's text lookup (report/plan_text.h).
    static Words PlanData(std::string text);
    static Words Of(const Phrase& phrase, std::vector<Words> arguments = {});
    template <typename... Arguments>
    static Words Of(const Phrase& phrase, Arguments&&... arguments) {
        return Of(phrase, List(std::forward<Arguments>(arguments)...));
    }
    // The parts one after the other.
    static Words Joined(std::vector<Words> parts);
    template <typename... Parts>
    static Words Joined(Parts&&... parts) {
        return Joined(List(std::forward<Parts>(parts)...));
    }

    Kind GetKind() const;
    bool IsVerbatim() const { return GetKind() == Kind::Verbatim; }
    const Phrase& GetPhrase() const;
    const std::string& Text() const;  // of a verbatim text or plan data
    // The pattern's arguments, or the joined parts.
    const std::vector<Words>& Arguments() const;

private:
    // Moved into place, not copied as the elements of an initializer list would be.
    template <typename... Items>
    static std::vector<Words> List(Items&&... items) {
        std::vector<Words> list;
        list.reserve(sizeof...(Items));
        (list.push_back(Argument(std::forward<Items>(items))), ...);
        return list;
    }
    static Words Argument(Words words) { return words; }
    static Words Argument(std::string text) { return Verbatim(std::move(text)); }
    static Words Argument(const char* text) { return Verbatim(text); }
    static Words Argument(int number) { return Verbatim(std::to_string(number)); }
    static Words Argument(size_t number) { return Verbatim(std::to_string(number)); }

    struct Data;
    explicit Words(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

    // Shared and never changed: words are copied often (into explanations, into exceptions)
    // and take the room of one pointer pair where they are kept.
    std::shared_ptr<const Data> data_;
};

// The pattern with %1 … %9 replaced by the arguments; a % not followed by such a digit stays,
// and an argument's own % signs are not read again.
std::string FillPattern(std::string_view pattern, const std::vector<std::string>& arguments);

// How a language words a phrase's pattern and a plan data text.
struct Wording {
    std::function<std::string(const Phrase&)> pattern;
    std::function<std::string(const std::string&)> planData;
};
std::string WordedText(const Words& words, const Wording& wording);

// The words as the program's own Russian: every pattern and plan data text as written.
std::string RussianText(const Words& words);

// A failure whose message is words; what() is their Russian.
class WordedError : public std::runtime_error {
public:
    explicit WordedError(const Words& words)
        : std::runtime_error(RussianText(words)), words_(words) {}
    const Words& GetWords() const { return words_; }

private:
    Words words_;  // copied without throwing, as an exception must be
};

}  // namespace miretan
