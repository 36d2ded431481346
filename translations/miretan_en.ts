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
        <source>Расчет остановлен в %1-м месяце: </source>
        <translation>The calculation stopped in month %1: </translation>
    </message>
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
    <name>FileDialog</name>
    <message>
        <source>План на следующий год, вариант 2.mpplan</source>
        <translation>Next year&apos;s plan, version 2.mpplan</translation>
    </message>
    <message>
        <source>Электронная таблица Microsoft Excel</source>
        <translation>Microsoft Excel Worksheet</translation>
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
        <source>Расчёт остановлен после %1 мес.: </source>
        <translation>The calculation stopped after %1 months: </translation>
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
</context>
<context>
    <name>miretan::ExplanationPanel</name>
    <message>
        <source>Как посчитано?</source>
        <translation>How was it calculated?</translation>
    </message>
    <message>
        <source>Записано с двумя знаками после запятой.</source>
        <translation>Written with two decimals.</translation>
    </message>
    <message>
        <source>Записано целым числом.</source>
        <translation>Written as a whole number.</translation>
    </message>
    <message>
        <source>Текст перенесён без изменений.</source>
        <translation>The text is carried over unchanged.</translation>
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
        <source>Последнее изменение: %1
План: %2</source>
        <translation>Last change: %1
Plan: %2</translation>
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
</context>
</TS>
