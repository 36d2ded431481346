// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text a plan file's reading and writing can end with, in one place. A message names the
// file and the problem; the error box adds the closing full stop.

#include <stdexcept>
#include <string>

namespace miretan {

// A plan file that could not be opened or saved; what() is the whole message.
class EScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace scenario_text {

// «Файл "x.mpplan" не является планом: <problem>» — the content is not a plan we can read.
std::string NotAPlan(const std::string& file, const std::string& problem);
// «Файл "x.mpplan" не открыт: <cause>» — the file could not be read at all.
std::string NotOpened(const std::string& file, const std::string& cause);
// «Файл "x.mpplan" не сохранён: <cause>» — the old file, if any, is unchanged.
std::string NotSaved(const std::string& file, const std::string& cause);

// The problems and causes.
std::string NotJson(size_t byteOffset);
std::string TooLarge();
std::string NumberOutOfRange();
std::string TrailingData(size_t byteOffset);
std::string Unreadable();
std::string RootNotAnObject();
std::string NotAnObject(const std::string& where);
std::string Missing(const std::string& where);
std::string WrongFormat(const std::string& name);
std::string FormatNotText();
std::string UnknownVersion(const std::string& version);
std::string NotAWholeNumber(const std::string& where);
std::string OutOfRange(const std::string& where, int low, int high);
std::string NotText(const std::string& where);
std::string NotTrueOrFalse(const std::string& where);
std::string WrongShape(const std::string& table, int columns, int rows);
std::string NotUtf8();
std::string ReadBackDiffers();
std::string OutOfMemory();

}  // namespace scenario_text
}  // namespace miretan
