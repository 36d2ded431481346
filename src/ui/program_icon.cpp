// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include "built_in_picture.h"

namespace miretan {

namespace {

// Draws an icon from one built-in picture, decoded only when something asks for pixels.
// ProgramIcon gives the engine to a QIcon, which owns it. Drawing goes through pixmap, which keeps
// the decoded picture in picture_ and scales from that, while questions about size are answered
// from side_ alone and decode nothing.
class ProgramIconEngine final : public QIconEngine {
public:
    ProgramIconEngine(QString resource, int side) : resource_(std::move(resource)), side_(side) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        // A picture that could not be read stays null, so the next call tries again.
        if (picture_.isNull()) picture_ = QPixmap::fromImage(ReadBuiltInPicture(resource_));
        if (picture_.isNull() || size.isEmpty()) return {};
        const QSize fitted = actualSize(size, QIcon::Normal, QIcon::Off);
        return fitted == picture_.size()
                   ? picture_
                   : picture_.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        // Never enlarges: with a side of 256, 64 × 32 gives 32 × 32 and 512 × 512 gives 256 × 256.
        return QSize(side_, side_).scaled(size.boundedTo(QSize(side_, side_)), Qt::KeepAspectRatio);
    }
    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return {QSize(side_, side_)};
    }
    QIconEngine* clone() const override { return new ProgramIconEngine(resource_, side_); }
    QString key() const override { return QStringLiteral("miretan-picture"); }
    bool isNull() override { return false; }

private:
    QString resource_;
    int side_;
    QPixmap picture_;
};

}  // namespace

QIcon ProgramIcon(const QString& resource, int side) {
    return QIcon(new ProgramIconEngine(resource, side));
}

}  // namespace miretan
