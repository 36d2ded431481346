// SPDX-License-Identifier: GPL-3.0-or-later
#include "outer_size.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace miretan {

namespace {

QSize Less(QSize outer, const QMargins& frame) {
    return {outer.width() - frame.left() - frame.right(),
            outer.height() - frame.top() - frame.bottom()};
}

}  // namespace

OuterSizeKeeper::OuterSizeKeeper(QWidget& window, QSize outer, Held held, Centre centre)
    : QObject(&window), window_(window), outer_(outer), held_(held), centre_(centre) {
    Constrain(outer);
    window_.resize(outer);
    window_.installEventFilter(this);
}

void OuterSizeKeeper::Constrain(QSize client) {
    window_.setMinimumWidth(client.width());
    window_.setMaximumWidth(client.width());
    if (held_ == Held::WidthAndHeight) {
        window_.setMinimumHeight(client.height());
        window_.setMaximumHeight(client.height());
    }
}

QMargins OuterSizeKeeper::ReadFrame() const {
    const QWindow* handle = window_.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QSize OuterSizeKeeper::OuterNow() const {
    if (held_ == Held::WidthAndHeight) return outer_;
    return {outer_.width(), window_.height() + frame_.top() + frame_.bottom()};
}

void OuterSizeKeeper::Fit() {
    // Once the first frame is drawn the frame is known. Later changes of it are the window
    // manager's own doing, such as the borders it drops while a window is maximised (announced
    // before the state change itself): following them would resize the window and undo what
    // the window manager does.
    if (painted_ || (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    const QMargins frame = ReadFrame();
    if (frame == frame_) return;
    const QSize outer = OuterNow();
    frame_ = frame;
    const QSize client = Less(outer, frame_);
    Constrain(client);
    window_.resize(client);
    if (placing_) PlaceCentred();
}

void OuterSizeKeeper::PlaceCentred() {
    const QScreen* screen = window_.screen();
    if (!screen) return;
    QRect outer(QPoint(), OuterNow());
    outer.moveCenter(screen->availableGeometry().center());
    // The client's corner inside the frame this keeper knows. move() would place the frame's
    // corner by the margins Qt has at that moment, which for a window shown again (unframed
    // while hidden, framed anew by the window manager) can be none: the client would then sit
    // where the frame should, the whole window a title bar above the centre, and the margins
    // that come with the new frame are the known ones, so nothing would place it again.
    window_.setGeometry(
        QRect(outer.topLeft() + QPoint(frame_.left(), frame_.top()), window_.size()));
}

void OuterSizeKeeper::KeepMaximisedWidth() {
    if (!(window_.windowState() & Qt::WindowMaximized) || fixingMaximised_) return;
    if (window_.width() == Less(outer_, frame_).width()) return;  // the constraints were kept
    // A window manager that ignores the constraints (or has none to keep) made the window
    // wider: give it the tallest height at the held width instead, on the screen. Later, since
    // the window must not be resized inside the state change that is being delivered.
    fixingMaximised_ = true;
    QTimer::singleShot(0, this, [this] {
        fixingMaximised_ = false;
        const QScreen* screen = window_.screen();
        if (!(window_.windowState() & Qt::WindowMaximized) || !screen) return;
        const QRect area = screen->availableGeometry();
        QRect outer(area.topLeft(),
                    QSize(outer_.width(), held_ == Held::Width ? area.height() : outer_.height()));
        outer.moveCenter(area.center());
        window_.setWindowState(window_.windowState() & ~Qt::WindowMaximized);
        window_.setGeometry(outer.marginsRemoved(frame_));
    });
}

bool OuterSizeKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) {
        // A reparenting window manager has put its frame round the window by the time it is
        // first exposed; the client is sized for it before that expose paints it.
        if (watched == window_.windowHandle() && event->type() == QEvent::Expose) Fit();
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::Show:
            // A window manager unframes a hidden window and frames it anew when it is shown.
            painted_ = false;
            if (QWindow* handle = window_.windowHandle(); handle && handle != watchedHandle_) {
                handle->installEventFilter(this);
                watchedHandle_ = handle;
            }
            // Every showing starts at the window's own size: a hidden window may have been
            // maximised before.
            if (held_ == Held::WidthAndHeight)
                window_.setWindowState(window_.windowState() &
                                       ~(Qt::WindowMaximized | Qt::WindowFullScreen));
            Fit();
            if (held_ == Held::WidthAndHeight) window_.resize(Less(outer_, frame_));
            if (!shown_ || centre_ == Centre::AtEveryShow) {
                placing_ = true;
                PlaceCentred();
            }
            shown_ = true;
            break;
        case QEvent::Paint:
            painted_ = true;
            placing_ = false;  // from now on the user may move it
            break;
        case QEvent::Move:
            Fit();
            break;
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            Fit();
            KeepMaximisedWidth();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace miretan
