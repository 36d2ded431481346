// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Недавние планы»: the last plan files opened or saved, the newest first, kept in the user's
// settings so that every window and every later start shares them.

#include <QString>
#include <QStringList>

namespace miretan {

inline constexpr int kRecentPlanCount = 8;

QStringList RecentPlans();
void RememberPlan(const QString& path);  // to the front, once
void ForgetPlan(const QString& path);

}  // namespace miretan
