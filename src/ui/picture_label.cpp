// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_label.h"

#include <QMouseEvent>
#include <QPixmap>

namespace miretan {

PictureLabel::PictureLabel(const QString& resource, QSize frame, Qt::CursorShape cursor,
                           QWidget* parent)
    : QLabel(parent) {
    QPixmap picture(resource);
    if (picture.width() > frame.width() || picture.height() > frame.height())
        picture = picture.scaled(frame, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    setPixmap(picture);
    setAlignment(Qt::AlignCenter);
    setFixedSize(frame);
    setCursor(cursor);
}

void PictureLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

}  // namespace miretan
