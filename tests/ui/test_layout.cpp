// SPDX-License-Identifier: MIT
// The window's looks: geometry from the table, captions that fit, reports that fit a
// panel, and colours that no desktop theme changes.
#include "tests/ui/windowdriver.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

using namespace wendova;
using namespace wendova::testing;

namespace {

// The room a control gives its caption, as its style lays it out.
QRect CaptionRoom(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool isOption = qobject_cast<QRadioButton*>(button) != nullptr;
        return button->style()->subElementRect(isOption ? QStyle::SE_RadioButtonContents
                                                        : QStyle::SE_PushButtonContents,
                                               &option, button);
    }
    if (qobject_cast<QGroupBox*>(widget) != nullptr) {
        // The caption stands in the top border, clear of its corners.
        return widget->rect().adjusted(8, 0, -8, 0);
    }
    return widget->contentsRect();
}

QString CaptionOf(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        return frame->title();
    }
    return qobject_cast<QLabel*>(widget)->text();
}

bool Captioned(const QWidget* widget) {
    return (qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
            qobject_cast<const QGroupBox*>(widget)) &&
           !widget->isHidden() && !widget->objectName().isEmpty();
}

// Where a control's caption is drawn, in the window's coordinates: left in its room, a
// push button's centred.
QRect CaptionRect(const MainWindow& window, QWidget* widget) {
    const QRect room = CaptionRoom(widget);
    const QSize needed = widget->fontMetrics().size(Qt::TextSingleLine, CaptionOf(widget));
    QRect drawn(room.topLeft(), QSize(needed.width(), widget->fontMetrics().ascent()));
    if (qobject_cast<QPushButton*>(widget) != nullptr) {
        drawn.moveCenter(room.center());
    }
    return QRect(widget->mapTo(&window, drawn.topLeft()), drawn.size());
}

// No two captions are drawn over each other.
void CheckNoCaptionsOverlap(const MainWindow& window) {
    QList<QWidget*> captioned;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (Captioned(widget) && !CaptionOf(widget).isEmpty()) {
            captioned.append(widget);
        }
    }
    for (qsizetype i = 0; i < captioned.size(); ++i) {
        for (qsizetype j = i + 1; j < captioned.size(); ++j) {
            const QRect a = CaptionRect(window, captioned[i]);
            const QRect b = CaptionRect(window, captioned[j]);
            QVERIFY2(!a.intersects(b), qPrintable(QString("'%1' and '%2' overlap")
                                                      .arg(CaptionOf(captioned[i]),
                                                           CaptionOf(captioned[j]))));
        }
    }
}

// Every captioned control of the window, with what it shows now.
void CheckEveryCaptionFits(const MainWindow& window) {
    const QList<QWidget*> controls = window.findChildren<QWidget*>();
    for (QWidget* widget : controls) {
        if (!Captioned(widget)) {
            continue;
        }
        const QRect room = CaptionRoom(widget);
        const QSize needed = widget->fontMetrics().size(Qt::TextSingleLine, CaptionOf(widget));
        QVERIFY2(needed.width() <= room.width() && widget->fontMetrics().ascent() <= room.height(),
                 qPrintable(QString("%1 needs %2 x %3 pixels, has %4 x %5")
                                .arg(widget->objectName())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(room.width())
                                .arg(room.height())));
    }
}

QImage WindowImage(MainWindow& window) {
    return window.grab().toImage();
}

QColor PixelOf(const QImage& image, const MainWindow& window, const char* name, QPoint inside) {
    return image.pixelColor(Find(window, name)->mapTo(&window, inside));
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void controlsStandWhereTheTableSays_data();
    void controlsStandWhereTheTableSays();
    void captionsFitInEveryMode_data();
    void captionsFitInEveryMode();
    void twelveLineReportsFitAPanel_data();
    void twelveLineReportsFitAPanel();
    void coloursHoldUnderADarkTheme();
};

// Run again with only the DejaVu fonts installed (test_layout_dejavu): the run says
// which face it expects, and holds the fonts to it.
void TestLayout::initTestCase() {
    const QString expected = qEnvironmentVariable("WENDOVA_EXPECTED_FACE");
    if (!expected.isEmpty()) {
        QCOMPARE(QFontInfo(WindowFont(FontStyle{})).family(), expected);
    }
}

void TestLayout::controlsStandWhereTheTableSays_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("pixels");
    // Twips from the layout, divided by 15 by hand.
    QTest::newRow("field") << "IndNAlt"
                           << "" << QRect(152, 104, 73, 21);
    QTest::newRow("option inside its frame") << "Option3"
                                             << "Frame3" << QRect(32, 16, 113, 17);
    QTest::newRow("result panel") << "Resulta3"
                                  << "" << QRect(427, 273, 207, 161);
    QTest::newRow("diagram") << "Image2"
                             << "" << QRect(336, 80, 293, 190);
    QTest::newRow("red bar centred on its line") << "Line1"
                                                 << "Frame2" << QRect(7, 14, 100, 8);
}

void TestLayout::controlsStandWhereTheTableSays() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, pixels);
    const auto window = StartedWindow();
    QWidget* control = Find(*window, name.toUtf8().constData());
    QCOMPARE(control->geometry(), pixels);
    QWidget* expectedParent =
        parent.isEmpty() ? window.get() : Find(*window, parent.toUtf8().constData());
    QCOMPARE(control->parentWidget(), expectedParent);
}

