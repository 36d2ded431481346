# SPDX-License-Identifier: GPL-3.0-or-later
# Runs miretan-plan as a script would and checks exit codes and streams. A cross-built program
# runs through RUNNER (wine); it must start, or the first check fails.
# A command that runs away (a goal seek over a range without bound) fails instead of hanging.
function(run_plan expected_code)
  execute_process(COMMAND ${RUNNER} ${PLAN} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 300)
  if(NOT code EQUAL expected_code)
    message(FATAL_ERROR "miretan-plan ${ARGN}: exit ${code}, expected ${expected_code}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run_plan(0 --format tsv)
string(REGEX MATCHALL "\n" lines "${out}")
list(LENGTH lines count)
if(NOT count EQUAL 23)
  message(FATAL_ERROR "expected 23 lines, got ${count}")
endif()
if(NOT out MATCHES "\nОбщий доход лидера\t-41,95\t[^\n]*\t2077,85\t")
  message(FATAL_ERROR "income row not as expected:\n${out}")
endif()

run_plan(1 --format tsv --cell base:1:0=2,5)
if(NOT err MATCHES "'2,5' is not a valid integer value\\.\n$")
  message(FATAL_ERROR "unexpected stderr: ${err}")
endif()
string(REGEX MATCHALL "\n" lines "${out}")
list(LENGTH lines count)
if(NOT count EQUAL 31)
  message(FATAL_ERROR "a failed run prints the untrimmed table, got ${count} lines")
endif()

# A bad command line: one line naming the problem and where to look, on stderr only.
run_plan(2 --depth 2)
if(NOT out STREQUAL "" OR NOT err STREQUAL
   "miretan-plan: --depth must be a whole number from 3 to 12, not '2'\nTry 'miretan-plan --help'.\n")
  message(FATAL_ERROR "a bad command line prints one line and the hint on stderr:\n${err}")
endif()
run_plan(2 --goal income:12>=1)
if(NOT err STREQUAL "miretan-plan: --goal needs --vary registrations|turnover|start-sum\nTry 'miretan-plan --help'.\n")
  message(FATAL_ERROR "a mode without its companion:\n${err}")
endif()

# A table that cannot be written is no success (Linux's /dev/full; wine has no such device).
if(NOT RUNNER)
  execute_process(COMMAND ${PLAN} --format tsv OUTPUT_FILE /dev/full RESULT_VARIABLE code
                  ERROR_VARIABLE err)
  if(NOT code EQUAL 1 OR NOT err MATCHES "could not be written")
    message(FATAL_ERROR "writing to a full device: exit ${code}\n${err}")
  endif()
endif()

# Line ends on the bytes: execute_process drops "\r" from what it captures, so the streams go
# to files. TSV and the messages end lines with LF alone, CSV with CR LF, never CR CR LF.
# How often `pattern` occurs in the file's bytes, written as hex pairs joined by ";".
function(count_bytes file pattern result)
  file(READ ${file} hex HEX)
  string(REGEX MATCHALL ".." bytes "${hex}")
  string(REGEX REPLACE "${pattern}" "@" marked "${bytes}")
  string(REGEX MATCHALL "@" found "${marked}")
  list(LENGTH found count)
  set(${result} ${count} PARENT_SCOPE)
endfunction()
function(plan_to_files)
  execute_process(COMMAND ${RUNNER} ${PLAN} ${ARGN} OUTPUT_FILE ${SCRATCH}/out
                  ERROR_FILE ${SCRATCH}/err RESULT_VARIABLE code)
endfunction()
file(MAKE_DIRECTORY ${SCRATCH})
plan_to_files(--format tsv --cell base:1:0=2,5)
foreach(stream out err)
  count_bytes(${SCRATCH}/${stream} 0d cr)
  count_bytes(${SCRATCH}/${stream} 0a lf)
  if(NOT cr EQUAL 0 OR lf EQUAL 0)
    message(FATAL_ERROR "tsv std${stream}: ${cr} CR and ${lf} LF bytes, expected LF alone")
  endif()
endforeach()
plan_to_files(--format csv)
count_bytes(${SCRATCH}/out 0d cr)
count_bytes(${SCRATCH}/out 0a lf)
count_bytes(${SCRATCH}/out "0d;0a" crlf)
if(NOT cr EQUAL lf OR NOT crlf EQUAL lf OR lf EQUAL 0)
  message(FATAL_ERROR "csv: ${cr} CR, ${lf} LF and ${crlf} CR LF, expected CR LF line ends")
endif()

run_plan(0 --help)
run_plan(0 --version)

# Scenarios: --save-scenario then --scenario gives the same plan table byte for byte, and the
# command line overrides what the file holds.
set(dir ${CMAKE_CURRENT_BINARY_DIR}/plan_command_cli)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
run_plan(0 --depth 6 --new --registrations 3 --turnover 75,50 --cell discount:2:3=13
         --months 8 --save-scenario ${dir}/a.mpplan --format tsv)
set(direct "${out}")
run_plan(0 --scenario ${dir}/a.mpplan --format tsv)
if(NOT out STREQUAL direct)
  message(FATAL_ERROR "the plan of a saved scenario differs:\n${direct}\n---\n${out}")
endif()
run_plan(0 --new --format tsv)
set(newDefault "${out}")
run_plan(0 --scenario ${dir}/a.mpplan --months 12 --registrations 2 --turnover 60,00
         --cell discount:2:3=14 --depth 3 --format tsv)
if(NOT out STREQUAL newDefault)
  message(FATAL_ERROR "options after --scenario do not override it")
endif()
file(WRITE ${dir}/bad.mpplan "{\"format\": \"other\"}")
run_plan(1 --scenario ${dir}/bad.mpplan)
if(NOT out STREQUAL "" OR NOT err MATCHES "^Файл \"[^\"]*bad.mpplan\" не является планом: формат \"other\", а не \"miretan-plan\"\n$")
  message(FATAL_ERROR "a refused scenario: ${err}")
endif()

# --compare of two known scenarios.
run_plan(0 --save-scenario ${dir}/default.mpplan --format tsv)
run_plan(0 --registrations 3 --save-scenario ${dir}/three.mpplan --format tsv)
run_plan(0 --compare ${dir}/default.mpplan ${dir}/three.mpplan --format tsv)
if(NOT out MATCHES "\nОбщий доход лидера\tA\t-41,95\t[^\n]*\t17456,09\t[^\n]*\nОбщий доход лидера\tB\t"
   OR NOT out MATCHES "\nОкупаемость\tA\t4\t")
  message(FATAL_ERROR "comparison:\n${out}")
endif()
run_plan(0 --compare ${dir}/default.mpplan ${dir}/default.mpplan --format json)
if(NOT out MATCHES "\"diff\": \"0,00\"" OR out MATCHES "\"diff\": \"-?[1-9]")
  message(FATAL_ERROR "a plan compared with itself differs by nothing:\n${out}")
endif()
run_plan(1 --compare ${dir}/default.mpplan ${dir}/default.mpplan --cell base:1:0=x)
if(NOT err MATCHES "stopped after 0 completed months")
  message(FATAL_ERROR "a stopped run in a comparison: ${err}")
endif()

# Goal seek: the value and exit 0, or not reached and exit 1.
run_plan(0 --goal income:12>=20000 --vary registrations)
if(NOT out STREQUAL "3\n")
  message(FATAL_ERROR "goal seek: ${out}")
endif()
run_plan(1 --goal income:12>=20000 --vary registrations --range 0..2)
if(NOT out STREQUAL "" OR NOT err MATCHES "not reached for registrations in 0..2")
  message(FATAL_ERROR "goal seek not reached: ${out}${err}")
endif()

# A sweep prints the same table with one thread and with all of them.
run_plan(0 --sweep registrations=0..6 --sweep turnover=0..120:7,5 --measure income:12
         --format tsv --threads 1)
set(one "${out}")
if(NOT err STREQUAL "miretan-plan: 34 of 119 runs stopped on an error\n")
  message(FATAL_ERROR "stopped runs: ${err}")
endif()
run_plan(0 --sweep registrations=0..6 --sweep turnover=0..120:7,5 --measure income:12
         --format tsv)
if(NOT out STREQUAL one)
  message(FATAL_ERROR "the sweep depends on the thread count")
endif()

# A bad command line the command refuses with exactly this problem, before it writes anything.
function(refused message)
  run_plan(2 ${ARGN})
  if(NOT out STREQUAL "" OR NOT err STREQUAL "miretan-plan: ${message}\nTry 'miretan-plan --help'.\n")
    message(FATAL_ERROR "miretan-plan ${ARGN}: expected the usage error\n${message}\ngot:\n${err}")
  endif()
endfunction()

# Two outputs, or an output and a file read, on one file: the same file whatever the name.
file(READ ${dir}/default.mpplan saved)
file(MAKE_DIRECTORY ${dir}/sub)
refused("--scenario and --pdf name one file, '${dir}/default.mpplan': one would replace the other"
        --scenario ${dir}/default.mpplan --pdf ${dir}/default.mpplan)
refused("--xlsx and --pdf name one file, '${dir}/./new.pdf': one would replace the other"
        --xlsx ${dir}/sub/../new.pdf --pdf ${dir}/./new.pdf)
# Links as Linux makes them (a Windows program under wine sees through them).
if(NOT RUNNER)
  file(CREATE_LINK ${dir}/default.mpplan ${dir}/hard.mpplan)
  file(CREATE_LINK ${dir}/default.mpplan ${dir}/soft.pdf SYMBOLIC)
  file(CREATE_LINK ${dir}/missing.xlsx ${dir}/dangling.pdf SYMBOLIC)
  refused("--scenario and --xlsx name one file, '${dir}/hard.mpplan': one would replace the other"
          --scenario ${dir}/default.mpplan --xlsx ${dir}/hard.mpplan)
  refused("--scenario and --pdf name one file, '${dir}/soft.pdf': one would replace the other"
          --pdf ${dir}/soft.pdf --scenario ${dir}/sub/../default.mpplan)
  refused("--pdf and --save-scenario name one file, '${dir}/default.mpplan': one would replace the other"
          --save-scenario ${dir}/default.mpplan --pdf ${dir}/soft.pdf)
  refused("--xlsx and --pdf name one file, '${dir}/dangling.pdf': one would replace the other"
          --xlsx ${dir}/missing.xlsx --pdf ${dir}/dangling.pdf)
endif()
file(READ ${dir}/default.mpplan after)
if(NOT after STREQUAL saved OR EXISTS ${dir}/new.pdf OR EXISTS ${dir}/missing.xlsx)
  message(FATAL_ERROR "a refused command line wrote a file")
endif()
# A plan saved back where it was read is what --save-scenario is for.
file(COPY_FILE ${dir}/default.mpplan ${dir}/edited.mpplan)
run_plan(0 --scenario ${dir}/edited.mpplan --months 9 --save-scenario ${dir}/edited.mpplan)
file(READ ${dir}/edited.mpplan edited)
if(NOT edited MATCHES "\"months\": 9,")
  message(FATAL_ERROR "the plan saved over the file it was read from:\n${edited}")
endif()

# One of each: a second file, goal or comparison would silently replace the first. Each case:
# the option named, then the command line.
foreach(twice
    "--scenario;--scenario;${dir}/a.mpplan;--scenario;${dir}/three.mpplan"
    "--save-scenario;--save-scenario;${dir}/x.mpplan;--save-scenario;${dir}/y.mpplan"
    "--xlsx;--xlsx;${dir}/x.xlsx;--xlsx;${dir}/y.xlsx"
    "--pdf;--pdf;${dir}/x.pdf;--pdf=${dir}/y.pdf"
    "--goal;--goal;income:12>=1;--goal;break-even<=3;--vary;registrations"
    "--vary;--goal;income:12>=1;--vary;turnover;--vary;registrations"
    "--range;--goal;income:12>=1;--vary;turnover;--range;0..1;--range;0..2"
    "--compare;--compare;${dir}/a.mpplan;${dir}/three.mpplan;--compare;${dir}/a.mpplan;${dir}/default.mpplan"
    "--measure;--sweep;registrations=0..1;--measure;total;--measure;break-even")
  list(POP_FRONT twice option)
  refused("${option} is given twice" ${twice})
endforeach()
refused("--summary and --format json are two outputs for one table: choose one"
        --summary --format json)

# Ranges and months a goal seek or sweep cannot answer for.
refused("--range '-1..5': turnover cannot be negative"
        --goal income:12>=1 --vary turnover --range -1..5)
refused("--range '-3..-1': registrations cannot be negative"
        --goal income:12>=1 --vary registrations --range -3..-1)
refused("--sweep '-10..0': start-sum cannot be negative" --sweep start-sum=-10..0 --measure total)
refused("--range '0..1000000': more than 1000000 values of registrations to run"
        --goal income:12>=1e30 --vary registrations --range 0..1000000)
refused("--range '0..1000000000000000': more than 1000000 values of registrations to run"
        --goal income:12>=1e30 --vary registrations --range 0..1000000000000000)
run_plan(0 --goal income:12>=20000 --vary registrations --range 0..999999)
if(NOT out STREQUAL "3\n")
  message(FATAL_ERROR "the widest whole range: ${out}")
endif()
refused("--goal 'income:12>=1': month 12 is beyond the plan's 6 months"
        --goal income:12>=1 --vary registrations --months 6 --save-scenario ${dir}/never.mpplan)
if(EXISTS ${dir}/never.mpplan)
  message(FATAL_ERROR "a refused goal seek saved its plan")
endif()
refused("--goal 'break-even<=9': month 9 is beyond the plan's 8 months"
        --scenario ${dir}/a.mpplan --goal break-even<=9 --vary registrations)
refused("--measure 'income:7': month 7 is beyond every plan of the sweep (at most 6 months)"
        --sweep registrations=0..1 --measure income:7 --months 6)
refused("--measure 'income:12': month 12 is beyond every plan of the sweep (at most 11 months)"
        --sweep months=1..11 --measure income:12)
run_plan(0 --sweep months=10..12 --measure income:12 --format tsv)
if(NOT out STREQUAL "months\tincome:12\n10\tвне плана\n11\tвне плана\n12\t17456,09\n")
  message(FATAL_ERROR "a month the plan does not have:\n${out}")
endif()

# Threads: a whole number up to four times the cores, from --threads or MIRETAN_THREADS.
foreach(threads abc 0 -1 100000 "4 " 2x)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "MIRETAN_THREADS=${threads}" ${RUNNER} ${PLAN}
                  --sweep registrations=0..1 --measure total
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 2 OR NOT err MATCHES
     "^miretan-plan: MIRETAN_THREADS='${threads}' must be a whole number from 1 to [0-9]+ \\(four times the cores\\)\n")
    message(FATAL_ERROR "MIRETAN_THREADS='${threads}': exit ${code}\n${err}")
  endif()
  run_plan(2 --sweep registrations=0..1 --measure total --threads ${threads})
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env MIRETAN_THREADS=abc ${RUNNER} ${PLAN}
                --sweep registrations=0..1 --measure total --threads 2 RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "--threads replaces MIRETAN_THREADS: exit ${code}")
