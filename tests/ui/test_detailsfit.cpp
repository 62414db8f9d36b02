// SPDX-License-Identifier: MIT
// The coil details window fits its screen at any scale: run at QT_SCALE_FACTOR 1, 1.5
// and 2, on Qt's offscreen screen and under Xvfb with a window manager. It opens within
// the screen's available area, keeps every table row reachable when made small, never
// shrinks below the table's columns, and its plot's axis titles stand clear of the tick
// labels. With WENDOVA_SCREENSHOTS set, it saves the windows it opens there.
#include "tests/ui/windowdriver.h"

#include "control/panels.h"
#include "ui/detailswindow.h"
#include "ui/impedanceplot.h"

#include <algorithm>
#include <array>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>

using namespace wendova;
using namespace wendova::testing;

namespace {

// The answers the windows are opened on: the mode's two options, then the four fields.
struct Answer {
    const char* Options[2];
    const char* Fields[4];
};
// The typical request: 10 µH on a 10 mm core, 0.5 mm wire.
constexpr Answer OneLayer{{"Option2", "Option3"}, {"10", "10", "0.5", "0"}};
// 100 µH on a 10 mm core 20 mm long, 0.5 mm wire.
constexpr Answer Multilayer{{"Option2", "Option4"}, {"100", "10", "0.5", "20"}};
// 330 µH on the same: 242.5 turns, more than the AC resistance works wire by wire.
constexpr Answer LargeMultilayer{{"Option2", "Option4"}, {"330", "10", "0.5", "20"}};
// Two turns of 2 mm wire on a 40 mm core, 6 mm long: its impedance falls to
// milliohms, whose labels are the widest.
constexpr Answer FewTurns{{"Option1", "Option3"}, {"2", "40", "2", "6"}};

// The details of an answer, once worked out and shown.
DetailsWindow* OpenDetails(MainWindow& window, const Answer& answer) {
    const char* const fields[] = {"IndNAlt", "Dnucleo", "Dfio", "EspComp"};
    for (const char* option : answer.Options) {
        QTest::mouseClick(Find<QRadioButton>(window, option), Qt::LeftButton, {}, QPoint(6, 8));
    }
    for (int i = 0; i < 4; ++i) {
        auto* field = Find<QLineEdit>(window, fields[i]);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QString::fromUtf8(answer.Fields[i]));
    }
    // A message box would hold the test up: answer it and say what it said.
    QTimer::singleShot(500, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            qWarning("message: %s", qPrintable(box->text()));
            box->accept();
        }
    });
    PressReturn(window, "IndNAlt");
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        qFatal("the window does not become active");
    }
    QTest::keyClick(Find<QLineEdit>(window, "IndNAlt"), Qt::Key_D, Qt::ControlModifier);
    DetailsWindow* details = DetailsOf(window).Open(ActivePanel(StateOf(window)));
    if (details == nullptr) {
        qFatal("no details window");
    }
    if (!DetailsProbe::Figures(*details)) {
        QSignalSpy ready(details, &DetailsWindow::Ready);
        if (!ready.wait(10000)) {
            qFatal("the details never arrive");
        }
    }
    if (!QTest::qWaitForWindowExposed(details)) {
        qFatal("the details window is not shown");
    }
    return details;
}

QString Scale() {
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
}

void SaveScreenshot(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("WENDOVA_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        window->grab().save(
            QDir(folder).filePath(QStringLiteral("%1-scale%2.png").arg(name, Scale())));
    }
}

QString Rect(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Text and frame lines: dark in every channel. The curve (blue), the markers (green,
// red) and the dotted grid (grey) are not.
bool Ink(QRgb pixel) {
    return qRed(pixel) < 128 && qGreen(pixel) < 128 && qBlue(pixel) < 128;
}

// Runs of neighbouring columns (or rows) that hold ink, as [first, last] pairs.
std::vector<std::pair<int, int>> Runs(const std::vector<bool>& inked) {
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < int(inked.size()); ++i) {
        if (!inked[i]) {
            continue;
        }
        if (!runs.empty() && runs.back().second == i - 1) {
            runs.back().second = i;
        } else {
            runs.emplace_back(i, i);
        }
    }
    return runs;
}

// The plot's frame: the leftmost column and the lowest row that are ink for most of
// their length.
QPoint FrameCorner(const QImage& image) {
    int left = -1;
    for (int x = 0; x < image.width() && left < 0; ++x) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            count += Ink(image.pixel(x, y)) ? 1 : 0;
        }
        left = count > image.height() / 2 ? x : -1;
    }
    int bottom = -1;
    for (int y = image.height() - 1; y >= 0 && bottom < 0; --y) {
        int count = 0;
        for (int x = 0; x < image.width(); ++x) {
            count += Ink(image.pixel(x, y)) ? 1 : 0;
        }
        bottom = count > image.width() / 2 ? y : -1;
    }
    return {left, bottom};
}

} // namespace

