// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/chart_render.h"

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <memory>

namespace miretan {

void RenderChart(QChart* chart, QPainter* painter, const QRectF& target, QSizeF size) {
    std::unique_ptr<QGraphicsScene> ownScene;
    QGraphicsScene* scene = chart->scene();
    if (!scene) {
        ownScene = std::make_unique<QGraphicsScene>();
        ownScene->addItem(chart);
        scene = ownScene.get();
    }
    const QRectF geometry = chart->geometry();
    chart->setGeometry(QRectF(geometry.topLeft(), size));
    // The chart lays out its axes and series on posted layout requests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    scene->render(painter, target, chart->sceneBoundingRect());
    chart->setGeometry(geometry);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (ownScene) ownScene->removeItem(chart);  // the scene must not delete the caller's chart
}

}  // namespace miretan