endif()

# Goal seeks and sweeps whose runs all stop say so, with the run's message.
run_plan(1 --goal income:12>=1 --vary registrations --range 0..3 --cell base:1:2=abc)
if(NOT out STREQUAL "" OR NOT err STREQUAL "miretan-plan: the goal cannot be reached: every run stopped on an error; the run with registrations 0 stopped with: 'abc' is not a valid floating point value.\n")
  message(FATAL_ERROR "a goal seek whose runs all stop:\n${err}")
endif()
# From 5 registrations a month the structure overflows within twelve months.
run_plan(1 --goal income:12>=1e30 --vary registrations --range 0..8)
if(NOT err STREQUAL "miretan-plan: the goal is not reached for registrations in 0..8\nmiretan-plan: 4 of 9 runs stopped on an error; the run with registrations 5 stopped with: Integer overflow.\n")
  message(FATAL_ERROR "a goal seek with some stopped runs:\n${err}")
endif()
run_plan(0 --sweep registrations=0..2 --measure total --cell base:1:2=abc)
if(NOT err STREQUAL "miretan-plan: 3 of 3 runs stopped on an error\nmiretan-plan: every run stopped, so the table has no figures; the first stopped with: 'abc' is not a valid floating point value.\n")
  message(FATAL_ERROR "a sweep whose runs all stop:\n${err}")
