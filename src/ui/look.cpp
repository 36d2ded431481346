// SPDX-License-Identifier: GPL-3.0-or-later
#include "look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QThreadPool>

#include "banded_style.h"
#include "program_icon.h"

namespace miretan {

void ApplyLook(QApplication& application) {
    application.setStyle(new BandedStyle);

    QPalette palette;
    const QColor window(0xee, 0xf1, 0xf6);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, QColor(0x1b, 0x1f, 0x2a));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf5, 0xf7, 0xfb));
    palette.setColor(QPalette::Text, QColor(0x1b, 0x1f, 0x2a));
    palette.setColor(QPalette::Button, QColor(0xe3, 0xe8, 0xf0));
    palette.setColor(QPalette::ButtonText, QColor(0x1b, 0x1f, 0x2a));
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(0xf2, 0xf4, 0xf8));
    palette.setColor(QPalette::Mid, QColor(0xa9, 0xb3, 0xc3));
    palette.setColor(QPalette::Dark, QColor(0x8a, 0x95, 0xa8));
    palette.setColor(QPalette::Shadow, QColor(0x5c, 0x66, 0x78));
    palette.setColor(QPalette::Highlight, QColor(0x33, 0x86, 0xd6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe1));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Link, QColor(0, 0, 255));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x90, 0x98, 0xa6));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x90, 0x98, 0xa6));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x90, 0x98, 0xa6));
    application.setPalette(palette);

    QFont font = application.font();
    font.setPointSize(8);
    font.setStretch(90);  // the chart's fonts take the same stretch, and so the same faces
    application.setFont(font);

    // Qt's raster painter shares out a fill of many spans (a long frame line, a large picture's
    // conversion) over the global thread pool, which would start a thread per core at the first
    // frame, each with its stack and heap. The window's fills are small: one helper does them
    // as fast and the window starts sooner, with less memory. Nothing else of the window uses
    // that pool (the plan batches run on threads of their own).
    QThreadPool::globalInstance()->setMaxThreadCount(1);

    application.setWindowIcon(ProgramIcon(QStringLiteral(":/pictures/miretan.png"), 256));
}

}  // namespace miretan
