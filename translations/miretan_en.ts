<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Над программой работали - </source>
        <translation>Made by - </translation>
    </message>
    <message>
        <source>Команда Miretan</source>
        <translation>the Miretan team</translation>
    </message>
    <message>
        <source>По вопросам сотрудничества с </source>
        <translation>To work together with </translation>
    </message>
    <message>
        <source>компанией </source>
        <translation>the company, </translation>
    </message>
    <message>
        <source>обращайтесь по эл.почте </source>
        <translation>write to </translation>
    </message>
    <message>
        <source>Успешного бизнеса!</source>
        <translation>Good business!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Скачать Маркетинг-план</source>
        <translation>Download the marketing plan</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>CalcPage</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>МП</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Режим роста New</source>
        <translation>The “New” growth mode</translation>
    </message>
    <message>
        <source>Глубина структуры, от 3 до 12 линий</source>
        <translation>The depth of the structure, 3 to 12 lines</translation>
    </message>
    <message>
        <source>Сколько месяцев рассчитать</source>
        <translation>How many months to calculate</translation>
    </message>
    <message>
        <source>Процент мотивации, с десятичной запятой</source>
        <translation>The motivation percent, with a decimal comma</translation>
    </message>
    <message>
        <source>Рассчитать план с этими данными</source>
        <translation>Calculate the plan with these inputs</translation>
    </message>
    <message>
        <source>Сохранить таблицу плана в книгу Excel</source>
        <translation>Save the plan table to an Excel workbook</translation>
    </message>
    <message>
        <source>Сохранить отчёт о плане в PDF</source>
        <translation>Save the plan report as PDF</translation>
    </message>
    <message>
        <source>Официальный сайт</source>
        <translation>Official site</translation>
    </message>
    <message>
        <source>Магазин</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>Таблица плана</source>
        <translation>Plan table</translation>
    </message>
    <message>
        <source>&amp;Расчитать МП</source>
        <translation>&amp;Calculate plan</translation>
    </message>
    <message>
        <source>&amp;Глубина (лв.)</source>
        <translation>&amp;Depth (lines)</translation>
    </message>
    <message>
        <source>&amp;Кол-во месяцев</source>
        <translation>&amp;Months</translation>
    </message>
    <message>
        <source>Мо&amp;тивация</source>
        <translation>Mo&amp;tivation</translation>
    </message>
    <message>
        <source>&amp;Экспорт</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>&amp;Отчёт PDF…</source>
        <translation>PDF &amp;report…</translation>
    </message>
</context>
<context>
    <name>ChartPage</name>
    <message>
        <source>Рисунки PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Рисунки SVG (*.svg)</source>
        <translation>SVG images (*.svg)</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Убрать с графика доход плана B</source>
        <translation>Remove plan B&apos;s income from the chart</translation>
    </message>
    <message>
        <source>Нажмите «Расчитать МП», чтобы построить график.</source>
        <translation>Press “Calculate plan” to draw the chart.</translation>
    </message>
    <message>
        <source>Итоги</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>&amp;Сохранить график…</source>
        <translation>Save &amp;chart…</translation>
    </message>
    <message>
        <source>&amp;Убрать сравнение</source>
        <translation>&amp;Remove comparison</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Закреплённый план</source>
        <translation>Pinned plan</translation>
    </message>
    <message>
        <source>Расчет плана %1 остановлен: %2</source>
        <translation>The calculation of plan %1 stopped: %2</translation>
    </message>
    <message>
        <source>Сравнение планов</source>
        <translation>Compare plans</translation>
    </message>
    <message>
        <source>План, закреплённый кнопкой «Закрепить»</source>
        <translation>The plan kept with “Pin”</translation>
    </message>
    <message>
        <source>A: %1. Выберите план B.</source>
        <translation>A: %1. Choose plan B.</translation>
    </message>
    <message>
        <source>План из &amp;файла…</source>
        <translation>Plan from a &amp;file…</translation>
    </message>
    <message>
        <source>&amp;Закреплённый план</source>
        <translation>&amp;Pinned plan</translation>
    </message>
</context>
<context>
    <name>DataSheet</name>
    <message>
        <source>Доходы и расходы по месяцам</source>
        <translation>Income and expenses by month</translation>
    </message>
    <message>
        <source>Данные</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Месяц</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>ExplanationPages</name>
    <message>
        <source>Как посчитано</source>
        <translation>How it was calculated</translation>
    </message>
    <message>
        <source>Как посчитано (продолжение)</source>
        <translation>How it was calculated (continued)</translation>
    </message>
