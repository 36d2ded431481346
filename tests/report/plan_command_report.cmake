# SPDX-License-Identifier: GPL-3.0-or-later
# The plan command's report and machine outputs as a script sees them: exit codes, streams, the
# written PDF and chart images, and no Qt in the command itself.
function(run_plan expected_code)
  execute_process(COMMAND ${PLAN} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT code EQUAL expected_code)
    message(FATAL_ERROR "miretan-plan ${ARGN}: exit ${code}, expected ${expected_code}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# A plain run must not load Qt: only the report module links it.
execute_process(COMMAND ldd ${PLAN} OUTPUT_VARIABLE libraries)
if(libraries MATCHES "libQt")
  message(FATAL_ERROR "miretan-plan links Qt:\n${libraries}")
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
run_plan(0 --format tsv --pdf ${WORK}/отчёт.pdf)
file(READ ${WORK}/отчёт.pdf head LIMIT 5)
if(NOT head MATCHES "^%PDF-" OR NOT err STREQUAL "")
  message(FATAL_ERROR "no report written, or noise on stderr:\n${err}")
endif()

# A report that cannot be written: exit 1, the message names the file and the cause.
file(WRITE ${WORK}/kept.pdf "old")
run_plan(1 --format tsv --pdf ${WORK}/нет/отчёт.pdf)
if(NOT err MATCHES "Файл \"${WORK}/нет/отчёт.pdf\" не сохранён: папка не существует\\.\n$")
  message(FATAL_ERROR "unexpected stderr: ${err}")
endif()
# The report's language words its failure too, the cause included.
run_plan(1 --format tsv --pdf ${WORK}/нет/отчёт.pdf --language en)
if(NOT err MATCHES "The file \"${WORK}/нет/отчёт.pdf\" was not saved: the folder does not exist\\.\n$")
  message(FATAL_ERROR "unexpected stderr: ${err}")
endif()

run_plan(0 --summary)
if(NOT out STREQUAL "break_even\t4\ncompleted_months\t12\ntotal_income\t48622,68\nlast_income\t17456,09\neffective_rate\t2,54\n")
  message(FATAL_ERROR "unexpected summary:\n${out}")
endif()

run_plan(0 --format json)
string(JSON label GET "${out}" rows 22 label)
string(JSON income GET "${out}" rows 22 cells 11)
string(JSON total GET "${out}" summary total_income)
if(NOT label STREQUAL "Общий доход лидера" OR NOT income STREQUAL "17456,09" OR
   NOT total STREQUAL "48622,68")
  message(FATAL_ERROR "unexpected JSON: ${label} ${income} ${total}")
endif()

# A stopped run: exit 1, the JSON still printed with the message, the message last on stderr.
run_plan(1 --format json --cell leader:2:1=x)
string(JSON error GET "${out}" error)
if(NOT error STREQUAL "'x' is not a valid floating point value." OR
   NOT err MATCHES "'x' is not a valid floating point value\\.\n$")
  message(FATAL_ERROR "stopped run: ${error}\n${err}")
endif()

# The inputs are the effective ones: a plan file's depth, when no --depth overrides it.
run_plan(0 --depth 6 --format tsv --save-scenario ${WORK}/six.mpplan)
run_plan(0 --scenario ${WORK}/six.mpplan --format json)
string(JSON depth GET "${out}" inputs depth)
if(NOT depth EQUAL 6)
  message(FATAL_ERROR "the JSON's depth is ${depth}, not the plan file's 6")
endif()

# The chart: a PNG of the size asked for (its IHDR holds width and height), and an SVG that
# is XML with the caption and the legend as text.
run_plan(0 --format tsv --chart ${WORK}/график.png --chart-size 640x360)
file(READ ${WORK}/график.png ihdr OFFSET 16 LIMIT 8 HEX)
if(NOT ihdr STREQUAL "0000028000000168" OR NOT err STREQUAL "")
  message(FATAL_ERROR "the PNG is not 640x360 (IHDR ${ihdr}) or stderr is not empty:\n${err}")
endif()
run_plan(0 --format tsv --chart ${WORK}/график.png)
file(READ ${WORK}/график.png ihdr OFFSET 16 LIMIT 8 HEX)
if(NOT ihdr STREQUAL "000004b000000258")
  message(FATAL_ERROR "the default chart is not 1200x600: IHDR ${ihdr}")
endif()
run_plan(0 --format tsv --chart ${WORK}/график.SVG --pdf ${WORK}/both.pdf)
execute_process(COMMAND python3 -c [[
import sys, xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
texts = [t.text for t in root.iter('{http://www.w3.org/2000/svg}text')]
wanted = ['Окупаемость: 4-й месяц', 'Мотивация', 'ОС', 'Стартовая премия', 'Групповая премия',
          'Премия за глубину', 'Бонусы МИРЕТАН', 'Расходы', 'Общий доход лидера',
          'Нарастающий доход', 'Окупаемость', 'Месяц', 'Сумма', '50 000']
missing = [w for w in wanted if w not in texts]
print(root.get('width'), root.get('height'), missing)
sys.exit(1 if missing or root.get('width') != '1200' else 0)
]] ${WORK}/график.SVG RESULT_VARIABLE code OUTPUT_VARIABLE checked ERROR_VARIABLE checked)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the SVG chart: ${checked}")
endif()

# A chart that cannot be written: exit 1, the message names the file; a stopped run draws none.
run_plan(1 --format tsv --chart ${WORK}/нет/график.png)
if(NOT err MATCHES "Файл \"${WORK}/нет/график.png\" не сохранён: папка не существует\\.\n$")
  message(FATAL_ERROR "unexpected stderr: ${err}")
endif()
run_plan(1 --format tsv --cell leader:2:1=x --chart ${WORK}/stopped.png)
if(EXISTS ${WORK}/stopped.png)
  message(FATAL_ERROR "a stopped run wrote a chart")
endif()

run_plan(2 --format xml)
run_plan(2 --pdf)
run_plan(2 --chart)
run_plan(2 --chart ${WORK}/график.jpg)
run_plan(2 --chart ${WORK}/график.png --chart-size 1200)
run_plan(2 --chart ${WORK}/график.png --chart-size 100x100)
run_plan(2 --chart ${WORK}/график.png --chart-size 4001x600)
run_plan(2 --chart ${WORK}/график.png --chart-size 1200x-600)
run_plan(2 --chart ${WORK}/график.png --chart-size 1200x600x2)
run_plan(2 --chart-size 800x400)
run_plan(2 --chart ${WORK}/a.png --chart ${WORK}/b.png)
run_plan(2 --chart ${WORK}/a.png --chart-size 800x400 --chart-size 900x400)
# One file for two outputs, or for an input and an output, is refused before anything is written.
run_plan(2 --chart ${WORK}/same.svg --save-scenario ${WORK}/same.svg)
run_plan(2 --scenario ${WORK}/six.mpplan --chart ${WORK}/six.mpplan.png --pdf ${WORK}/six.mpplan.png)
if(EXISTS ${WORK}/same.svg OR EXISTS ${WORK}/six.mpplan.png)
  message(FATAL_ERROR "an output was written although two of them name one file")
endif()
run_plan(2 --compare a.mpplan b.mpplan --chart ${WORK}/график.png)
run_plan(2 --summary=yes)

# --language en: the report and the chart in English, the plan's figures and every machine
# output the same byte for byte; the default stays Russian.
run_plan(0 --format tsv --pdf ${WORK}/ru.pdf --chart ${WORK}/ru.svg)
set(tsv_default "${out}")
run_plan(0 --format tsv --pdf ${WORK}/en.pdf --chart ${WORK}/en.svg --language en)
if(NOT out STREQUAL tsv_default OR NOT err STREQUAL "")
  message(FATAL_ERROR "--language changed the table output or wrote to stderr:\n${err}")
endif()
foreach(format json csv)
  run_plan(0 --format ${format})
  set(plain "${out}")
  run_plan(0 --format ${format} --pdf ${WORK}/en-${format}.pdf --language en)
  if(NOT out STREQUAL plain)
    message(FATAL_ERROR "--language en changed the ${format} output")
  endif()
endforeach()
execute_process(COMMAND pdftotext -layout ${WORK}/en.pdf - OUTPUT_VARIABLE english)
execute_process(COMMAND pdftotext -layout ${WORK}/ru.pdf - OUTPUT_VARIABLE russian)
foreach(text "Marketing plan calculation" "Leader's total income" "Structures in line 3"
             "Volume discount" "Break-even: month 4" "48622,68")
  string(FIND "${english}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the English report lacks \"${text}\":\n${english}")
  endif()
endforeach()
if(english MATCHES "[АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяЁё]")
  message(FATAL_ERROR "Cyrillic left in the English report:\n${english}")
endif()
string(FIND "${russian}" "Общий доход лидера" at)
if(at EQUAL -1 OR russian MATCHES "Leader")
  message(FATAL_ERROR "the default report is not Russian:\n${russian}")
endif()
file(READ ${WORK}/en.svg svg)
string(FIND "${svg}" "Break-even: month 4" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the English chart lacks its caption")
endif()
run_plan(2 --format tsv --pdf ${WORK}/de.pdf --language de)
if(NOT err MATCHES "--language must be ru or en, not 'de'")
  message(FATAL_ERROR "unexpected stderr: ${err}")
endif()
run_plan(2 --format tsv --language en)
if(NOT err MATCHES "--language belongs to --pdf and --chart")
  message(FATAL_ERROR "unexpected stderr: ${err}")
endif()
file(REMOVE_RECURSE ${WORK})

# --pdf-explain: the report ends with the appendix «Как посчитано»; the table output is as without.
file(MAKE_DIRECTORY ${WORK})
run_plan(0 --format tsv --months 3 --pdf ${WORK}/объяснено.pdf --pdf-explain)
set(explainedOut "${out}")
run_plan(0 --format tsv --months 3)
if(NOT explainedOut STREQUAL out)
  message(FATAL_ERROR "--pdf-explain changed the table output")
endif()
execute_process(COMMAND pdftotext ${WORK}/объяснено.pdf - OUTPUT_VARIABLE appendix)
if(NOT appendix MATCHES "Как посчитано\n" OR NOT appendix MATCHES "Мотивация, 3-й месяц = 2 × 24,00 × 28,6 % ÷ 100 = 13,73")
  message(FATAL_ERROR "no appendix in the report:\n${appendix}")
endif()
# With --language en the appendix is English from its heading to its last operand; the numbers
# keep the plan's decimal comma.
run_plan(0 --format tsv --months 3 --pdf ${WORK}/explained-en.pdf --pdf-explain --language en)
execute_process(COMMAND pdftotext ${WORK}/explained-en.pdf - OUTPUT_VARIABLE appendix)
string(FIND "${appendix}" "How it was calculated\n" heading)
if(heading EQUAL -1)
  message(FATAL_ERROR "no English appendix in the report:\n${appendix}")
endif()
string(SUBSTRING "${appendix}" ${heading} -1 appendix)
foreach(text "Motivation, month 3 = 2 × 24,00 × 28,6 % ÷ 100 = 13,73"
             "Start premium, month 3 = 4 structures of line 1 in month 2 × "
             "Written with two decimal places." "(premiums, row ")
  string(FIND "${appendix}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the English appendix lacks \"${text}\":\n${appendix}")
  endif()
endforeach()
# CMake's classes match bytes, and "—" or "×" share bytes with Cyrillic letters: Python looks.
execute_process(COMMAND python3 -c "import re, sys; sys.exit(bool(re.search('[\\u0400-\\u04ff]', sys.argv[1])))"
                        "${appendix}" RESULT_VARIABLE cyrillic)
if(NOT cyrillic EQUAL 0)
  message(FATAL_ERROR "Cyrillic left in the English appendix:\n${appendix}")
endif()
run_plan(2 --pdf-explain)
