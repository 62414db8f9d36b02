// SPDX-License-Identifier: MIT
// The window on a dense screen. Run with QT_SCALE_FACTOR=2: it keeps its layout in
// logical pixels and draws its pictures and text at the device pixel ratio, not at
// ratio 1 and stretched.
#include "tests/ui/shrunk.h"
#include "tests/ui/windowdriver.h"

#include "layout/controltable.h"
#include "ui/twips.h"

#include <QPainter>
#include <QRadioButton>
#include <QSvgRenderer>

using namespace wendova;
using namespace wendova::testing;

namespace {

constexpr int Ratio = 2;

// The window drawn at ratio 1, as an ordinary screen shows it.
QImage DrawnAtRatioOne(QWidget& window) {
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&image);
    return image;
}

QImage Shrunk(const QImage& image) {
    return testing::Shrunk(image, Ratio);
}

// A picture drawn at ratio 1 and stretched to the ratio.
QImage Stretched(const QImage& image, Qt::TransformationMode mode) {
    return image.scaled(image.size() * Ratio, Qt::IgnoreAspectRatio, mode);
}

// The share of pixels, in per mille, whose colours differ clearly.
int Differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) {
        qFatal("images of different sizes");
    }
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            const int most =
                std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                          std::abs(p.blue() - q.blue()), std::abs(p.alpha() - q.alpha())});
            count += most > 40 ? 1 : 0;
        }
    }
    return int(1000LL * count / (a.width() * a.height()));
}

// `svg` drawn straight onto `back` at `ratio`, `logical` pixels large.
QImage DrawnSvg(const QString& svg, QSize logical, int ratio, QColor back) {
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(back);
    QPainter painter(&image);
    QSvgRenderer(svg).render(&painter, QRectF(QPointF(0, 0), QSizeF(logical)));
    painter.end();
    image.setDevicePixelRatio(1);
    return image;
}

// A window in the mode that `option` selects, after `reports` calculations of the
// typical request: the Form Factor notice shows.
std::unique_ptr<MainWindow> WindowWithReports(const QString& option, int reports) {
    auto window = StartedWindow();
    if (!option.isEmpty()) {
        QTest::mouseClick(Find<QRadioButton>(*window, option.toUtf8().constData()), Qt::LeftButton,
                          {}, QPoint(6, 8));
    }
    TypeTypicalRequest(*window);
    for (int i = 0; i < reports; ++i) {
        PressReturn(*window, "IndNAlt");
    }
    return window;
}

} // namespace

class TestScale : public QObject {
    Q_OBJECT
private slots:
    void windowKeepsItsSizeInLogicalPixels();
    void controlsKeepTheirPlaces();
    void pictureAtRatioTwoShowsTheLayoutOfRatioOne();
    void drawnAtTheRatioNotStretched_data();
    void drawnAtTheRatioNotStretched();
    void windowIconHasPixelsForTheRatio();
};

void TestScale::windowKeepsItsSizeInLogicalPixels() {
    const auto window = StartedWindow();
    QCOMPARE(window->devicePixelRatio(), qreal(Ratio));
    QCOMPARE(window->frameGeometry().size(), PixelSize(OpenedWidth, OpenedHeight));
    const QPixmap grab = window->grab();
    QCOMPARE(grab.devicePixelRatio(), qreal(Ratio));
    QCOMPARE(grab.size(), window->size() * Ratio);
}

void TestScale::controlsKeepTheirPlaces() {
    const auto window = StartedWindow();
    for (const ControlRow& row : MainWindowControls()) {
        QVERIFY2(Find(*window, row.Name)->geometry() ==
                     PixelRect(row.X, row.Y, row.Width, row.Height),
                 row.Name);
    }
}

// Text is hinted a little differently at each size: some 4 pixels in 1000 differ. The
// same picture one pixel out of place differs in some 70.
void TestScale::pictureAtRatioTwoShowsTheLayoutOfRatioOne() {
    const auto window = WindowWithReports({}, 2);
    const QImage dense = window->grab().toImage();
    QVERIFY(Differing(Shrunk(dense), DrawnAtRatioOne(*window)) <= 10);
}

void TestScale::drawnAtTheRatioNotStretched_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("reports");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QSize>("drawn");
    QTest::addColumn<QString>("svg");
    // `drawn`: the part of the control that shows the picture, when not all of it.
    QTest::newRow("one-layer diagram")
        << "" << 0 << "Image1" << QSize() << ":/wendova/onelayer.svg";
    QTest::newRow("multilayer diagram")
        << "Option4" << 0 << "Image2" << QSize() << ":/wendova/multilayer.svg";
    QTest::newRow("program icon") << "" << 0 << "Picture1" << QSize(32, 32) << ":/wendova/icon.svg";
    QTest::newRow("result panel") << "" << 1 << "Resulta1" << QSize() << "";
    QTest::newRow("grey result panel") << "" << 2 << "Resulta1" << QSize() << "";
    QTest::newRow("Form Factor notice") << "" << 1 << "Frame2" << QSize() << "";
    QTest::newRow("button") << "" << 0 << "Command1" << QSize() << "";
    QTest::newRow("option in its frame") << "" << 0 << "Option3" << QSize() << "";
    QTest::newRow("field caption") << "" << 0 << "Label1" << QSize() << "";
}

// The control at ratio 2 against the same control at ratio 1: the same picture, shrunk;
// far from the ratio-1 picture stretched, whether by blocks or smoothly; and for a
// picture file, that file drawn at ratio 2.
void TestScale::drawnAtTheRatioNotStretched() {
    QFETCH(QString, option);
    QFETCH(int, reports);
    QFETCH(QString, control);
    QFETCH(QSize, drawn);
    QFETCH(QString, svg);
    const auto window = WindowWithReports(option, reports);
    QWidget* widget = Find(*window, control.toUtf8().constData());
    const QRect area(widget->mapTo(window.get(), QPoint(0, 0)),
                     drawn.isValid() ? drawn : widget->size());
    const QImage dense =
        window->grab().toImage().copy(QRect(area.topLeft() * Ratio, area.size() * Ratio));
    const QImage plain = DrawnAtRatioOne(*window).copy(area);
    QVERIFY(Differing(Shrunk(dense), plain) <= 20);
    QVERIFY(Differing(dense, Stretched(plain, Qt::FastTransformation)) >= 30);
    QVERIFY(Differing(dense, Stretched(plain, Qt::SmoothTransformation)) >= 30);
    if (!svg.isEmpty()) {
        QVERIFY(Differing(dense, DrawnSvg(svg, area.size(), Ratio, QColor::fromRgb(WindowBack))) <=
                2);
    }
}

void TestScale::windowIconHasPixelsForTheRatio() {
    const auto window = StartedWindow();
    const QImage icon = window->windowIcon().pixmap(QSize(32, 32), Ratio).toImage();
    QCOMPARE(icon.size(), QSize(64, 64));
    QCOMPARE(icon.devicePixelRatio(), qreal(Ratio));
    QImage bare = icon;
    bare.setDevicePixelRatio(1);
    QVERIFY(Differing(bare,
                      DrawnSvg(":/wendova/icon.svg", QSize(32, 32), Ratio, Qt::transparent)) <= 2);
}

QTEST_MAIN(TestScale)
#include "test_scale.moc"
