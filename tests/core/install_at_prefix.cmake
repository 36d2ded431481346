# SPDX-License-Identifier: GPL-3.0-or-later
# An installation at another prefix (a moved one, or one in a home folder) runs its plan command
# with the workbook module installed with it, and without it says so, naming only its own
# folders; where update-mime-database is installed, the install has brought that prefix's MIME
# database up to date with the plan files' type.
#   cmake -DBUILD=<build tree> -DSTAGE=<scratch folder> -DBINDIR=<bin> -DDATADIR=<share> -P ...
file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${STAGE}"
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install --prefix ${STAGE}: exit ${code}\n${err}")
endif()
find_program(update_mime update-mime-database)
if(update_mime AND NOT EXISTS "${STAGE}/${DATADIR}/mime/application/x-miretan-plan.xml")
  message(FATAL_ERROR "the install did not update the MIME database in ${STAGE}/${DATADIR}/mime")
endif()

set(plan "${STAGE}/${BINDIR}/miretan-plan")
file(GLOB_RECURSE module "${STAGE}/*/miretan-plan-xlsx.so")
if(NOT module)
  message(FATAL_ERROR "the installation has no workbook module")
endif()

execute_process(COMMAND "${plan}" --format tsv --xlsx "${STAGE}/plan.xlsx"
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT EXISTS "${STAGE}/plan.xlsx")
  message(FATAL_ERROR "the installed command with its module: exit ${code}\n${err}")
endif()

file(REMOVE ${module})
execute_process(COMMAND "${plan}" --format tsv --xlsx "${STAGE}/other.xlsx"
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT err MATCHES "was not found \\(looked in ([^\n]*)\\)\n$")
  message(FATAL_ERROR "the installed command without its module: exit ${code}\n${err}")
endif()
string(REPLACE ", " ";" looked "${CMAKE_MATCH_1}")
file(REAL_PATH "${STAGE}" stage)  # the program knows its folder with the links resolved
foreach(folder IN LISTS looked)
  string(FIND "${folder}" "${stage}/" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "the installed command looked outside its installation: ${err}")
  endif()
endforeach()
file(REMOVE_RECURSE "${STAGE}")
