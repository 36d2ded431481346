// SPDX-License-Identifier: GPL-3.0-or-later
#include "motivation_filter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <utility>

namespace miretan {

QChar FilterMotivationKey(const QString& text, int caret, QChar key) {
    const qsizetype comma = text.indexOf(u',') + 1;  // 1-based; 0 without a comma
    if (key == u'\b') return key;
    if (key == u',' || key == u'.') return comma == 0 && caret > 0 ? QChar(u',') : QChar();
    if (key >= u'0' && key <= u'9') {
        const bool fewDecimals = text.size() - comma <= 1;
        return comma == 0 || fewDecimals || caret < comma ? key : QChar();
    }
    return QChar();
}

KeyPressFilter::KeyPressFilter(QLineEdit& edit, Handler handler)
    : QObject(&edit), edit_(edit), handler_(std::move(handler)) {
    edit_.installEventFilter(this);
    // Input methods deliver composed text without key presses; without them every character
    // comes as a key press, so the filter sees it.
    edit_.setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool KeyPressFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &edit_ || event->type() != QEvent::KeyPress) return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    const QString text = press->text();
    if (text.isEmpty()) return false;
    // Editing commands (Ctrl+C, Ctrl+V, Ctrl+Z...) are shortcuts, not characters. AltGr arrives
    // as Ctrl+Alt, and what it types is text: it goes through the filter.
    const Qt::KeyboardModifiers modifiers = press->modifiers();
    const bool altGr = (modifiers & Qt::ControlModifier) && (modifiers & Qt::AltModifier) &&
                       text.front().isPrint();
    if ((modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !altGr) return false;
    switch (press->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return false;
        default:
            break;
    }
    QChar key = text.front();
    handler_(key);
    if (key.isNull()) return true;
    if (key == text.front() && text.size() == 1) return false;  // passes as typed
    edit_.insert(QString(key));
    return true;
}

}  // namespace miretan
