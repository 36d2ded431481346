// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture that reacts to a click, for the banners and the information icon.

#include <QLabel>

namespace miretan {

class PictureLabel final : public QLabel {
    Q_OBJECT

public:
    // The picture is scaled down proportionally when it does not fit `frame`.
    PictureLabel(const QString& resource, QSize frame, Qt::CursorShape cursor,
                 QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace miretan
