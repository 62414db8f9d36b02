// SPDX-License-Identifier: MIT
#include "ui/svgpicture.h"

#include "layout/diagramlabels.h"
#include "ui/svgicon.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QLatin1String>
#include <QPaintDevice>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

namespace wendova {

QString KeptDrawing(const QString& file) {
    return file.endsWith(QLatin1String(".svg")) ? file.chopped(4) + QLatin1String(".rgb")
                                                : QString();
}

SvgPicture::SvgPicture(const QString& file, QWidget* parent) : QWidget(parent), file_(file) {}

SvgPicture::~SvgPicture() = default;

namespace {

QByteArray FileText(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace

void SvgPicture::Speak(const Catalogue& words) {
    QByteArray said;
    if (words.Code() != EnglishCode) {
        QString text = QString::fromUtf8(FileText(file_));
        for (const DiagramLabel& label : DiagramLabels()) {
            const QRegularExpression element(
                QStringLiteral("(<text id=\"%1\"[^>]*>)[^<]*(</text>)")
                    .arg(QLatin1String(label.Id.data(), qsizetype(label.Id.size()))));
            const QString spoken = QString::fromUtf8(words(label.Words)).toHtmlEscaped();
            text.replace(element, QStringLiteral("\\1") + spoken + QStringLiteral("\\2"));
        }
        said = text.toUtf8();
    }
    if (said == said_) {
        return;
    }
    said_ = said;
    renderer_.reset();
    drawn_ = QPixmap();
    update();
}

QByteArray SvgPicture::Source() const {
    return said_.isEmpty() ? FileText(file_) : said_;
}

void SvgPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, Drawing(DevicePixelRatio(painter)));
}

// The picture drawn at `ratio` device pixels to a logical pixel, as QSvgRenderer draws it
// straight onto a device of that ratio.
QPixmap SvgPicture::Drawing(qreal ratio) {
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (drawn_.size() == pixels && drawn_.devicePixelRatio() == ratio) {
        return drawn_;
    }
    // At one device pixel to a logical pixel the drawing kept beside the file shows the
    // same pixels, without parsing the file or laying out its text.
    if (ratio == 1 && said_.isEmpty()) {
        const QResource kept(KeptDrawing(file_));
        const QByteArray bytes = kept.isValid() ? kept.uncompressedData() : QByteArray();
        if (bytes.size() == qsizetype(pixels.width()) * pixels.height() * 3) {
            drawn_ = QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(bytes.constData()),
                                               pixels.width(), pixels.height(), pixels.width() * 3,
                                               QImage::Format_RGB888));
            return drawn_;
        }
    }
    if (!renderer_) {
        renderer_ = said_.isEmpty() ? std::make_unique<QSvgRenderer>(file_)
                                    : std::make_unique<QSvgRenderer>(said_);
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer_->render(&painter, QRectF(QPointF(0, 0), QSizeF(size())));
    painter.end();
    drawn_ = QPixmap::fromImage(image);
    return drawn_;
}

} // namespace wendova