</context>
<context>
    <name>Explanations</name>
    <message>
        <source>делитель процентов</source>
        <translation>percent divisor</translation>
    </message>
    <message>
        <source>начальная сумма</source>
        <translation>starting sum</translation>
    </message>
    <message>
        <source>во %1-м месяце</source>
        <translation>in month %1</translation>
    </message>
    <message>
        <source>в %1-м месяце</source>
        <translation>in month %1</translation>
    </message>
    <message>
        <source>%1 структура %2-й линии %3</source>
        <comment>one</comment>
        <translation>%1 structure of line %2 %3</translation>
    </message>
    <message>
        <source>%1 структура %2-й линии %3</source>
        <comment>21, 31…</comment>
        <translation>%1 structures of line %2 %3</translation>
    </message>
    <message>
        <source>%1 структуры %2-й линии %3</source>
        <translation>%1 structures of line %2 %3</translation>
    </message>
    <message>
        <source>%1 структур %2-й линии %3</source>
        <translation>%1 structures of line %2 %3</translation>
    </message>
    <message>
        <source>дополнительные бонусы</source>
        <translation>extra bonuses</translation>
    </message>
    <message>
        <source>%1-й месяц</source>
        <translation>month %1</translation>
    </message>
    <message>
        <source>мотивация, % (поле ввода)</source>
        <translation>motivation, % (input field)</translation>
    </message>
    <message>
        <source>число месяцев (поле ввода)</source>
        <translation>number of months (input field)</translation>
    </message>
    <message>
        <source>глубина структуры (поле ввода)</source>
        <translation>structure depth (input field)</translation>
    </message>
    <message>
        <source>режим «New» (поле ввода)</source>
        <translation>the “New” mode (input field)</translation>
    </message>
    <message>
        <source>«%1» (базовые значения)</source>
        <translation>“%1” (base values)</translation>
    </message>
    <message>
        <source>«%1» для ступени «%2» (объёмная скидка, строка %3)</source>
        <translation>“%1” for the level “%2” (volume discount, row %3)</translation>
    </message>
    <message>
        <source>«%1» для скидки «%2» (премии, строка %3)</source>
        <translation>“%1” for the discount “%2” (premiums, row %3)</translation>
    </message>
    <message>
        <source>процент бонуса лидера: %1-я бонусная линия, %2 21%-групп в 1-й линии (бонус лидера)</source>
        <translation>leader bonus percent: bonus line %1, %2 groups at 21% in line 1 (leader bonus)</translation>
    </message>
    <message>
        <source>%1, столбец %2, строка %3</source>
        <translation>%1, column %2, row %3</translation>
    </message>
    <message>
        <source>Личные регистрации месяца — «Колличество регистраций (ежемесячно)» из базовых значений, перенесённое как есть.</source>
        <translation>Personal registrations of the month: “Registrations (a month)” from the base values, copied as it is.</translation>
    </message>
    <message>
        <source>Регистрации БП — сумма роста всех линий структуры за месяц, без ограничения глубиной.</source>
        <translation>Partners&apos; registrations: the month&apos;s growth of all lines of the structure, not limited by the depth.</translation>
    </message>
    <message>
        <source>Колличество структур линии: в 1-й линии — прошлый месяц плюс регистрации месяца; в каждой следующей — структуры линии выше в прошлом месяце × регистрации (в режиме «New» плюс структуры самой линии в прошлом месяце, кроме месяца, номер которого равен номеру линии).</source>
        <translation>Structures in a line: in line 1, last month&apos;s plus the month&apos;s registrations; in each further line, the structures of the line above last month × registrations (in the “New” mode plus the line&apos;s own structures last month, except in the month whose number equals the line&apos;s).</translation>
    </message>
    <message>
        <source>Численность структуры — сумма структур всех линий до глубины.</source>
        <translation>Structure size: the structures of all lines down to the depth.</translation>
    </message>
    <message>
        <source>Групповой оборот — структуры каждой линии в месяце её появления (рост по диагонали), × сумма старта; в 1-м месяце — численность структуры × сумма старта.</source>
        <translation>Group turnover: the structures of each line in the month it appeared (the diagonal growth) × the start sum; in month 1, the structure size × the start sum.</translation>
    </message>
    <message>
        <source>Личный оборот БП — ежемесячный личный оборот лидера плюс тот же оборот каждого партнёра прошлого месяца.</source>
        <translation>Partners&apos; own turnover: the leader&apos;s monthly personal turnover plus the same turnover of each partner of last month.</translation>
    </message>
    <message>
        <source>Лично-групповой оборот — личный оборот (в 1-м месяце ежемесячный личный оборот, потом личный оборот БП) плюс групповой оборот.</source>
        <translation>Personal group turnover: the personal turnover (in month 1 the monthly personal turnover, later the partners&apos; own turnover) plus the group turnover.</translation>
    </message>
    <message>
        <source>Мотивация — регистрации × сумма старта × процент мотивации ÷ 100.</source>
        <translation>Motivation: registrations × the start sum × the motivation percent ÷ 100.</translation>
    </message>
    <message>
        <source>ОС — процент ступени скидки месяца от лично-группового оборота 1-го месяца плюс, за каждый прошлый месяц, регистрации × оборот того месяца × разница процентов этого и того месяца; всё ÷ 100.</source>
        <translation>Volume discount: the percent of the month&apos;s discount level of month 1&apos;s personal group turnover plus, for each past month, registrations × that month&apos;s turnover × the difference between this month&apos;s and that month&apos;s percents; all ÷ 100.</translation>
    </message>
    <message>
        <source>Стартовая премия — структуры 1-й линии прошлого месяца × процент стартовой премии для процента скидки месяца × ежемесячный личный оборот ÷ 100; платится при скидке от 6 %, пока оборот не больше трёх месяцев от 12 000.</source>
        <translation>Start premium: last month&apos;s structures of line 1 × the start premium percent for the month&apos;s discount percent × the monthly personal turnover ÷ 100; paid at a discount of 6 % or more, until the turnover has been 12 000 or more for more than three months.</translation>
    </message>
    <message>
        <source>Групповая премия — структуры 2-й линии прошлого месяца × процент групповой премии для процента скидки месяца × ежемесячный личный оборот ÷ 100; платится при скидке от 6 %, пока оборот не больше трёх месяцев от 12 000.</source>
        <translation>Group premium: last month&apos;s structures of line 2 × the group premium percent for the month&apos;s discount percent × the monthly personal turnover ÷ 100; paid at a discount of 6 % or more, until the turnover has been 12 000 or more for more than three months.</translation>
    </message>
    <message>
        <source>Премия за глубину — структуры 3-й линии прошлого месяца × процент премии за глубину для процента скидки месяца × ежемесячный личный оборот ÷ 100; платится при скидке от 6 %, пока оборот не больше трёх месяцев от 12 000.</source>
        <translation>Depth premium: last month&apos;s structures of line 3 × the depth premium percent for the month&apos;s discount percent × the monthly personal turnover ÷ 100; paid at a discount of 6 % or more, until the turnover has been 12 000 or more for more than three months.</translation>
    </message>
    <message>
        <source>Бонусы МИРЕТАН — за каждый месяц с 21%-группами: группы самой глубокой бонусной линии того месяца × оборот квалификационного месяца (первого с лично-групповым оборотом от 6 000, округлённый до целого) × процент из таблицы бонуса лидера (по числу групп 1-й линии, не более 20, и по бонусной линии под самой глубокой) ÷ 100.</source>
        <translation>Miretan bonuses: for each month with groups at 21%, the groups of that month&apos;s deepest bonus line × the turnover of the qualifying month (the first with a personal group turnover of 6 000 or more, rounded to a whole number) × the percent from the leader bonus table (by the number of groups in line 1, at most 20, and by the bonus line below the deepest) ÷ 100.</translation>
    </message>
    <message>
        <source>Бонусная линия — 21%-группы линии: рост линии в месяце, номер которого равен числу групп 1-й линии; группа 1-й линии прибавляется, когда оборот месяца не меньше порога (регистрации, потом регистрации БП, × оборот квалификационного месяца).</source>
        <translation>Bonus line: the line&apos;s groups at 21%, the line&apos;s growth in the month whose number equals the number of groups in line 1; a group of line 1 is added when the month&apos;s turnover reaches the threshold (registrations, later partners&apos; registrations, × the qualifying month&apos;s turnover).</translation>
    </message>
    <message>
        <source>Всего 21%-ников — сумма 21%-групп бонусных линий месяца.</source>
        <translation>Partners at 21%, total: the groups at 21% of the month&apos;s bonus lines.</translation>
    </message>
    <message>
        <source>Расходы — ежемесячный личный оборот со знаком минус.</source>
        <translation>Expenses: the monthly personal turnover with a minus sign.</translation>
    </message>
    <message>
        <source>Общий доход лидера — сумма денежных строк месяца (мотивация, ОС, три премии, бонусы) плюс расходы.</source>
        <translation>Leader&apos;s total income: the month&apos;s money rows (motivation, volume discount, the three premiums, bonuses) plus the expenses.</translation>
    </message>
    <message>
        <source>в 1-м месяце этого ещё нет: нет партнёров прошлого месяца, премий и бонусов, структуры есть только в 1-й линии</source>
        <translation>month 1 has none of this yet: no partners of last month, no premiums or bonuses, structures in line 1 only</translation>
    </message>
    <message>
        <source>в прошлом месяце в линии выше не было структуры</source>
        <translation>the line above had no structure last month</translation>
    </message>
    <message>
        <source>процент скидки месяца ниже 6 %</source>
        <translation>the month&apos;s discount percent is below 6 %</translation>
    </message>
    <message>
        <source>лично-групповой оборот уже больше трёх месяцев не меньше 12 000</source>
        <translation>the personal group turnover has been 12 000 or more for more than three months</translation>
    </message>
    <message>
        <source>процент премии для процента скидки месяца равен 0</source>
        <translation>the premium percent for the month&apos;s discount percent is 0</translation>
    </message>
    <message>
        <source>в прошлом месяце в линии премии не было структуры</source>
        <translation>the premium&apos;s line had no structure last month</translation>
    </message>
    <message>
        <source>ещё нет квалификационного месяца (лично-групповой оборот от 6 000)</source>
        <translation>no qualifying month yet (a personal group turnover of 6 000 or more)</translation>
    </message>
    <message>
        <source>это квалификационный месяц: бонусы начисляются с месяца после него</source>
        <translation>this is the qualifying month: bonuses are paid from the month after it</translation>
    </message>
    <message>
        <source>в этой бонусной линии нет 21%-групп</source>
        <translation>this bonus line has no groups at 21%</translation>
    </message>
    <message>
        <source>бонусная линия глубже номера месяца</source>
        <translation>the bonus line is deeper than the month&apos;s number</translation>
    </message>
    <message>
        <source>%1: пусто — %2</source>
        <translation>%1: empty — %2</translation>
    </message>
    <message>
        <source>%1 = %2 (перенесено из: %3)</source>
        <translation>%1 = %2 (copied from: %3)</translation>
    </message>
    <message>
        <source>Записано с двумя знаками после запятой.</source>
        <translation>Written with two decimal places.</translation>
    </message>
    <message>
        <source>Записано целым числом.</source>
        <translation>Written as a whole number.</translation>
    </message>
    <message>
        <source>Текст перенесён без изменений.</source>
        <translation>The text is copied unchanged.</translation>
    </message>
    <message>
        <source>лично-групповой оборот квалификационного месяца, округлённый до целого</source>
        <translation>the qualifying month&apos;s personal group turnover, rounded to a whole number</translation>
    </message>
    <message>
        <source>без 21%-групп в 1-й бонусной линии</source>
        <translation>no groups at 21% in bonus line 1</translation>
    </message>
    <message>
        <source>процент скидки вне всех ступеней</source>
        <translation>discount percent outside every level</translation>
    </message>
    <message>
        <source>премия вне всех ступеней</source>
        <translation>premium outside every level</translation>
    </message>
    <message>
        <source>рост %1-й линии в %2-м месяце</source>
        <translation>growth of line %1 in month %2</translation>
    </message>
    <message>
        <source>минус один</source>
        <translation>minus one</translation>
    </message>
    <message>
        <source>%1, %2-й месяц</source>
        <translation>%1, month %2</translation>
    </message>