class TestDetailsFit : public QObject {
    Q_OBJECT
private slots:
    void opensWithinTheScreen_data();
    void opensWithinTheScreen();
    void everyRowReachableWhenSmall_data();
    void everyRowReachableWhenSmall();
    void axisTitlesClearOfTickLabels_data();
    void axisTitlesClearOfTickLabels();
};

void TestDetailsFit::opensWithinTheScreen_data() {
    QTest::addColumn<bool>("multilayer");
    QTest::newRow("one layer") << false;
    QTest::newRow("multilayer") << true;
}

// Expected: the whole window, its frame included, inside the available area of the
// main window's screen; its least size no larger than that area.
void TestDetailsFit::opensWithinTheScreen() {
    QFETCH(bool, multilayer);
    const auto window = ActiveWindow();
    DetailsWindow* details = OpenDetails(*window, multilayer ? Multilayer : OneLayer);
    // A window manager frames the window after it is shown.
    QTest::qWait(300);
    const QRect area = window->screen()->availableGeometry();
    QVERIFY2(area.contains(details->frameGeometry()),
             qPrintable(Rect(details->frameGeometry()) + " outside " + Rect(area)));
    QVERIFY(details->minimumWidth() <= area.width() && details->minimumHeight() <= area.height());
    SaveScreenshot(details, multilayer ? "details-multilayer" : "details-onelayer");
}

void TestDetailsFit::everyRowReachableWhenSmall_data() {
    QTest::addColumn<int>("coil"); // one layer, several layers, more turns in several layers
    QTest::addColumn<QString>("megahertz"); // typed in MHz; empty keeps the one it opens at
    QTest::addColumn<bool>("outside");      // the AC resistance there outside its range
    QTest::newRow("one layer") << 0 << QString() << false;
    // 0.5 mm wire at 1 MHz has 3.8 skin depths in its radius: the 141 turns are worked wire
    // by wire, and the AC rows hold their 5 % without a note.
    QTest::newRow("several layers at 1 MHz") << 1 << QStringLiteral("1") << false;
    // 242.5 turns at 0.75 MHz (3.3 skin depths, below the self-resonance at 0.88 MHz): every
    // AC row carries its outside-the-range note and the resonance's, the tallest rows the
    // table has.
    QTest::newRow("more turns in several layers at 0.75 MHz")
        << 2 << QStringLiteral("0.75") << true;
}

