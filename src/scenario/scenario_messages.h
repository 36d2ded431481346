// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text a plan file's reading and writing can end with, in one place. A message names the
// file and the problem; the error box adds the closing full stop. Each is words (platform/words.h),
// so that the window can show it in its own language.

#include <string>

#include "platform/words.h"

namespace miretan {

// A plan file that could not be opened or saved; what() is the whole message.
class ScenarioError : public WordedError {
public:
    using WordedError::WordedError;
};

namespace scenario_text {

// «Файл "x.mpplan" не является планом: <problem>» — the content is not a plan we can read.
Words NotAPlan(const std::string& file, const Words& problem);
// «Файл "x.mpplan" не открыт: <cause>» — the file could not be read at all.
Words NotOpened(const std::string& file, const Words& cause);
// «Файл "x.mpplan" не сохранён: <cause>» — the old file, if any, is unchanged.
Words NotSaved(const std::string& file, const Words& cause);

// The problems and causes.
Words NotJson(size_t byteOffset);
Words TooLarge();
Words NumberOutOfRange();
Words TrailingData(size_t byteOffset);
Words Unreadable();
Words RootNotAnObject();
Words NotAnObject(const std::string& where);
Words Missing(const std::string& where);
Words WrongFormat(const std::string& name);
Words FormatNotText();
Words UnknownVersion(const std::string& version);
Words NotAWholeNumber(const std::string& where);
Words OutOfRange(const std::string& where, int low, int high);
Words NotText(const std::string& where);
Words NotTrueOrFalse(const std::string& where);
Words WrongShape(const std::string& table, int columns, int rows);
Words NotUtf8();
Words ReadBackDiffers();
Words OutOfMemory();

}  // namespace scenario_text
}  // namespace miretan