</context>
<context>
    <name>FileCauses</name>
    <message>
        <source>ошибка записи книги: %1</source>
        <translation>the workbook could not be written: %1</translation>
    </message>
    <message>
        <source>не хватает памяти для книги</source>
        <translation>not enough memory for the workbook</translation>
    </message>
    <message>
        <source>в этой папке нельзя создавать файлы</source>
        <translation>files cannot be created in this folder</translation>
    </message>
    <message>
        <source>не удалось подобрать имя временного файла</source>
        <translation>no free name for a temporary file</translation>
    </message>
    <message>
        <source>записанная книга неполна (%1), возможно, на диске не хватило места</source>
        <translation>the written workbook is incomplete (%1), perhaps the disk is full</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>записанный файл при проверке читается иначе</source>
        <translation>the written file reads back differently</translation>
    </message>
    <message>
        <source>имя файла не задано</source>
        <translation>no file name given</translation>
    </message>
    <message>
        <source>папка не существует</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>нет прав на запись в папку</source>
        <translation>no permission to write in the folder</translation>
    </message>
    <message>
        <source>на месте файла находится не обычный файл</source>
        <translation>something other than a regular file is in the file&apos;s place</translation>
    </message>
    <message>
        <source>файл защищён от записи</source>
        <translation>the file is write-protected</translation>
    </message>
    <message>
        <source>файл больше %1</source>
        <translation>the file is larger than %1</translation>
    </message>
    <message>
        <source>записанный файл при проверке отличается, возможно, на диске не хватило места</source>
        <translation>the written file differs when checked, perhaps the disk is full</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <source>файл или папка не существует</source>
        <translation>the file or folder does not exist</translation>
    </message>
    <message>
        <source>часть пути к папке — файл, а не папка</source>
        <translation>part of the folder&apos;s path is a file, not a folder</translation>
    </message>
    <message>
        <source>нет прав доступа</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>папка доступна только для чтения</source>
        <translation>the folder is read-only</translation>
    </message>
    <message>
        <source>на диске не хватает места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>на месте файла находится папка</source>
        <translation>a folder is in the file&apos;s place</translation>
    </message>
    <message>
        <source>символические ссылки пути образуют петлю</source>
        <translation>the path&apos;s symbolic links form a loop</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода на диске</source>
        <translation>a disk input/output error</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>файл занят</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <source>файл и его папка на разных дисках</source>
        <translation>the file and its folder are on different disks</translation>
    </message>
    <message>
        <source>система не принимает это имя файла</source>
        <translation>the system does not accept this file name</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода (код %1)</source>
        <translation>input/output error (code %1)</translation>
    </message>
    <message>
        <source>файл открыт в другой программе, например в табличном редакторе</source>
        <translation>the file is open in another program, such as a spreadsheet</translation>
    </message>
    <message>
        <source>%1 МиБ</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 КиБ</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 байт</source>
        <translation>%1 bytes</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>План на следующий год, вариант 2.mpplan</source>
        <translation>Next year&apos;s plan, version 2.mpplan</translation>
    </message>
    <message>
        <source>Электронная таблица Microsoft Excel</source>
        <translation>Microsoft Excel Worksheet</translation>
    </message>
    <message>
        <source>Диск</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Папка</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>План МП Miretan</source>
        <translation>Miretan plan</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Файл %1</source>
        <translation>%1 File</translation>
    </message>
    <message>
        <source>Ярлык</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Неизвестно</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Файл &quot;%1&quot; не сохранён: %2</source>
        <translation>The file &quot;%1&quot; was not saved: %2</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>out of memory</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Файл &quot;%1&quot; не сохранён: %2</source>
        <translation>The file &quot;%1&quot; was not saved: %2</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не открыт: %2</source>
        <translation>The file &quot;%1&quot; was not opened: %2</translation>
    </message>
