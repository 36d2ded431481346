// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for pages placed by pixel.

#include <QFont>
#include <QLatin1String>
#include <QRect>
#include <QString>
#include <QWidget>
#include <initializer_list>

namespace miretan {

inline QFont Bold(const QWidget& widget) {
    QFont font = widget.font();
    font.setBold(true);
    return font;
}

// A control with its name (which tests and accessibility tools find it by) at its place.
template <typename Widget>
Widget* Make(QWidget& parent, const char* name, QRect geometry) {
    auto* widget = new Widget(&parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// A caption as it is shown: the mnemonic's marker dropped, a doubled one kept as one "&".
inline QString WithoutMnemonic(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

// The keyboard order of a page's controls, first to last.
inline void SetTabChain(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous) QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

}  // namespace miretan
