// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's language at start-up and when the user chooses one: the choice remembered in the
// program's settings, or else the desktop's interface language when there is a translation for
// it, or else Russian. Qt's own dialogs and message boxes follow, and every number and date Qt
// formats (the file dialog's list among them) through the language's locale as the default.

#include "report/interface_translation.h"

class QApplication;

namespace miretan {

void UseRussian(QApplication& application);

// The remembered choice, else SystemLanguage().
Language StartLanguage();
void UseStartLanguage();
// Switches at once and remembers the choice for the next start.
void ChooseLanguage(Language language);

}  // namespace miretan
