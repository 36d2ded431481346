// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/plan_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <iterator>

namespace miretan {
namespace {

// Must be the same word as the context in the QT_TRANSLATE_NOOP entries below: those only mark the
// texts for extraction, and the lookup at run time uses this one.
constexpr const char* kContext = "PlanText";

// The core's texts as PlanText looks them up: the plan table's rows, the settings tables, then
// the comparison's table.
constexpr const char* kTexts[] = {
    QT_TRANSLATE_NOOP("PlanText", "Месяц"),
    QT_TRANSLATE_NOOP("PlanText", "Личные регистрации"),
    QT_TRANSLATE_NOOP("PlanText", "Регистрации БП"),
    QT_TRANSLATE_NOOP("PlanText", "Численность структуры (%1-%2)"),
    QT_TRANSLATE_NOOP("PlanText", "Колличество структур (%1 л.)"),
    QT_TRANSLATE_NOOP("PlanText", "Групповой оборот"),
    QT_TRANSLATE_NOOP("PlanText", "Личный оборот БП"),
    QT_TRANSLATE_NOOP("PlanText", "Лично-групповой оборот"),
    QT_TRANSLATE_NOOP("PlanText", "Мотивация"),
    QT_TRANSLATE_NOOP("PlanText", "ОС"),
    QT_TRANSLATE_NOOP("PlanText", "Стартовая премия"),
    QT_TRANSLATE_NOOP("PlanText", "Групповая премия"),
    QT_TRANSLATE_NOOP("PlanText", "Премия за глубину"),
    QT_TRANSLATE_NOOP("PlanText", "Бонусы МИРЕТАН"),
    QT_TRANSLATE_NOOP("PlanText", "%1 бонусная линия"),
    QT_TRANSLATE_NOOP("PlanText", "Всего %1%-ников"),
    QT_TRANSLATE_NOOP("PlanText", "Расходы"),
    QT_TRANSLATE_NOOP("PlanText", "Общий доход лидера"),
    QT_TRANSLATE_NOOP("PlanText", "Окупаемость: %1-й месяц"),
    QT_TRANSLATE_NOOP("PlanText", "Окупаемость: не достигнута за %1 мес."),
    QT_TRANSLATE_NOOP("PlanText", "Колличество регистраций (ежемесячно)"),
    QT_TRANSLATE_NOOP("PlanText", "Сумма  старта"),
    QT_TRANSLATE_NOOP("PlanText", "Ежемесячный личный оборот"),
    QT_TRANSLATE_NOOP("PlanText", "Ур"),
    QT_TRANSLATE_NOOP("PlanText", "Лично-групповой оборот нетто за календарный месяц"),
    QT_TRANSLATE_NOOP("PlanText", "OC, %"),
    QT_TRANSLATE_NOOP("PlanText", "Квалификация"),
    QT_TRANSLATE_NOOP("PlanText", "Консультант %1"),
    QT_TRANSLATE_NOOP("PlanText", "Партнер %1"),
    QT_TRANSLATE_NOOP("PlanText", "Обемная скидка, %"),
    QT_TRANSLATE_NOOP("PlanText", "Стартовая премия в % %1 линия"),
    QT_TRANSLATE_NOOP("PlanText", "Групповая премия в % %1 линия"),
    QT_TRANSLATE_NOOP("PlanText", "Премия за глубину структуры в % %1 линия"),
    QT_TRANSLATE_NOOP("PlanText", "Вид оплаты"),
    QT_TRANSLATE_NOOP("PlanText", "Продукция"),
    QT_TRANSLATE_NOOP("PlanText", "Денежный"),
    QT_TRANSLATE_NOOP("PlanText", "Бонусная линия"),
    QT_TRANSLATE_NOOP("PlanText", "Бонус МИРЕТАН"),
    QT_TRANSLATE_NOOP("PlanText", "Менеджерский Бонус"),
    QT_TRANSLATE_NOOP("PlanText", "Бонус Развития"),
    QT_TRANSLATE_NOOP("PlanText", "V.I.P. Бонус"),
    QT_TRANSLATE_NOOP("PlanText", "%1,%2 или %3"),
    // The headings of the comparison's table.
    QT_TRANSLATE_NOOP("PlanText", "Показатель"),
    QT_TRANSLATE_NOOP("PlanText", "План"),
    QT_TRANSLATE_NOOP("PlanText", "Итого"),
};

// QChar::isLetter knows Cyrillic as well as Latin, so a Russian label counts, while amounts such
// as "48622,68" or a lone "-" do not.
bool HasLetter(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) { return c.isLetter(); });
}

}  // namespace

// Swaps each run of digits for a numbered marker, looks the pattern up and puts the digits back.
// "Численность структуры (1-4)" becomes "Численность структуры (%1-%2)" with the numbers 1 and 4,
// so one translation serves every depth.
QString PlanText(const QString& text) {
    if (!HasLetter(text)) return text;  // the numbers, the bulk of every table
    QString pattern;
    QStringList numbers;
    for (qsizetype i = 0; i < text.size();) {
        // isDigit also accepts the digits of other scripts; the second test keeps those in the
        // pattern as ordinary characters, so only 0 to 9 are taken out.
        if (!text[i].isDigit() || text[i].unicode() > 0x7f) {
            pattern += text[i++];
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() <= 0x7f) ++i;
        numbers << text.mid(start, i - start);
        // The list already holds the number just found, so its size is the marker's number: the
        // first gets %1, and a number that occurs twice gets two markers.
        pattern += QLatin1Char('%') + QString::number(numbers.size());
    }
    if (numbers.size() > 9) return text;  // no text of the plan has that many
    const QByteArray key = pattern.toUtf8();
    QString shown = QCoreApplication::translate(kContext, key.constData());
    // translate gives its key back when it finds no translation. The text is then returned
    // untouched, with no need to fill the markers again.
    if (shown == pattern) return text;
    // Each arg call fills the lowest marker left, so the first number goes to %1 wherever the
    // translation has put it. A translation may therefore change the order of the numbers but must
    // keep the markers.
    for (const QString& number : numbers) shown = shown.arg(number);
    return shown;
}

QString PlanText(const std::string& text) { return PlanText(QString::fromStdString(text)); }

// The month is put in after the lookup, so a single entry covers all months.
QString MonthName(int month) {
    return QCoreApplication::translate("PlanText", "%1-й месяц").arg(month);
}

// Returns the patterns as they are listed, markers included and untranslated, not the result of
// PlanText. A text that is missing from the list is missing here as well.
std::vector<QString> KnownPlanTexts() {
    std::vector<QString> texts;
    texts.reserve(std::size(kTexts));
    for (const char* text : kTexts) texts.push_back(QString::fromUtf8(text));
    return texts;
}

}  // namespace miretan