endif()
# Where not every cent is run, the note says how far that goes.
run_plan(1 --goal income:12>=1e30 --vary turnover --range 0..3000)
if(NOT err STREQUAL "miretan-plan: the goal is not reached for turnover in 0,00..3000,00 at the values run (the range holds more than 250000 cents, so not every cent was run)\n")
  message(FATAL_ERROR "a range too wide for every cent:\n${err}")
endif()

# Plan files: a number beyond the JSON reader's range is our message naming the file.
string(REPLACE "\"inputs\"" "\"x\": 1e400, \"inputs\"" huge "${saved}")
file(WRITE ${dir}/huge.mpplan "${huge}")
run_plan(1 --scenario ${dir}/huge.mpplan)
if(NOT err STREQUAL "Файл \"${dir}/huge.mpplan\" не является планом: в файле есть число больше примерно 1,8E308 по модулю, такое не читается.\n")
  message(FATAL_ERROR "a number beyond the double range:\n${err}")
endif()
# The stop notice of --compare shows a file name on one line.
if(NOT RUNNER)
  string(ASCII 27 escape)
  set(odd "${dir}/line\nbreak${escape}c.mpplan")  # ESC c resets a terminal
  file(COPY_FILE ${dir}/default.mpplan "${odd}")
  run_plan(1 --compare ${dir}/default.mpplan "${odd}" --cell base:1:0=x)
  if(NOT err MATCHES "the run of \"[^\n]*line\\\\nbreak\\\\x1Bc.mpplan\" stopped after 0")
    message(FATAL_ERROR "a file name in the stop notice:\n${err}")
  endif()
