# Runs miretan-plan as a script would and checks exit codes and streams.
function(run_plan expected_code)
  execute_process(COMMAND ${PLAN} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out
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

run_plan(2 --depth 2)
if(NOT out STREQUAL "" OR NOT err MATCHES "usage: miretan-plan")
  message(FATAL_ERROR "a bad command line prints the usage on stderr only")
endif()

# A table that cannot be written is no success.
execute_process(COMMAND ${PLAN} --format tsv OUTPUT_FILE /dev/full RESULT_VARIABLE code
                ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT err MATCHES "could not be written")
  message(FATAL_ERROR "writing to a full device: exit ${code}\n${err}")
endif()

run_plan(0 --help)
run_plan(0 --version)

# The workbook writer is a module beside the command; a command without it says so in one line
# after printing the table, and fails.
set(alone "${CMAKE_CURRENT_BINARY_DIR}/plan_command_without_modules")
file(REMOVE_RECURSE "${alone}")
file(COPY "${PLAN}" DESTINATION "${alone}")
get_filename_component(name "${PLAN}" NAME)
execute_process(COMMAND "${alone}/${name}" --format tsv --xlsx "${alone}/plan.xlsx"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE "${alone}")
if(NOT code EQUAL 1 OR NOT out MATCHES "^Месяц\t"
   OR NOT err MATCHES "^miretan-plan: the module miretan-plan-xlsx\\.so was not found \\(looked in [^\n]*\\)\n$")
  message(FATAL_ERROR "without its workbook module: exit ${code}\n${err}")
endif()