</context>
<context>
    <name>GoalSeekDialog</name>
    <message>
        <source>Подбор</source>
        <translation>Goal seek</translation>
    </message>
    <message>
        <source>«Общий доход лидера» в месяце</source>
        <translation>“Leader&apos;s total income” in month</translation>
    </message>
    <message>
        <source>Окупаемость не позже месяца</source>
        <translation>Break-even by month</translation>
    </message>
    <message>
        <source>от</source>
        <translation>from</translation>
    </message>
    <message>
        <source>Сумма цели &quot;%1&quot; не является числом</source>
        <translation>The goal amount &quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>Диапазон от &quot;%1&quot; до &quot;%2&quot; не подходит</source>
        <translation>The range from &quot;%1&quot; to &quot;%2&quot; does not fit</translation>
    </message>
    <message>
        <source>Цель не достигается в диапазоне.</source>
        <translation>The goal is not reached in the range.</translation>
    </message>
    <message>
        <source> (наименьшее найденное значение)</source>
        <translation> (the least value found)</translation>
    </message>
    <message>
        <source>В диапазоне от &quot;%1&quot; до &quot;%2&quot; больше %3 целых значений: подбор перебирает их по одному</source>
        <translation>The range from &quot;%1&quot; to &quot;%2&quot; holds more than %3 whole values: the search runs them one by one</translation>
    </message>
    <message>
        <source>не &amp;меньше</source>
        <translation>at &amp;least</translation>
    </message>
    <message>
        <source>Подо&amp;брать</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Применить</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>д&amp;о</source>
        <translation>&amp;to</translation>
    </message>
    <message>
        <source>&amp;Цель:</source>
        <translation>&amp;Goal:</translation>
    </message>
    <message>
        <source>Подбира&amp;ется:</source>
        <translation>&amp;Varied:</translation>
    </message>
    <message>
        <source>&amp;Диапазон:</source>
        <translation>&amp;Range:</translation>
    </message>
