// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The motivation field takes a decimal with a comma and at most two decimals, typed one
// character at a time. Text pasted in is not filtered; the run converts whatever the field holds.

#include <functional>

#include <QChar>
#include <QObject>
#include <QString>

class QLineEdit;

namespace miretan {

// What a typed character becomes in a field holding `text` with `caret` characters in front of
// the caret (or of the selection): the character itself, a comma for a full stop, or a null
// QChar when it is discarded.
QChar FilterMotivationKey(const QString& text, int caret, QChar key);

// Hands every character typed into a line edit to a key-press handler that may replace or
// discard it, before the field sees it. Keyboard commands (Ctrl or Meta held), Tab, Delete and
// keys without text are not typed characters and pass untouched.
class KeyPressFilter final : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(QChar& key)>;  // a null key discards the character
    KeyPressFilter(QLineEdit& edit, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit& edit_;
    Handler handler_;
};

}  // namespace miretan
