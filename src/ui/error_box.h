// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error box: a stop icon, one OK button, the program's title as caption and the failure's
// message with its full stop. Every event handler of the windows ends in it instead of letting
// an exception into the event loop.

#include <exception>
#include <stdexcept>

#include <QString>

class QWidget;

namespace miretan {

// The program file's name without extension, every letter after the first in lower case.
QString ApplicationTitle();

void ShowErrorBox(QWidget* parent, const std::exception& error);
// The error box with a second button (object name ErrorBoxActionButton) beside OK: true when
// the user chose it; Escape and closing the box are OK.
bool ShowErrorBoxOffering(QWidget* parent, const std::exception& error, const QString& action);

// Runs a handler's body; a failure ends it where it is and goes to `report`.
template <typename Body, typename Report>
void RunHandler(Body&& body, Report&& report) {
    try {
        body();
    } catch (const std::exception& error) {
        report(error);
    } catch (...) {
        report(std::runtime_error("Unknown error"));
    }
}

}  // namespace miretan
