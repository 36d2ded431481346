// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture that reacts to a click, for the banners and the information icon. Tab reaches it
// and Enter or Space clicks it, with the focus drawn round it.

#include <QLabel>

namespace miretan {

class PictureLabel final : public QLabel {
    Q_OBJECT

public:
    // The picture is scaled down proportionally when it does not fit `frame`.
    PictureLabel(const QString& resource, QSize frame, Qt::CursorShape cursor,
                 QWidget* parent = nullptr);
    // Shows another picture in the same frame (a banner in the interface's language).
    void SetPicture(const QString& resource);
    const QString& Picture() const { return resource_; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize frame_;
    QString resource_;
};

}  // namespace miretan
