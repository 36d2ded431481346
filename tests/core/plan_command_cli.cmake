# Runs miretan-plan as a script would and checks exit codes and streams. A cross-built program
# runs through RUNNER (wine); it must start, or the first check fails.
function(run_plan expected_code)
  execute_process(COMMAND ${RUNNER} ${PLAN} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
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

# The workbook writer is a module beside the command; a command without it says so in one line
# after printing the table, and fails.
set(alone "${CMAKE_CURRENT_BINARY_DIR}/plan_command_without_modules")
file(REMOVE_RECURSE "${alone}")
file(COPY "${PLAN}" DESTINATION "${alone}")
get_filename_component(name "${PLAN}" NAME)
execute_process(COMMAND ${RUNNER} "${alone}/${name}" --format tsv --xlsx "${alone}/plan.xlsx"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE "${alone}")
if(NOT code EQUAL 1 OR NOT out MATCHES "^Месяц\t"
   OR NOT err MATCHES "^miretan-plan: the module miretan-plan-xlsx\\.(so|dll) was not found \\(looked in [^\n]*\\)\n$")
  message(FATAL_ERROR "without its workbook module: exit ${code}\n${err}")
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
