# SPDX-License-Identifier: GPL-3.0-or-later
# A program finds its modules beside itself in the build tree (platform/module_search.h), so a
# program that loads the workbook module gets a copy of it in its own folder; the programs of one
# folder share one copy.
function(miretan_modules_beside target)
  if(NOT TARGET miretan-plan-xlsx)
    return()
  endif()
  get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT folder)
    set(folder ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  string(MAKE_C_IDENTIFIER "${folder}" key)
  set(copy miretan_modules_in_${key})
  if(NOT TARGET ${copy})
    set(copied ${folder}/miretan-plan-xlsx${CMAKE_SHARED_MODULE_SUFFIX})
    add_custom_command(OUTPUT ${copied}
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:miretan-plan-xlsx> ${copied}
      DEPENDS miretan-plan-xlsx VERBATIM)
    add_custom_target(${copy} DEPENDS ${copied})
  endif()
  add_dependencies(${target} ${copy})
endfunction()
