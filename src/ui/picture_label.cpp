// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_label.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPixmap>

namespace miretan {

PictureLabel::PictureLabel(const QString& resource, QSize frame, Qt::CursorShape cursor,
                           QWidget* parent)
    : QLabel(parent) {
    // Read without QPixmap's loading by name, which keeps the full-size picture in the pixmap
    // cache for the program's life; the label shows only its scaled copy.
    QPixmap picture = QPixmap::fromImage(QImageReader(resource).read());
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
