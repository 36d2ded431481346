// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrolled_page.h"

#include <QApplication>
#include <QFrame>
#include <QLatin1String>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace miretan {

namespace {

constexpr int kBottomMargin = 8;  // as the controls' left margin on the page

// Scrolls as little as shows the whole control, or its top when it is higher than the view.
// (QScrollArea::ensureWidgetVisible would show no more of a grid than its current cell.)
void BringIntoSight(QScrollArea& area, const QWidget& control) {
    QScrollBar& bar = *area.verticalScrollBar();
    const int top = control.mapTo(area.widget(), QPoint(0, 0)).y();
    const int view = area.viewport()->height();
    if (top < bar.value() || control.height() > view)
        bar.setValue(top);
    else if (top + control.height() > bar.value() + view)
        bar.setValue(top + control.height() - view);
}

}  // namespace

QScrollArea* MakeScrolledPage(QWidget& page, const char* name) {
    auto* area = new QScrollArea(&page);
    area->setObjectName(QLatin1String(name));
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The controls take the focus and bring themselves into sight; the area has no keys of its
    // own to offer.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);  // as wide and, when the page is high enough, as high
    // The page shows through, as it did under the controls.
    area->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setObjectName(QLatin1String(name) + QLatin1String("Content"));
    area->setWidget(content);
    content->setAutoFillBackground(false);  // which setWidget turns on
    // Whatever brings a control the focus (Tab, also where a grid passes it on itself, or a
    // caption's mnemonic) brings it into sight.
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
        if (now && area->widget()->isAncestorOf(now)) BringIntoSight(*area, *now);
    });
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return area;
}

void FitScrolledContent(QScrollArea& area) {
    QWidget& content = *area.widget();
    int bottom = 0;
    for (const QWidget* child : content.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) bottom = std::max(bottom, child->geometry().bottom() + 1);
    content.setMinimumHeight(bottom + kBottomMargin);
}

}  // namespace miretan