void TestLayout::captionsFitInEveryMode_data() {
    QTest::addColumn<QString>("language");
    for (const std::string_view code : LanguageCodes()) {
        QTest::newRow(code.data()) << QString::fromUtf8(code.data(), qsizetype(code.size()));
    }
}

// In every language, at the screen's scale (test_layout_scale2 runs at 2): every caption
// fits its room, none is drawn over another, and none is set in a smaller face than the
// English of the same control, by more than a pixel: a translation too long for its
// place is to be shortened, not shrunk.
void TestLayout::captionsFitInEveryMode() {
    QFETCH(QString, language);
    const auto english = StartedWindow();
    const auto window = StartedWindow();
    QVERIFY(window->Speak(language.toStdString()));
    const QString pictures = qEnvironmentVariable("WENDOVA_LANGUAGE_PICTURES");
    int mode = 0;
    // The Form Factor notice, hidden at start-up, is measured too.
    for (const char* option : {"", "Option1", "Option4", "Option2"}) {
        for (MainWindow* each : {english.get(), window.get()}) {
            if (*option != 0) {
                QTest::mouseClick(Find<QRadioButton>(*each, option), Qt::LeftButton, {},
                                  QPoint(6, 8));
            }
            Find(*each, "Frame2")->show();
        }
        CheckEveryCaptionFits(*window);
        CheckNoCaptionsOverlap(*window);
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!Captioned(widget)) {
                continue;
            }
            const QWidget* same = Find(*english, widget->objectName().toUtf8().constData());
            QVERIFY2(widget->font().pixelSize() >= same->font().pixelSize() - 1,
                     qPrintable(QString("'%1' shrinks to %2 pixels, the English to %3")
                                    .arg(CaptionOf(widget))
                                    .arg(widget->font().pixelSize())
                                    .arg(same->font().pixelSize())));
        }
        if (!pictures.isEmpty()) {
            window->grab().save(QString("%1/mode%2-%3.png").arg(pictures).arg(mode).arg(language));
        }
        ++mode;
    }
}

void TestLayout::twelveLineReportsFitAPanel_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("lines");
    // The widest data that can be typed into the four fields, in every language.
    for (const std::string_view code : LanguageCodes()) {
        const QString language = QString::fromUtf8(code.data(), qsizetype(code.size()));
        const auto row = [&](const char* name) {
            return &(QTest::newRow(qPrintable(language + ", " + name)) << language);
        };
        *row("one layer, form factor out of range")
            << "" << QStringList{"9999", "0.001", "0.01", "0.001"} << 12;
        *row("one layer, typical") << "" << QStringList{"10", "10", "0.5", "0"} << 12;
        *row("several layers, many layers")
            << "Option4" << QStringList{"9999", "1", "0.08", "1"} << 12;
        *row("several layers, wide data")
            << "Option4" << QStringList{"9999", "99999", "0.01", "99999"} << 12;
    }
}

void TestLayout::twelveLineReportsFitAPanel() {
    QFETCH(QString, language);
    QFETCH(QString, option);
    QFETCH(QStringList, fields);
    QFETCH(int, lines);
    const auto window = StartedWindow();
    QVERIFY(window->Speak(language.toStdString()));
    if (!option.isEmpty()) {
        QTest::mouseClick(Find<QRadioButton>(*window, option.toUtf8().constData()), Qt::LeftButton,
                          {}, QPoint(6, 8));
    }
    const char* names[] = {"IndNAlt", "Dnucleo", "Dfio", "EspComp"};
    for (int i = 0; i < 4; ++i) {
        Find<QLineEdit>(*window, names[i])->clear();
        Type(*window, names[i], fields[i]);
    }
    PressReturn(*window, "IndNAlt");
    ResultPanel* panel = Panel(*window, 1);
    QCOMPARE(int(LinesOf(*panel).size()), lines);
    QVERIFY(lines * panel->LineHeight() <= panel->height());
    for (const ResultPanel::Line& line : LinesOf(*panel)) {
        QFont font = panel->font();
        font.setBold(line.Bold);
        const int width = QFontMetrics(font).horizontalAdvance(line.Text);
        QVERIFY2(width + 2 <= panel->width(),
                 qPrintable(QString("'%1' needs %2 pixels").arg(line.Text).arg(width)));
    }
}

void TestLayout::coloursHoldUnderADarkTheme() {
    QPalette dark(QColor(0x20, 0x20, 0x20), QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(dark);
    const auto window = StartedWindow();
    const QImage image = WindowImage(*window);
    QApplication::setPalette(before);
    QCOMPARE(image.pixelColor(Find(*window, "Label7")->geometry().topLeft() - QPoint(8, 0)),
             QColor(0x800000));
    QCOMPARE(PixelOf(image, *window, "Dnucleo", QPoint(40, 10)), QColor(0xC0C0C0));
    QCOMPARE(PixelOf(image, *window, "Resulta2", QPoint(100, 80)), QColor(0xC0C0C0));
    const QLineEdit* field = Find<QLineEdit>(*window, "Dnucleo");
    QCOMPARE(field->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(field->maxLength(), QLineEdit().maxLength());
    QCOMPARE(Find(*window, "Label3")->palette().color(QPalette::WindowText), QColor(0x00FF00));
    QCOMPARE(PixelOf(image, *window, "Frame1", QPoint(150, 20)), QColor(0x800000));
}

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
