// SPDX-License-Identifier: GPL-3.0-or-later
#include "quoted_text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace miretan {
namespace {

// Head and tail together are 110 pieces, below kQuotedTextLimit of 120, so a shortened text never
// repeats a piece and loses at least 11. Raising either past that sum would make the two ranges
// overlap.
constexpr size_t kHead = 80;
constexpr size_t kTail = 30;
constexpr char kEllipsis[] = "\u2026";
constexpr char kReplacement[] = "\uFFFD";

// The length of the valid UTF-8 sequence at `at` (shortest form, no surrogates, at most
// U+10FFFF) and its code point; 0 when the byte there starts no valid sequence.
size_t SequenceAt(std::string_view text, size_t at, char32_t& code) {
    // Plain char may be signed, and then bytes from 0x80 up would compare as negative in the range
    // tests below.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    size_t length = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only start overlong forms, so
    // none of them may lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, lowest = 0x10000;
    } else {
        return 0;
    }
    // Checked before the loop reads ahead; `at` must lie inside the text, or the subtraction would
    // wrap.
    if (text.size() - at < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 80 A6 goes 0x2, 0x80, 0x2026.
        code = code << 6 | (byte(i) & 0x3F);
    }
    // `lowest` catches overlong forms the lead byte lets through, such as E0 80 80; F4 90 80 80
    // would give 0x110000.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool NeedsUnicodeEscape(char32_t code) {
    return (code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029 ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// Filled from the right, so short values keep leading zeros: 0x85 with four digits gives "0085".
std::string Hex(uint32_t value, int digits) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string out(static_cast<size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        out[static_cast<size_t>(i)] = Digits[value & 15];
    return out;
}

bool PrintableAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// Each shown character of the text: an unchanged character or its escape.
std::vector<std::string> ShownCharacters(std::string_view text) {
    // One element per shown character lets QuoteUserText count and cut without splitting an escape
    // or a sequence.
    std::vector<std::string> shown;
    for (size_t at = 0; at < text.size();) {
        char32_t code = 0;
        const size_t length = SequenceAt(text, at, code);
        if (length == 0) {
            shown.push_back("\\x" + Hex(static_cast<unsigned char>(text[at]), 2));
            // Only the bad byte is skipped, so C3 41 shows as \xC3 followed by A.
            ++at;
            continue;
        }
        if (code == '\t') {
            shown.emplace_back("\\t");
        } else if (code == '\n') {
            shown.emplace_back("\\n");
        } else if (code == '\r') {
            shown.emplace_back("\\r");
        } else if (code < 0x20 || code == 0x7F) {
            shown.push_back("\\x" + Hex(code, 2));
        } else if (NeedsUnicodeEscape(code)) {
            shown.push_back("\\u" + Hex(code, 4));
        } else {
            shown.emplace_back(text.substr(at, length));
        }
        at += length;
    }
    return shown;
}

}  // namespace

std::string QuoteUserText(std::string_view text) {
    // In printable ASCII one byte is one shown character, so the byte count decides here.
    if (text.size() <= kQuotedTextLimit && PrintableAscii(text)) return std::string(text);
    const std::vector<std::string> shown = ShownCharacters(text);
    std::string out;
    // A text over the limit in bytes may still fit: 100 two-byte letters are 200 bytes but 100
    // pieces.
    if (shown.size() <= kQuotedTextLimit) {
        for (const std::string& piece : shown) out += piece;
        return out;
    }
    for (size_t i = 0; i < kHead; ++i) out += shown[i];
    out += kEllipsis;
    for (size_t i = shown.size() - kTail; i < shown.size(); ++i) out += shown[i];
    return out;
}

std::string EscapeControls(std::string_view text) {
    if (PrintableAscii(text)) return std::string(text);
    std::string out;
    for (const std::string& piece : ShownCharacters(text)) out += piece;
    return out;
}

std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        char32_t code = 0;
        const size_t length = SequenceAt(text, at, code);
        if (length == 0) {
            out += kReplacement;
            // Each bad byte gets its own mark, so a cut-off E2 82 becomes two.
            ++at;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    return out;
}

}  // namespace miretan
