// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the window tests.

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

namespace miretan::testing {

// A cell's text as Qt shows it, so that failures print readably.
inline QString Text(const std::string& text) { return QString::fromStdString(text); }

// Handles the modal windows a handler opens: `handle` runs inside the modal loop with each one
// and answers whether it took it (and closed it). Polling stops at the first taken; going out of
// scope stops it as well.
class ModalCatcher : public QObject {
public:
    explicit ModalCatcher(std::function<bool(QWidget&)> handle) : handle_(std::move(handle)) {
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
    }
    bool Caught() const { return caught_; }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == seen_) return;
        seen_ = modal;
        if (!handle_(*modal)) return;
        caught_ = true;
        timer_.stop();
    }

    std::function<bool(QWidget&)> handle_;
    QTimer timer_;
    QWidget* seen_ = nullptr;
    bool caught_ = false;
};

}  // namespace miretan::testing
