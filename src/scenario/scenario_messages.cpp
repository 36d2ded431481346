// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario/scenario_messages.h"

#include "model/quoted_text.h"

namespace miretan::scenario_text {

std::string NotAPlan(const std::string& file, const std::string& problem) {
    return "Файл \"" + file + "\" не является планом: " + problem;
}

std::string NotOpened(const std::string& file, const std::string& cause) {
    return "Файл \"" + file + "\" не открыт: " + cause;
}

std::string NotSaved(const std::string& file, const std::string& cause) {
    return "Файл \"" + file + "\" не сохранён: " + cause;
}

std::string NotJson(size_t byteOffset) {
    return "это не JSON (ошибка у байта " + std::to_string(byteOffset) + ")";
}

std::string TooLarge() { return "файл больше 1 МиБ"; }

std::string NumberOutOfRange() {
    return "в файле есть число больше примерно 1,8E308 по модулю, такое не читается";
}

std::string TrailingData(size_t byteOffset) {
    return "после плана есть посторонние данные (с байта " + std::to_string(byteOffset) + ")";
}

std::string Unreadable() { return "содержимое не читается как JSON"; }

std::string RootNotAnObject() { return "содержимое должно быть объектом JSON"; }

std::string NotAnObject(const std::string& where) {
    return "\"" + where + "\" должно быть объектом JSON";
}

std::string Missing(const std::string& where) { return "нет поля \"" + where + "\""; }

// The file's own texts are quoted: on one line, and a long one shortened.
std::string WrongFormat(const std::string& name) {
    return "формат \"" + QuoteUserText(name) + "\", а не \"miretan-plan\"";
}

std::string FormatNotText() { return "поле \"format\" должно быть текстом \"miretan-plan\""; }

std::string UnknownVersion(const std::string& version) {
    return "версия формата " + QuoteUserText(version) +
           " неизвестна этой программе (она читает версию 1)";
}

std::string NotAWholeNumber(const std::string& where) {
    return "\"" + where + "\" должно быть целым числом";
}

std::string OutOfRange(const std::string& where, int low, int high) {
    return "\"" + where + "\" должно быть от " + std::to_string(low) + " до " +
           std::to_string(high);
}

std::string NotText(const std::string& where) { return "\"" + where + "\" должно быть текстом"; }

std::string NotTrueOrFalse(const std::string& where) {
    return "\"" + where + "\" должно быть true или false";
}

std::string WrongShape(const std::string& table, int columns, int rows) {
    return "таблица \"" + table + "\" должна быть списком из " + std::to_string(rows) +
           " строк по " + std::to_string(columns) + " ячеек";
}

std::string NotUtf8() { return "текст ячейки или поля не в кодировке UTF-8"; }

std::string ReadBackDiffers() { return "записанный файл при проверке читается иначе"; }

std::string OutOfMemory() { return "не хватает памяти"; }

}  // namespace miretan::scenario_text
