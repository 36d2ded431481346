// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A user's text inside a message or a line of output: whatever the text holds, the result is
// valid UTF-8 on one line. Ordinary printable text passes unchanged, byte for byte.
//
// Escapes: TAB, line feed and carriage return as \t, \n and \r; the other C0 controls, DEL and
// every byte that is not part of valid UTF-8 as \xNN (two upper-case hex digits); the C1
// controls, the line and paragraph separators U+2028 and U+2029 and the bidirectional
// embedding, override and isolate controls (U+202A to U+202E, U+2066 to U+2069) as \uNNNN.
// A backslash stays as it is.

#include <string>
#include <string_view>

namespace miretan {

// The longest quoted text shown whole, counted in shown characters (an escape counts as one).
inline constexpr size_t kQuotedTextLimit = 120;

// The text escaped as above; a text of more than kQuotedTextLimit characters keeps its first 80
// and last 30 characters with "…" between them.
std::string QuoteUserText(std::string_view text);

// The text escaped as above, never shortened.
std::string EscapeControls(std::string_view text);

// The text with every byte that is not part of valid UTF-8 replaced by U+FFFD; nothing else
// changes.
std::string ValidUtf8(std::string_view text);

}  // namespace miretan
