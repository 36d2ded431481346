// SPDX-License-Identifier: GPL-3.0-or-later
#include "recent_plans.h"

#include <QFileInfo>
#include <QSettings>

namespace miretan {

namespace {

// Keeps the recent plans as one string list in the settings; each change reads the list, edits it
// and writes it back whole.
const QString kKey = QStringLiteral("recentPlans");

void Store(const QStringList& plans) { QSettings().setValue(kKey, plans); }

}  // namespace

QStringList RecentPlans() {
    return QSettings().value(kKey).toStringList().mid(0, kRecentPlanCount);
}

void RememberPlan(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList plans = RecentPlans();
    plans.removeAll(absolute);
    plans.prepend(absolute);
    Store(plans.mid(0, kRecentPlanCount));
}

void ForgetPlan(const QString& path) {
    QStringList plans = RecentPlans();
    // Compares the text exactly, so `path` must be in the absolute form that RememberPlan stores.
    plans.removeAll(path);
    Store(plans);
}

}  // namespace miretan