endif()

# The workbook writer is a module beside the command; a command without it says so in one line
# after printing the table, and fails. It looks only in the tree it was started from, never in
# an installation elsewhere (`cmake --install` may have put one at the configured prefix).
set(alone "${CMAKE_CURRENT_BINARY_DIR}/plan_command_without_modules")
file(REMOVE_RECURSE "${alone}")
file(COPY "${PLAN}" DESTINATION "${alone}")
get_filename_component(name "${PLAN}" NAME)
execute_process(COMMAND ${RUNNER} "${alone}/${name}" --format tsv --xlsx "${alone}/plan.xlsx"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REAL_PATH "${alone}" alone_real)  # the program knows its folder with the links resolved
file(REMOVE_RECURSE "${alone}")
if(NOT code EQUAL 1 OR NOT out MATCHES "^Месяц\t"
   OR NOT err MATCHES "^miretan-plan: the module miretan-plan-xlsx\\.(so|dll) was not found \\(looked in [^\n]*\\)\n$")
  message(FATAL_ERROR "without its workbook module: exit ${code}\n${err}")
endif()
if(NOT RUNNER)  # under wine the folders are Windows paths
  string(REGEX REPLACE "^.*\\(looked in ([^\n]*)\\)\n$" "\\1" looked "${err}")
  string(REPLACE ", " ";" looked "${looked}")
  foreach(folder IN LISTS looked)
    string(FIND "${folder}" "${alone_real}" at)
    if(NOT at EQUAL 0)
      message(FATAL_ERROR "the command without its module looked outside its tree: ${err}")
    endif()
  endforeach()