</context>
<context>
    <name>HistoryButtons</name>
    <message>
        <source>О&amp;тменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>По&amp;вторить</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Настройки по &amp;умолчанию</source>
        <translation>De&amp;fault settings</translation>
    </message>
    <message>
        <source>Не&amp;давние планы</source>
        <translation>Recen&amp;t plans</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Файлы Excel (*.xlsx)</source>
        <translation>Excel files (*.xlsx)</translation>
    </message>
    <message>
        <source>МП</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>МП успешно экспортирован!</source>
        <translation>The plan was exported.</translation>
    </message>
    <message>
        <source>Документы PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Планы МП (*.mpplan)</source>
        <translation>Marketing plans (*.mpplan)</translation>
    </message>
    <message>
        <source>План</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Сохранить изменения?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>Расчет &amp;МП</source>
        <translation>&amp;Plan</translation>
    </message>
    <message>
        <source>&amp;Настройки расчета МП</source>
        <translation>Plan &amp;settings</translation>
    </message>
    <message>
        <source>Гра&amp;фик</source>
        <translation>Ch&amp;art</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Не сохранять</source>
        <translation>Do&amp;n’t save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PlanChart</name>
    <message>
        <source>Нарастающий доход</source>
        <translation>Cumulative income</translation>
    </message>
    <message>
        <source>Окупаемость</source>
        <translation>Break-even</translation>
    </message>
    <message>
        <source>Месяц</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>график сохраняется только как PNG или SVG</source>
        <translation>a chart is saved only as PNG or SVG</translation>
    </message>
    <message>
        <source>не удалось закодировать PNG</source>
        <translation>the PNG could not be encoded</translation>
    </message>
    <message>
        <source>записанный файл неполон</source>
        <translation>the written file is incomplete</translation>
    </message>
