// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Holds a top-level window's outer size (its frame included) from its first frame on, whatever
// frame the window manager draws. The frame is known only once the window is managed, under a
// reparenting window manager only after it has been mapped; so until its first paint the client
// is sized anew whenever the frame margins change, which the window learns with the move or
// resize that comes with the frame or, at the latest, with its first expose. The held sides are
// given to the window manager as size constraints (the same minimum and maximum), so that it offers
// no resizing of them.
//
// The held width is the client's that the normal frame leaves: the pages inside are laid out for
// it. Maximised, the client keeps it and the outer width is that plus the frame the window manager
// draws then, which can be narrower (openbox drops the side borders: 1200 for a 1202 rule); the
// client is not widened to make up for borders the window manager took away.

#include <QMargins>
#include <QObject>
#include <QSize>

class QWidget;
class QWindow;

namespace miretan {

class OuterSizeKeeper final : public QObject {
public:
    enum class Held { Width, WidthAndHeight };
    enum class Centre { AtFirstShow, AtEveryShow };

    // Sizes the window's client to `outer` at once, as though it had no frame.
    OuterSizeKeeper(QWidget& window, QSize outer, Held held, Centre centre);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Constrain(QSize client);
    QMargins ReadFrame() const;
    QSize OuterNow() const;
    void Fit();  // the client for the frame as it is now
    void PlaceCentred();
    void KeepMaximisedWidth();

    QWidget& window_;
    const QSize outer_;
    const Held held_;
    const Centre centre_;
    QMargins frame_;
    QWindow* watchedHandle_ = nullptr;  // the native window whose exposes are watched
    bool shown_ = false;
    bool painted_ = false;  // the first frame of this showing is drawn
    bool placing_ = false;  // centred at this showing and not yet painted
    bool fixingMaximised_ = false;
};

}  // namespace miretan