endif()

# --explain: the words after the table, which is printed as without it; a row by label or index.
run_plan(0 --format tsv)
set(plain "${out}")
run_plan(0 --format tsv --explain "Стартовая премия:2" --explain 5:3)
string(FIND "${out}" "${plain}" at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "--explain changed the table:\n${out}")
endif()
string(LENGTH "${plain}" plainLength)
string(SUBSTRING "${out}" ${plainLength} -1 words)
if(NOT words MATCHES "^\nСтартовая премия, 2-й месяц = 2 структуры 1-й линии в 1-м месяце × 2 % × 60,00 ÷ 100 = 2,40\n"
   OR NOT words MATCHES "\n\nКолличество структур \\(2 л\\.\\), 3-й месяц = 4 структуры 1-й линии во 2-м месяце × 2 = 8\n")
  message(FATAL_ERROR "--explain words not as expected:\n${words}")
endif()
# A stopped run: the words say which settings cell held the text it could not read.
run_plan(1 --format tsv --cell premium:2:1=Q --explain "Стартовая премия:2")
if(NOT out MATCHES "\nРасчёт остановлен: 'Q' is not a valid floating point value\\.\nНе прочитан текст «Q»: «Стартовая премия в % 1 линия» для скидки «6» \\(премии, строка 1\\)\n$")
  message(FATAL_ERROR "a stopped run's explanation not as expected:\n${out}")
endif()
foreach(bad "ОС:13" "Нет такой:1" "ОС" "99:1")
  run_plan(2 --explain "${bad}")
  if(NOT out STREQUAL "" OR NOT err MATCHES "^miretan-plan: [^\n]*--explain '")
    message(FATAL_ERROR "--explain ${bad}: expected a usage error, got:\n${err}")
  endif()
endforeach()
run_plan(2 --summary --explain all)
