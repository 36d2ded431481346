// SPDX-License-Identifier: GPL-3.0-or-later
// ParseInteger and ParseDecimal on arbitrary bytes, against the reference parsers: the same
// acceptance, the same value bit for bit, the same message. An accepted decimal is also
// formatted by both FormatDecimal implementations.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "check.h"
#include "model/errors.h"
#include "model/numeric_text.h"
#include "model/quoted_text.h"
#include "reference_numbers.h"

using namespace miretan;
using fuzzing::Check;
using fuzzing::Shown;

namespace {

// The message quotes the text escaped and shortened, so it is one line of valid UTF-8.
bool SameMessage(const char* what, const std::string& message) {
    // The copy takes what() as a C string, so it ends at the first NUL. A message cut short that
    // way differs in length from the expected one and fails the comparison below.
    const std::string shown = what;
    // Bytes are tested as unsigned because char may be signed. The bytes of a Cyrillic letter in
    // UTF-8 are above 0x7F and would otherwise be negative, and so count as control characters.
    for (const char c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return shown == message && ValidUtf8(shown) == shown;
}

std::string Hex(long double value) {
    // Hexadecimal notation gives the exact binary value, so two results that differ in the last
    // bit also print differently. The longest finite value needs fewer than 30 characters.
    char text[64];
    std::snprintf(text, sizeof text, "%La", value);
    return text;
}

void CheckInteger(std::string_view text) {
    const std::optional<int> expected = reference::ParseInteger(text);
    try {
        const int32_t value = ParseInteger(text);
        // This check has to come before the next one, whose message reads *expected even when the
        // values agree, since arguments are evaluated before Check is entered.
        Check(expected.has_value(), "ParseInteger accepted " + Shown(text));
        Check(value == *expected, "ParseInteger(" + Shown(text) + ") = " + std::to_string(value) +
                                      ", expected " + std::to_string(*expected));
    } catch (const EConvertError& error) {
        // Only EConvertError counts as a refusal, and any other exception leaves the target and
        // ends the fuzzing run. For "2147483648" the reference returns nothing, so ParseInteger
        // has to arrive here.
        Check(!expected.has_value(), "ParseInteger rejected " + Shown(text));
        const std::string message = "'" + QuoteUserText(text) + "' is not a valid integer value";
        Check(SameMessage(error.what(), message), "ParseInteger message " + Shown(error.what()));
    }
}

void CheckDecimal(std::string_view text) {
    const reference::Decimal expected = reference::ParseDecimal(text);
    using Outcome = reference::Decimal::Outcome;
    try {
        const long double value = ParseDecimal(text);
        Check(expected.outcome == Outcome::Value,
              "ParseDecimal accepted " + Shown(text) + " as " + Hex(value));
        // Comparing bits rather than using == tells -0 from 0: the reference reads "-0" as
        // negative zero, and the parser must keep that sign.
        Check(reference::SameBits(value, expected.value), "ParseDecimal(" + Shown(text) +
                                                              ") = " + Hex(value) + ", expected " +
                                                              Hex(expected.value));
        const std::string formatted = FormatDecimal(value);
        // The variable may share the namespace's name because lookup before :: ignores variables.
        const std::string reference = reference::FormatDecimal(value);
        Check(formatted == reference,
              "FormatDecimal(" + Hex(value) + ") = " + formatted + ", expected " + reference);
    } catch (const EConvertError& error) {
        // Malformed and OutOfRange both count as a refusal, so "abc" and "1E5000" have to end in
        // the same exception and the same wording.
        Check(expected.outcome != Outcome::Value,
              "ParseDecimal rejected " + Shown(text) + ", expected " + Hex(expected.value));
        const std::string message =
            "'" + QuoteUserText(text) + "' is not a valid floating point value";
        Check(SameMessage(error.what(), message), "ParseDecimal message " + Shown(error.what()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckInteger(text);
    CheckDecimal(text);
    return 0;
}
