// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the window keeps what it remembers between starts: its settings (the recent plans, the
// interface language; QSettings) and its data (the recovery files). These are the system's places
// for the program — on Windows the registry and %APPDATA% — unless a process has moved both into a
// folder of its own, as the window tests do: tests run at the same time, or under wine in one
// prefix, must never see each other's recent plans or recovery files.

#include <QString>

namespace miretan {

// The folder of the window's data: the system's data folder for the program, or the moved one.
QString UserDataFolder();

// For the rest of this process, the settings are an INI file under `folder` and the data folder
// is `folder`/data, on every system. Called before the first settings are read.
void KeepUserFilesIn(const QString& folder);

}  // namespace miretan
