# SPDX-License-Identifier: GPL-3.0-or-later
# The warnings every target is built with. They fail the build only when MIRETAN_WERROR is on
# (CI turns it on): a newer compiler's new warning must not stop a user's build.
# Decimals are x87 extended precision; fast-math would fold the arithmetic the plan relies on.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -fno-fast-math)
if(MIRETAN_WERROR)
  add_compile_options(-Werror)
endif()
