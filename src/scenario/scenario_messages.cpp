// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario/scenario_messages.h"

#include "model/quoted_text.h"

namespace miretan::scenario_text {

// Composes the messages for failed plan file work as Words in two layers. The inner functions word
// one problem or cause as a clause with no file name; NotAPlan, NotOpened and NotSaved then wrap
// such a clause, putting the file in %1 and the clause in %2. Arguments after a phrase fill %1, %2
// and %3 in the order given, so a reworded phrase must keep its numbers matched to the call. Texts
// with nothing to fill in return the phrase itself.
Words NotAPlan(const std::string& file, const Words& problem) {
    return Words::Of(MIRETAN_PHRASE("PlanFiles", "Файл \"%1\" не является планом: %2"), file,
                     problem);
}

Words NotOpened(const std::string& file, const Words& cause) {
    return Words::Of(MIRETAN_PHRASE("FileMessages", "Файл \"%1\" не открыт: %2"), file, cause);
}

Words NotSaved(const std::string& file, const Words& cause) {
    return Words::Of(MIRETAN_PHRASE("FileMessages", "Файл \"%1\" не сохранён: %2"), file, cause);
}

Words NotJson(size_t byteOffset) {
    return Words::Of(MIRETAN_PHRASE("PlanFiles", "это не JSON (ошибка у байта %1)"), byteOffset);
}

// The size is part of the phrase, not an argument, so a changed limit needs a changed text here.
Words TooLarge() { return MIRETAN_PHRASE("PlanFiles", "файл больше 1 МиБ"); }

Words NumberOutOfRange() {
    return MIRETAN_PHRASE(
        "PlanFiles", "в файле есть число больше примерно 1,8E308 по модулю, такое не читается");
}

Words TrailingData(size_t byteOffset) {
    return Words::Of(
        MIRETAN_PHRASE("PlanFiles", "после плана есть посторонние данные (с байта %1)"),
        byteOffset);
}

// Names no byte, unlike NotJson, so it fits a failure with no known position.
Words Unreadable() { return MIRETAN_PHRASE("PlanFiles", "содержимое не читается как JSON"); }

Words RootNotAnObject() {
    return MIRETAN_PHRASE("PlanFiles", "содержимое должно быть объектом JSON");
}

Words NotAnObject(const std::string& where) {
    return Words::Of(MIRETAN_PHRASE("PlanFiles", "\"%1\" должно быть объектом JSON"), where);
}

Words Missing(const std::string& where) {
    return Words::Of(MIRETAN_PHRASE("PlanFiles", "нет поля \"%1\""), where);
}

// The file's own texts are quoted: on one line, and a long one shortened.
Words WrongFormat(const std::string& name) {
    return Words::Of(MIRETAN_PHRASE("PlanFiles", "формат \"%1\", а не \"miretan-plan\""),
                     QuoteUserText(name));
}

Words FormatNotText() {
    return MIRETAN_PHRASE("PlanFiles", "поле \"format\" должно быть текстом \"miretan-plan\"");
}

// The version comes as text and is quoted like the name in WrongFormat. The version that can be
// read, 1, is fixed in the phrase and must change with the reader.
Words UnknownVersion(const std::string& version) {
    return Words::Of(
        MIRETAN_PHRASE("PlanFiles",
                       "версия формата %1 неизвестна этой программе (она читает версию 1)"),
        QuoteUserText(version));
}

Words NotAWholeNumber(const std::string& where) {
    return Words::Of(MIRETAN_PHRASE("PlanFiles", "\"%1\" должно быть целым числом"), where);
}

Words OutOfRange(const std::string& where, int low, int high) {
    return Words::Of(MIRETAN_PHRASE("PlanFiles", "\"%1\" должно быть от %2 до %3"), where, low,
                     high);
}

Words NotText(const std::string& where) {
    return Words::Of(MIRETAN_PHRASE("PlanFiles", "\"%1\" должно быть текстом"), where);
}

Words NotTrueOrFalse(const std::string& where) {
    return Words::Of(MIRETAN_PHRASE("PlanFiles", "\"%1\" должно быть true или false"), where);
}

// The phrase names rows first, so the arguments are passed in the opposite order to the
// parameters: WrongShape("t", 3, 8) speaks of 8 rows of 3 cells.
Words WrongShape(const std::string& table, int columns, int rows) {
    return Words::Of(
        MIRETAN_PHRASE("PlanFiles", "таблица \"%1\" должна быть списком из %2 строк по %3 ячеек"),
        table, rows, columns);
}

Words NotUtf8() {
    return MIRETAN_PHRASE("PlanFiles", "текст ячейки или поля не в кодировке UTF-8");
}

Words ReadBackDiffers() {
    return MIRETAN_PHRASE("FileCauses", "записанный файл при проверке читается иначе");
}

Words OutOfMemory() { return MIRETAN_PHRASE("FileCauses", "не хватает памяти"); }

}  // namespace miretan::scenario_text
