// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting for a window's first painted frame, and the peak resident memory of the process: what
// the start-up benchmarks and the two first-frame programs share.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <fstream>
#include <string>

namespace miretan::bench {

// Set when the window receives its first paint event. The frame is complete once the event
// processing that delivered it returns, since one repaint paints the whole window.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget& window) { window.installEventFilter(this); }
    bool Painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted_ = true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};

// Shows the window and returns after its first frame has been painted.
inline void ShowUntilPainted(QWidget& window) {
    FirstPaint paint(window);
    window.show();
    while (!paint.Painted()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// VmHWM of /proc/self/status, in kB: the most memory the process has held resident.
inline long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

}  // namespace miretan::bench
