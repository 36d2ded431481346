// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The failures a run can end with. Each carries the exact message the error box shows
// (without its closing full stop, which ErrorBoxText adds). A user's text inside a message is
// quoted with QuoteUserText (quoted_text.h): one line, escaped, long texts shortened.

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace miretan {

// A text that is not the number it was read as.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A signed 32-bit sum, product or rounding that left its range.
class EIntOverflow : public std::runtime_error {
public:
    EIntOverflow() : std::runtime_error("Integer overflow") {}
};

// Extended-precision arithmetic that left the finite range.
class EOverflow : public std::runtime_error {
public:
    EOverflow() : std::runtime_error("Floating point overflow") {}
};

// An extended-precision operation without a defined result (a value too large to round).
class EInvalidOp : public std::runtime_error {
public:
    EInvalidOp() : std::runtime_error("Invalid floating point operation") {}
};

// A width or height set for a column or row beyond the counts: a programming error.
class EGridIndexError : public std::out_of_range {
public:
    EGridIndexError() : std::out_of_range("Grid index out of range") {}
};

// The text an error box shows for a message: a full stop is added when the last character
// sorts after "." (letters and digits do), so "... value" reads "... value.". Control
// characters and invalid UTF-8 are escaped as EscapeControls does.
std::string ErrorBoxText(std::string_view message);
// The same for an exception's message; memory running out reads "Out of memory.".
std::string ErrorBoxText(const std::exception& error);

}  // namespace miretan