// State: the window at its least size. Expected: each row of the table, scrolled to,
// stands whole in sight: neither cut by the table nor beyond the window; the first two
// columns (figure and value) are wholly in sight.
void TestDetailsFit::everyRowReachableWhenSmall() {
    QFETCH(int, coil);
    QFETCH(QString, megahertz);
    QFETCH(bool, outside);
    const std::array coils{&OneLayer, &Multilayer, &LargeMultilayer};
    const auto window = ActiveWindow();
    DetailsWindow* details = OpenDetails(*window, *coils.at(static_cast<size_t>(coil)));
    if (!megahertz.isEmpty()) {
        details->findChild<QComboBox*>(QStringLiteral("DetailsFrequencyUnit"))->setCurrentIndex(1);
        auto* field = details->findChild<QLineEdit*>(QStringLiteral("DetailsFrequency"));
        field->selectAll();
        QTest::keyClicks(field, megahertz);
        QCOMPARE(DetailsProbe::Figures(*details)->Frequency, megahertz.toDouble() * 1e6);
        QCOMPARE(DetailsProbe::Figures(*details)->AcResistance.State,
                 outside ? physics::Validity::Outside : physics::Validity::Within);
        QTest::qWait(100);
        SaveScreenshot(details, QStringLiteral("details-multilayer-%1MHz").arg(megahertz));
    }
    details->resize(details->minimumSize());
    QTest::qWait(100);
    QCoreApplication::processEvents();
    auto* scroll = details->findChild<QScrollArea*>(QStringLiteral("DetailsScroll"));
    auto* table = details->findChild<QTableWidget*>();
    QWidget* view = scroll->viewport();
    for (int row = 0; row < table->rowCount(); ++row) {
        const QRect cell = table->visualRect(table->model()->index(row, 1));
        QVERIFY2(table->viewport()->rect().contains(cell),
                 qPrintable(QStringLiteral("row %1 at %2 cut by the table's %3x%4")
                                .arg(row)
                                .arg(Rect(cell))
                                .arg(table->viewport()->width())
                                .arg(table->viewport()->height())));
        // A row whose notes wrap taller than the view is reached from its top: as much
        // of it as the view holds is in sight, its figure and value first.
        const int shown = std::min(cell.height(), view->height());
        const QPoint top = table->viewport()->mapTo(scroll->widget(), cell.topLeft());
        // The margin rounds up: an odd height would leave its last line a pixel out.
        scroll->ensureVisible(top.x() + cell.width() / 2, top.y() + shown / 2, 0, (shown + 1) / 2);
        const QRect seen(table->viewport()->mapTo(view, cell.topLeft()),
                         QSize(cell.width(), shown));
        QVERIFY2(seen.top() >= 0 && seen.bottom() < view->height(),
                 qPrintable(QStringLiteral("row %1 at %2 not in sight in %3x%4")
                                .arg(row)
                                .arg(Rect(seen))
                                .arg(view->width())
                                .arg(view->height())));
    }
    const QHeaderView* columns = table->horizontalHeader();
    QVERIFY2(columns->sectionSize(0) + columns->sectionSize(1) <= table->viewport()->width(),
             qPrintable(QStringLiteral("columns %1 + %2 in %3")
                            .arg(columns->sectionSize(0))
                            .arg(columns->sectionSize(1))
                            .arg(table->viewport()->width())));
}

// The plot as the screen shows it. Left of the frame, from the edge: the rotated title,
// then blank columns, then the impedance labels. Below it: the frequency labels, blank
// rows, the title.
void TestDetailsFit::axisTitlesClearOfTickLabels_data() {
    QTest::addColumn<bool>("fewTurns");
    QTest::newRow("ohms to megohms") << false;
    QTest::newRow("milliohms") << true;
}

void TestDetailsFit::axisTitlesClearOfTickLabels() {
    QFETCH(bool, fewTurns);
    const auto window = ActiveWindow();
    DetailsWindow* details = OpenDetails(*window, fewTurns ? FewTurns : OneLayer);
    const QImage image =
        DetailsProbe::Plot(*details)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = DetailsProbe::Plot(*details)->devicePixelRatioF();
    const QPoint corner = FrameCorner(image);
    QVERIFY2(corner.x() > 0 && corner.y() > 0, "no frame found");
    std::vector<bool> columns(corner.x(), false);
    for (int x = 0; x < corner.x(); ++x) {
        for (int y = 0; y < corner.y() && !columns[x]; ++y) {
            columns[x] = Ink(image.pixel(x, y));
        }
    }
    const auto left = Runs(columns);
    const int line = qCeil(DetailsProbe::Plot(*details)->fontMetrics().lineSpacing() * ratio);
    QVERIFY2(left.size() >= 2, qPrintable(QStringLiteral("%1 runs").arg(left.size())));
    QVERIFY2(left.front().second - left.front().first < line,
             qPrintable(QStringLiteral("the title's columns %1 to %2 run into the labels")
                            .arg(left.front().first)
                            .arg(left.front().second)));
    std::vector<bool> rows(image.height() - corner.y() - 1, false);
    for (int y = corner.y() + 1; y < image.height(); ++y) {
        for (int x = corner.x() + 1; x < image.width() && !rows[y - corner.y() - 1]; ++x) {
            rows[y - corner.y() - 1] = Ink(image.pixel(x, y));
        }
    }
    const auto below = Runs(rows);
    QVERIFY2(below.size() >= 2, qPrintable(QStringLiteral("%1 runs below").arg(below.size())));
    QVERIFY(below.front().second - below.front().first < line);
    SaveScreenshot(DetailsProbe::Plot(*details),
                   fewTurns ? "details-plot-milliohms" : "details-plot");
}

QTEST_MAIN(TestDetailsFit)
#include "test_detailsfit.moc"
