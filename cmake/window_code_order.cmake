# SPDX-License-Identifier: GPL-3.0-or-later
# The window's code packed in the order it first runs. The kernel maps a program's code 64 kB
# around every page it touches, and the functions that start the window, run a plan and show its
# chart (about 220 kB) were spread over nearly all of its 900 kB of code, every page of it
# resident. Each function gets a section of its own and ld.lld lays the listed ones out first,
# in the list's order (cmake/window_code_order.txt, written by scripts/window-code-order.sh):
# what the window runs up to its first frame, then what a run and the chart page add. A function
# the list does not know (new or renamed) is only placed after them, so a stale list costs
# memory, never correctness. Without ld.lld the window is linked as before.
option(MIRETAN_ORDER_WINDOW_CODE "Lay the window's code out in the order it first runs (Linux, ld.lld)" ON)
set(miretan_window_code_order ${PROJECT_SOURCE_DIR}/cmake/window_code_order.txt)
set(miretan_order_window_code OFF)
if(MIRETAN_ORDER_WINDOW_CODE AND CMAKE_SYSTEM_NAME STREQUAL "Linux"
   AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  find_program(MIRETAN_LLD ld.lld)
  if(MIRETAN_LLD)
    add_compile_options(-ffunction-sections)
    set(miretan_order_window_code ON)
  endif()
endif()

# Links `target` (the window, or a program that stands for it in a benchmark) with the order.
function(miretan_order_window_code target)
  if(miretan_order_window_code)
    target_link_options(${target} PRIVATE -fuse-ld=lld
      LINKER:--symbol-ordering-file=${miretan_window_code_order} LINKER:--no-warn-symbol-ordering)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${miretan_window_code_order})
  endif()
endfunction()
