// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page whose controls stand at fixed places may be taller than a short window leaves it. The
// page gets a frameless scroll area filling it, vertical bar as needed, never a horizontal one;
// the controls go on its content, at the places and sizes they have on the page, and a control
// scrolled out of sight comes into it when it gets the focus.

class QScrollArea;
class QWidget;

namespace miretan {

// The scroll area made on `page` (object name `name`); its content is widget().
QScrollArea* MakeScrolledPage(QWidget& page, const char* name);

// The content reaches down to its lowest control and a margin as wide as the page's left one:
// the scroll bar shows when the page is lower than that. Called when the controls have moved.
void FitScrolledContent(QScrollArea& area);

}  // namespace miretan