</context>
<context>
    <name>PlanFiles</name>
    <message>
        <source>Файл &quot;%1&quot; не является планом: %2</source>
        <translation>The file &quot;%1&quot; is not a plan: %2</translation>
    </message>
    <message>
        <source>это не JSON (ошибка у байта %1)</source>
        <translation>this is not JSON (error at byte %1)</translation>
    </message>
    <message>
        <source>файл больше 1 МиБ</source>
        <translation>the file is larger than 1 MiB</translation>
    </message>
    <message>
        <source>в файле есть число больше примерно 1,8E308 по модулю, такое не читается</source>
        <translation>the file holds a number beyond about ±1.8E308, which cannot be read</translation>
    </message>
    <message>
        <source>после плана есть посторонние данные (с байта %1)</source>
        <translation>there is other data after the plan (from byte %1)</translation>
    </message>
    <message>
        <source>содержимое не читается как JSON</source>
        <translation>the content cannot be read as JSON</translation>
    </message>
    <message>
        <source>содержимое должно быть объектом JSON</source>
        <translation>the content must be a JSON object</translation>
    </message>
    <message>
        <source>&quot;%1&quot; должно быть объектом JSON</source>
        <translation>&quot;%1&quot; must be a JSON object</translation>
    </message>
    <message>
        <source>нет поля &quot;%1&quot;</source>
        <translation>the field &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>формат &quot;%1&quot;, а не &quot;miretan-plan&quot;</source>
        <translation>the format is &quot;%1&quot;, not &quot;miretan-plan&quot;</translation>
    </message>
    <message>
        <source>поле &quot;format&quot; должно быть текстом &quot;miretan-plan&quot;</source>
        <translation>the field &quot;format&quot; must be the text &quot;miretan-plan&quot;</translation>
    </message>
    <message>
        <source>версия формата %1 неизвестна этой программе (она читает версию 1)</source>
        <translation>this program does not know format version %1 (it reads version 1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; должно быть целым числом</source>
        <translation>&quot;%1&quot; must be a whole number</translation>
    </message>
    <message>
        <source>&quot;%1&quot; должно быть от %2 до %3</source>
        <translation>&quot;%1&quot; must be from %2 to %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; должно быть текстом</source>
        <translation>&quot;%1&quot; must be text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; должно быть true или false</source>
        <translation>&quot;%1&quot; must be true or false</translation>
    </message>
    <message>
        <source>таблица &quot;%1&quot; должна быть списком из %2 строк по %3 ячеек</source>
        <translation>the table &quot;%1&quot; must be a list of %2 rows of %3 cells</translation>
    </message>
    <message>
        <source>текст ячейки или поля не в кодировке UTF-8</source>
        <translation>a cell&apos;s or field&apos;s text is not in UTF-8</translation>
    </message>
</context>
<context>
    <name>PlanReport</name>
    <message>
        <source>Расчёт маркетинг-плана</source>
        <translation>Marketing plan calculation</translation>
    </message>
    <message>
        <source>Дата: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Глубина структуры, линий: %1</source>
        <translation>Structure depth, lines: %1</translation>
    </message>
    <message>
        <source>Месяцев расчёта: %1</source>
        <translation>Months calculated: %1</translation>
    </message>
    <message>
        <source>Мотивация, %: </source>
        <translation>Motivation, %: </translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Итоги</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Таблица плана</source>
        <translation>Plan table</translation>
    </message>
    <message>
        <source>Таблица плана (продолжение)</source>
        <translation>Plan table (continued)</translation>
    </message>
    <message>
        <source>записанный файл неполон, возможно, на диске не хватило места</source>
        <translation>the written file is incomplete; the disk may be full</translation>
    </message>
    <message>
        <source>отчёт не построен</source>
        <translation>the report could not be built</translation>
    </message>
    <message>
        <source>Общий доход за %1 мес.</source>
        <translation>Total income over %1 months</translation>
    </message>
    <message>
        <source>Доход последнего месяца</source>
        <translation>Last month&apos;s income</translation>
    </message>
    <message>
        <source>Эффективная ставка, %</source>
        <translation>Effective rate, %</translation>
    </message>
    <message>
        <source>Расчет остановлен в %1-м месяце: </source>
        <translation>The calculation stopped in month %1: </translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source>Месяц</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Личные регистрации</source>
        <translation>Personal registrations</translation>
    </message>
    <message>
        <source>Регистрации БП</source>
        <translation>Partners&apos; registrations</translation>
    </message>
    <message>
        <source>Численность структуры (%1-%2)</source>
        <translation>Structure size (lines %1-%2)</translation>
    </message>
    <message>
        <source>Колличество структур (%1 л.)</source>
        <translation>Structures in line %1</translation>
    </message>
    <message>
        <source>Групповой оборот</source>
        <translation>Group turnover</translation>
    </message>
    <message>
        <source>Личный оборот БП</source>
        <translation>Partners&apos; own turnover</translation>
    </message>
    <message>
        <source>Лично-групповой оборот</source>
        <translation>Personal group turnover</translation>
    </message>
    <message>
        <source>Мотивация</source>
        <translation>Motivation</translation>
    </message>
    <message>
        <source>ОС</source>
        <translation>Volume discount</translation>
    </message>
    <message>
        <source>Стартовая премия</source>
        <translation>Start premium</translation>
    </message>
    <message>
        <source>Групповая премия</source>
        <translation>Group premium</translation>
    </message>
    <message>
        <source>Премия за глубину</source>
        <translation>Depth premium</translation>
    </message>
    <message>
        <source>Бонусы МИРЕТАН</source>
        <translation>Miretan bonuses</translation>
    </message>
    <message>
        <source>%1 бонусная линия</source>
        <translation>Bonus line %1</translation>
    </message>
    <message>
        <source>Всего %1%-ников</source>
        <translation>Partners at %1%, total</translation>
    </message>
    <message>
        <source>Расходы</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Общий доход лидера</source>
        <translation>Leader&apos;s total income</translation>
    </message>
    <message>
        <source>Колличество регистраций (ежемесячно)</source>
        <translation>Registrations (a month)</translation>
    </message>
    <message>
        <source>Сумма  старта</source>
        <translation>Start sum</translation>
    </message>
    <message>
        <source>Ежемесячный личный оборот</source>
        <translation>Monthly personal turnover</translation>
    </message>
    <message>
        <source>Ур</source>
        <translation>Lv</translation>
    </message>
    <message>
        <source>Лично-групповой оборот нетто за календарный месяц</source>
        <translation>Net personal group turnover in a calendar month</translation>
    </message>
    <message>
        <source>OC, %</source>
        <translation>VD, %</translation>
    </message>
    <message>
        <source>Квалификация</source>
        <translation>Qualification</translation>
    </message>
    <message>
        <source>Консультант %1</source>
        <translation>Consultant %1</translation>
    </message>
    <message>
        <source>Партнер %1</source>
        <translation>Partner %1</translation>
    </message>
    <message>
        <source>Обемная скидка, %</source>
        <translation>Volume discount, %</translation>
    </message>
    <message>
        <source>Стартовая премия в % %1 линия</source>
        <translation>Start premium, %, line %1</translation>
    </message>
    <message>
        <source>Групповая премия в % %1 линия</source>
        <translation>Group premium, %, line %1</translation>
    </message>
    <message>
        <source>Премия за глубину структуры в % %1 линия</source>
        <translation>Depth premium, %, line %1</translation>
    </message>
    <message>
        <source>Вид оплаты</source>
        <translation>Paid in</translation>
    </message>
    <message>
        <source>Продукция</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Денежный</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>Бонусная линия</source>
        <translation>Bonus line</translation>
    </message>
    <message>
        <source>Бонус МИРЕТАН</source>
        <translation>Miretan bonus</translation>
    </message>
    <message>
        <source>Менеджерский Бонус</source>
        <translation>Manager bonus</translation>
    </message>
    <message>
        <source>Бонус Развития</source>
        <translation>Development bonus</translation>
    </message>
    <message>
        <source>V.I.P. Бонус</source>
        <translation>V.I.P. bonus</translation>
    </message>
    <message>
        <source>%1,%2 или %3</source>
        <translation>%1,%2 or %3</translation>
    </message>
    <message>
        <source>Окупаемость: %1-й месяц</source>
        <translation>Break-even: month %1</translation>
    </message>
    <message>
        <source>Окупаемость: не достигнута за %1 мес.</source>
        <translation>Break-even: not reached in %1 months</translation>
    </message>
    <message>
        <source>%1-й месяц</source>
        <translation>month %1</translation>
    </message>
    <message>
        <source>Показатель</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>План</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Итого</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Scroll Left</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Scroll Right</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>&amp;Приложение «Как посчитано»</source>
        <translation>&amp;Appendix “How it was calculated”</translation>
    </message>
</context>
<context>
    <name>ScenarioButtons</name>
    <message>
        <source>Открыть файл плана (Ctrl+O)</source>
        <translation>Open a plan file (Ctrl+O)</translation>
    </message>
    <message>
        <source>Сохранить план в его файл (Ctrl+S)</source>
        <translation>Save the plan to its file (Ctrl+S)</translation>
    </message>
    <message>
        <source>Сохранить план в другой файл (Ctrl+Shift+S)</source>
        <translation>Save the plan to another file (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>Запомнить план для сравнения</source>
        <translation>Keep the plan for a comparison</translation>
    </message>
    <message>
        <source>Сравнить план с закреплённым или с файлом</source>
        <translation>Compare the plan with the pinned one or a file</translation>
    </message>
    <message>
        <source>Подобрать значение для цели</source>
        <translation>Find the value that reaches a goal</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>Sa&amp;ve</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>Sav&amp;e as…</translation>
    </message>
    <message>
        <source>&amp;Закрепить</source>
        <translation>Pi&amp;n</translation>
    </message>
    <message>
        <source>Ср&amp;авнить…</source>
        <translation>&amp;Compare…</translation>
    </message>
    <message>
        <source>Подбо&amp;р…</source>
        <translation>&amp;Goal seek…</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Значения для расчета МП</source>
        <translation>Values of the plan</translation>
    </message>
    <message>
        <source>Объёмная скидка</source>
        <translation>Volume discount</translation>
    </message>
    <message>
        <source>Расчет премий</source>
        <translation>Premiums</translation>
    </message>
    <message>
        <source>Общий бонус Миретан</source>
        <translation>Miretan leader bonus</translation>
    </message>
    <message>
        <source>Бонусы Миретан</source>
        <translation>Miretan bonuses</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>Вернуться к расчету с этими настройками</source>
        <translation>Back to the calculation with these settings</translation>
    </message>
    <message>
        <source>&amp;Применить</source>
        <translation>Appl&amp;y</translation>
    </message>
    <message>
        <source>Количество &amp;групп 21% в 1-ой линии структуре</source>
        <translation>Groups at the 21% &amp;discount in the first line of the structure</translation>
    </message>
</context>
<context>
    <name>WorkbookFile</name>
    <message>
        <source>Файл «%1» не сохранён: модуль записи книг %2 не найден рядом с программой. Установите программу заново.</source>
        <translation>The file “%1” was not saved: the workbook writer module %2 was not found beside the program. Please install the program again.</translation>
    </message>
    <message>
        <source>Файл «%1» не сохранён: модуль записи книг %2 не загружается (%3).</source>
        <translation>The file “%1” was not saved: the workbook writer module %2 could not be loaded (%3).</translation>
    </message>
</context>
<context>
    <name>WorkbookProblems</name>
    <message>
        <source>файл обрезан</source>
        <translation>the file is cut off</translation>
    </message>
    <message>
        <source>нет конца архива</source>
        <translation>the archive has no end</translation>
    </message>
    <message>
        <source>оглавление архива повреждено</source>
        <translation>the archive&apos;s directory is damaged</translation>
    </message>
    <message>
        <source>часть %1 зашифрована</source>
        <translation>the part %1 is encrypted</translation>
    </message>
    <message>
        <source>часть %1 пуста</source>
        <translation>the part %1 is empty</translation>
    </message>
    <message>
        <source>часть %1 не найдена в архиве</source>
        <translation>the part %1 is not in the archive</translation>
    </message>
    <message>
        <source>часть %1 обрезана</source>
        <translation>the part %1 is cut off</translation>
    </message>
    <message>
        <source>часть %1 повреждена</source>
        <translation>the part %1 is damaged</translation>
    </message>
    <message>
        <source>часть %1 записана неизвестным способом</source>
        <translation>the part %1 is stored in an unknown way</translation>
    </message>
    <message>
        <source>нет части %1</source>
        <translation>the part %1 is missing</translation>
    </message>
</context>
<context>
    <name>miretan::AboutWindow</name>
    <message>
        <source>Свободная программа: GNU General Public License версии 3 или любой более поздней</source>
        <translation>Free software: GNU General Public License version 3 or any later version</translation>
    </message>
</context>
<context>
    <name>miretan::CompareDialog</name>
    <message>
        <source>План</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Окупаемость, месяц</source>
        <translation>Break-even, month</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>miretan::ExplanationPanel</name>
    <message>
        <source>Как посчитано?</source>
        <translation>How was it calculated?</translation>
    </message>
    <message>
        <source>&amp;Скрыть</source>
        <translation>&amp;Hide</translation>
    </message>
</context>
<context>
    <name>miretan::FileListInLocale</name>
    <message>
        <source>%1 КБ</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 МБ</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 ГБ</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 ТБ</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 байт</source>
        <translation>%1 bytes</translation>
    </message>
</context>
<context>
    <name>miretan::MainWindow</name>
    <message>
        <source>Текущий план</source>
        <translation>Current plan</translation>
    </message>
    <message>
        <source>%1 (изменён)</source>
        <translation>%1 (changed)</translation>
    </message>
    <message>
        <source>План закреплён в %1</source>
        <translation>Plan pinned at %1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Отчёт сохранён: %1</source>
        <translation>Report saved: %1</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Отменить: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Повторить: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>настройки по умолчанию</source>
        <translation>default settings</translation>
    </message>
    <message>
        <source>Нет недавних планов</source>
        <translation>No recent plans</translation>
    </message>
    <message>
        <source>Файла «%1» больше нет. Он убран из недавних планов.</source>
        <translation>The file “%1” is gone. It was removed from the recent plans.</translation>
    </message>
    <message>
        <source>Несохранённые изменения не восстановлены: %1.</source>
        <translation>The unsaved changes were not recovered: %1.</translation>
    </message>
    <message>
        <source>восстановление</source>
        <translation>recovery</translation>
    </message>
    <message>
        <source>Восстановить несохранённые изменения?</source>
        <translation>Recover the unsaved changes?</translation>
    </message>
    <message>
        <source>время неизвестно</source>
        <translation>time unknown</translation>
    </message>
    <message>
        <source>новый, ещё не сохранённый</source>
        <translation>new, not saved yet</translation>
    </message>
    <message>
        <source>строка %1, столбец %2</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>столбец %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>%1 %2, столбец %3</source>
        <translation>%1 %2, column %3</translation>
    </message>
    <message>
        <source>%1, строка %2</source>
        <translation>%1, row %2</translation>
    </message>
    <message>
        <source>глубина</source>
        <translation>depth</translation>
    </message>
    <message>
        <source>количество месяцев</source>
        <translation>number of months</translation>
    </message>
    <message>
        <source>мотивация</source>
        <translation>motivation</translation>
    </message>
    <message>
        <source>режим «New»</source>
        <translation>the “New” mode</translation>
    </message>
    <message>
        <source>ячейка «%1»</source>
        <translation>cell “%1”</translation>
    </message>
    <message>
        <source>открытие «%1»</source>
        <translation>opening “%1”</translation>
    </message>
    <message>
        <source>подбор</source>
        <translation>goal seek</translation>
    </message>
    <message>
        <source>Как посчитано?</source>
        <translation>How was it calculated?</translation>
    </message>
    <message>
        <source>Расчёта ещё не было: нажмите «Расчитать МП».</source>
        <translation>There was no calculation yet: press “Calculate plan”.</translation>
    </message>
    <message>
        <source>Расчёт остановился раньше этой ячейки.</source>
        <translation>The calculation stopped before this cell.</translation>
    </message>
    <message>
        <source>Показать ячейку</source>
        <translation>Show the cell</translation>
    </message>
    <message>
        <source>&amp;Восстановить</source>
        <translation>&amp;Recover</translation>
    </message>
    <message>
        <source>&amp;Не восстанавливать</source>
        <translation>Do &amp;not recover</translation>
    </message>
    <message>
        <source>Последнее изменение: %1</source>
        <translation>Last change: %1</translation>
    </message>
    <message>
        <source>План: %1</source>
        <translation>Plan: %1</translation>
    </message>
</context>
</TS>
