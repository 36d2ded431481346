// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "built_in_picture.h"

namespace miretan {

// Shows a built-in picture, shrunk to a fixed frame, and turns a left click or an activating key
// into the same clicked() signal. The frame must be stored before SetPicture runs, because the
// scaling there measures against it.
PictureLabel::PictureLabel(const QString& resource, QSize frame, Qt::CursorShape cursor,
                           QWidget* parent)
    : QLabel(parent), frame_(frame) {
    SetPicture(resource);
    setAlignment(Qt::AlignCenter);
    setFixedSize(frame);
    setCursor(cursor);
    setFocusPolicy(Qt::TabFocus);
}

void PictureLabel::SetPicture(const QString& resource) {
    if (resource == resource_) return;
    resource_ = resource;
    // Read without QPixmap's loading by name, which keeps the full-size picture in the pixmap
    // cache for the program's life; the label shows only its scaled copy.
    QPixmap picture = QPixmap::fromImage(ReadBuiltInPicture(resource));
    // A 400x100 picture in a 200x100 frame becomes 200x50; one that already fits keeps its size
    // and is centred, never enlarged.
    if (picture.width() > frame_.width() || picture.height() > frame_.height())
        picture = picture.scaled(frame_, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    setPixmap(picture);
}

void PictureLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that took the press, even with the pointer outside, so
    // dragging off before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void PictureLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Enter on the numeric keypad carries KeypadModifier, so that one is ignored; with
            // Ctrl, Shift or Alt held the key goes to QLabel instead.
            if (event->modifiers() & ~Qt::KeypadModifier) break;
            event->accept();
            emit clicked();
            return;
        default:
            break;
    }
    QLabel::keyPressEvent(event);
}

void PictureLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // Drawn after the base class, so the focus frame lies over the picture.
    if (!hasFocus()) return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.backgroundColor = palette().color(QPalette::Window);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

}  // namespace miretan
