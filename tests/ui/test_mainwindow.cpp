// SPDX-License-Identifier: MIT
// The main window with real widgets: start-up, typing, Calculate, panels, modes and
// the maximise rule.
#include "tests/ui/windowdriver.h"

#include "control/modetable.h"
#include "control/names.h"
#include "ui/helpwindow.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTimer>

using namespace wendova;
using namespace wendova::testing;

// Drives a started MainWindow through real Qt input events and checks what it shows: the captions,
// fields, colours and geometry at start-up, the typing filter and its beeps, Calculate by button
// or Return, the three result panels taking turns, the redress after each mode change, the
// maximise rule, the attention boxes, the help windows, the unit list and the diagrams drawn from
// their SVG files. Most slots build their own window through StartedWindow, so no state carries
// over between them. Data-driven slots fill rows in their _data twin, and QFETCH reads them back
// by column name; registering CalcMode as a metatype lets those rows carry a mode.
Q_DECLARE_METATYPE(wendova::CalcMode)

namespace {

// Reads the visible text of a named control, trying QLabel first and then QAbstractButton, so
// every name passed here must be one of those two kinds.
QString Caption(const MainWindow& window, const char* name) {
    QWidget* widget = Find(window, name);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    return qobject_cast<QAbstractButton*>(widget)->text();
}

// Uses isHidden rather than isVisible, so a control counts as shown by its own hidden flag even
// while its parent or the window is not on screen.
bool Shown(const MainWindow& window, const char* name) {
    return !Find(window, name)->isHidden();
}

// Gives the colour set in the control's palette for the WindowText role, which is what the window
// changes to mark a chosen option, not a colour read from painted pixels.
QColor TextColour(const MainWindow& window, const char* name) {
    return Find(window, name)->palette().color(QPalette::WindowText);
}

// The captions of the help windows on the screen, in order.
QStringList VisibleHelpTitles() {
    QStringList titles;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<HelpWindow*>(widget) != nullptr && widget->isVisible()) {
            titles << widget->windowTitle();
        }
    }
    // Sorted so the comparison does not depend on the order in which Qt lists its top-level
    // widgets.
    titles.sort();
    return titles;
}

// Clicks an option button as the user would.
void Choose(const MainWindow& window, const char* option) {
    // A real press and release at (6, 8) in the button's own coordinates, so the option's clicked
    // and toggled signals fire as they would for a user rather than through setChecked.
    QTest::mouseClick(Find<QRadioButton>(window, option), Qt::LeftButton, {}, QPoint(6, 8));
}

// Answers the next message box, keeping what it showed.
struct MessageSeen {
    QString Title;
    QString Text;
    // NoIcon until a box is answered, so a test whose box never opened fails on the icon and title
    // checks.
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
};

// The geometry changes a window goes through once it has been shown.
class ChangesAfterShow : public QObject {
public:
    // Only Resize and Move events that arrive after the first Show are kept here; those sent while
    // the window is still unshown are ignored.
    QList<QEvent::Type> Seen;

    // Returning false lets every event continue to the window, so the filter only watches.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            shown_ = true;
        } else if (shown_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
            Seen.append(event->type());
        }
        return false;
    }

private:
    bool shown_ = false;
};

// The zero-delay timer fires on the next pass of any event loop, including the modal loop the
// message box runs, so the lambda finds the box as the active modal widget. It must be armed
// before the action that opens the box, and seen is captured by reference, so it has to outlive
// that box.
void AnswerNextMessage(MessageSeen& seen) {
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        box->accept();
    });
}

// Visits the rectangle inclusively, since QRect::bottom() and right() are the last row and column:
// QRect(0, 8 * line, w, line) covers rows 8 * line to 9 * line - 1.
int CountPixels(const QImage& image, QRect area, const std::function<bool(QColor)>& match) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += match(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// High red with both other channels low; a red edge blended with the white background raises green
// and blue and so drops out.
bool IsRed(QColor c) {
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

} // namespace

// QtTest runs each private slot in declaration order, calling a slot once per row that its _data
// twin adds.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startUpLeavesOneLayerFromInductance();
    void startUpSizesAndCentres();
    void startUpShowsTheWindowWhereItStays();
    void typingGoesThroughTheFilter_data();
    void typingGoesThroughTheFilter();
    void backspaceWorksAtTheLimit();
    void returnInAnyFieldCalculates_data();
    void returnInAnyFieldCalculates();
    void reportIsPaintedInItsColours();
    void panelsRotate();
    void modeChangeRedressesTheWindow_data();
    void modeChangeRedressesTheWindow();
    void maximisingComesBackCentred();
    void messagesAreAttentionBoxes_data();
    void messagesAreAttentionBoxes();
    void aboutAsksForTheHelpOfTheLayerKind();
    void unitChosenInTheListReachesTheReport();
    void diagramShowsItsFileDrawn_data();
    void diagramShowsItsFileDrawn();
};

void TestMainWindow::startUpLeavesOneLayerFromInductance() {
    const auto window = StartedWindow();
    QCOMPARE(StateOf(*window).Mode, CalcMode::OneLayerTurns);
    QCOMPARE(StateOf(*window).Mark, DecimalMark::Point);
    QCOMPARE(window->windowTitle(), QString("  Wendova"));
    QCOMPARE(Caption(*window, "Label1"), QString("Inductance"));
    QCOMPARE(Caption(*window, "Label8"), QString("Interval between turns"));
    QCOMPARE(Caption(*window, "Command2"), QString("About I"));
    const auto* units = Find<QComboBox>(*window, "Combo1");
    QCOMPARE(units->count(), 4);
    QCOMPARE(units->currentText(), QString::fromUtf8(" \xC2\xB5H"));
    QCOMPARE(Find<QLineEdit>(*window, "EspComp")->text(), QString("0"));
    QCOMPARE(window->focusWidget(), Find(*window, "IndNAlt"));
    // Option2 and Option3 are the options checked at start-up; the chosen one's text is white and
    // the unchosen one's grey.
    QVERIFY(Find<QRadioButton>(*window, "Option2")->isChecked());
    QVERIFY(Find<QRadioButton>(*window, "Option3")->isChecked());
    QCOMPARE(TextColour(*window, "Option2"), QColor(0xFFFFFF));
    QCOMPARE(TextColour(*window, "Option1"), QColor(0xC0C0C0));
    QVERIFY(Shown(*window, "Image1") && !Shown(*window, "Image2"));
    QVERIFY(Shown(*window, "Combo1") && !Shown(*window, "Label2"));
    QVERIFY(!Shown(*window, "Frame2"));
    // All three result panels start grey and with no lines before any report.
    for (int number = 1; number <= 3; ++number) {
        QCOMPARE(Panel(*window, number)->Background(), QColor(0xC0C0C0));
        QVERIFY(LinesOf(*Panel(*window, number)).empty());
    }
}

void TestMainWindow::startUpSizesAndCentres() {
    const auto window = StartedWindow();
    // Centred at 9620 x 7220 twips, then opened 100 twips wider and taller in place.
    const QRect screen = window->screen()->geometry();
    // The centre is worked out from the smaller 641 x 481 frame and the window then grows to 648 x
    // 488 without moving, so on a 1920 x 1080 screen the top-left stays at ((1920 - 641) / 2,
    // (1080 - 481) / 2) = (639, 299).
    const QSize centred(641, 481);
    QCOMPARE(window->frameGeometry().size(), QSize(648, 488));
    QCOMPARE(window->frameGeometry().topLeft(),
             screen.topLeft() + QPoint((screen.width() - centred.width()) / 2,
                                       (screen.height() - centred.height()) / 2));
}

// Sized after it is shown, a window appears at one size and place and then jumps.
void TestMainWindow::startUpShowsTheWindowWhereItStays() {
    // Built directly instead of through StartedWindow so the filter is in place before Start shows
    // the window.
    MainWindow window(DecimalPointLocale);
    ChangesAfterShow changes;
    window.installEventFilter(&changes);
    window.Start();
    QVERIFY(window.isVisible());
    // An empty list means the size and place were set before the window was shown, so nothing
    // moved it afterwards.
    QCOMPARE(changes.Seen, QList<QEvent::Type>());
    QCOMPARE(window.frameGeometry().size(), QSize(648, 488));
}

// keys are typed one by one into field; expected is the field's text afterwards and beeps the
// number of beeps those keys caused.
void TestMainWindow::typingGoesThroughTheFilter_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("beeps");
    QTest::newRow("point locale turns a comma into a point") << DecimalPointLocale << "Dfio"
                                                             << "1,5"
                                                             << "1.5" << 1;
    // A mark is swapped for the locale's own and beeps once; refused characters vanish without a
    // beep.
    QTest::newRow("comma locale turns a point into a comma") << DecimalCommaLocale << "Dfio"
                                                             << "2.2"
                                                             << "2,2" << 1;
    QTest::newRow("own mark passes silently") << DecimalCommaLocale << "Dnucleo"
                                              << "3,5"
                                              << "3,5" << 0;
    QTest::newRow("letters, signs and spaces refused") << DecimalPointLocale << "Dnucleo"
                                                       << "a1 -+x2"
                                                       << "12" << 0;
    QTest::newRow("fifth character of Dfio refused") << DecimalPointLocale << "Dfio"
                                                     << "12345"
                                                     << "1234" << 0;
    QTest::newRow("sixth character of Dnucleo refused") << DecimalPointLocale << "Dnucleo"
                                                        << "1234567"
                                                        << "12345" << 0;
    // The comma becomes a point with one beep, and the field stops at four characters, so "9,9999"
    // ends as "9.99" with the other digits refused silently.
    QTest::newRow("IndNAlt holds four") << DecimalPointLocale << "IndNAlt"
                                        << "9,9999"
                                        << "9.99" << 1;
}

void TestMainWindow::typingGoesThroughTheFilter() {
    QFETCH(QLocale, locale);
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(int, beeps);
    const auto window = StartedWindow(locale);
    // Counted from this point on, so only beeps from the keys typed below are compared.
    const int beepsBefore = BeepProbe::Beeps(*window);
    Type(*window, field.toUtf8().constData(), keys);
    QCOMPARE(Find<QLineEdit>(*window, field.toUtf8().constData())->text(), expected);
    QCOMPARE(BeepProbe::Beeps(*window) - beepsBefore, beeps);
}

void TestMainWindow::backspaceWorksAtTheLimit() {
    const auto window = StartedWindow();
    // "1234" fills Dfio to its four-character limit, the backspace frees one place, and the "9"
    // then fits, giving "1239".
    Type(*window, "Dfio", "1234");
    QTest::keyClick(Find<QLineEdit>(*window, "Dfio"), Qt::Key_Backspace);
    Type(*window, "Dfio", "9");
    QCOMPARE(Find<QLineEdit>(*window, "Dfio")->text(), QString("1239"));
    // Text set without typing is held to no limit.
    Find<QLineEdit>(*window, "Dfio")->setText("0.12345");
    QCOMPARE(Find<QLineEdit>(*window, "Dfio")->text(), QString("0.12345"));
}

void TestMainWindow::returnInAnyFieldCalculates_data() {
    QTest::addColumn<QString>("field");
    // The same Return check runs in each of the four input fields.
    for (const char* field : {"IndNAlt", "Dnucleo", "Dfio", "EspComp"}) {
        QTest::newRow(field) << field;
    }
}

void TestMainWindow::returnInAnyFieldCalculates() {
    QFETCH(QString, field);
    const auto window = StartedWindow();
    TypeTypicalRequest(*window);
    PressReturn(*window, field.toUtf8().constData());
    // A first report goes to panel 1, turns it white with the QUESTION: heading and gives focus
    // back to IndNAlt.
    QCOMPARE(StateOf(*window).PanelIndex, 1);
    QCOMPARE(Panel(*window, 1)->Background(), QColor(Qt::white));
    QCOMPARE(LinesOf(*Panel(*window, 1)).front().Text, QString("QUESTION:"));
    QCOMPARE(window->focusWidget(), Find(*window, "IndNAlt"));
}

void TestMainWindow::reportIsPaintedInItsColours() {
    const auto window = StartedWindow();
    TypeTypicalRequest(*window);
    QTest::mouseClick(Find<QPushButton>(*window, "Command1"), Qt::LeftButton);
    ResultPanel* panel = Panel(*window, 1);
    // grab() renders the panel off screen into a pixmap, so the pixel checks test what the panel
    // paints rather than its stored line list.
    const QImage image = panel->grab().toImage();
    const int line = panel->LineHeight();
    const QRect whole(0, 0, image.width(), image.height());
    // Line 9 is the form factor 2.8, outside 0.5 to 2: red, and the notice shows.
    const QRect formFactorLine(0, 8 * line, image.width(), line);
    QCOMPARE(LinesOf(*panel).at(8).Text, QString("Form factor = 2.8"));
    QVERIFY(CountPixels(image, formFactorLine, IsRed) > 20);
    // Every red pixel in the whole panel lies in that band, so no other line is painted red.
    QCOMPARE(CountPixels(image, whole, IsRed), CountPixels(image, formFactorLine, IsRed));
    // The bottom-right corner stays on the white background of the active panel.
    QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2), QColor(Qt::white));
    // The first line holds more than 20 dark pixels, so the heading is drawn in a dark colour.
    QVERIFY(CountPixels(image, QRect(0, 0, image.width(), line),
                        [](QColor c) { return c.lightness() < 60; }) > 20);
    QVERIFY(Shown(*window, "Frame2"));
}

void TestMainWindow::panelsRotate() {
    const auto window = StartedWindow();
    const QStringList inductances{"10", "20", "30", "40"};
    for (int n = 0; n < inductances.size(); ++n) {
        Find<QLineEdit>(*window, "IndNAlt")->clear();
        Type(*window, "IndNAlt", inductances[n]);
        // Only the first pass fills Dnucleo and Dfio; typing an empty string later leaves their
        // values in place while IndNAlt changes.
        Type(*window, "Dnucleo", n == 0 ? "10" : "");
        Type(*window, "Dfio", n == 0 ? "0.5" : "");
        PressReturn(*window, "IndNAlt");
        // Reports cycle through panels 1, 2, 3, 1 as n runs 0 to 3, and previous is the panel
        // before current in that cycle: current 1 gives 3, 2 gives 1 and 3 gives 2.
        const int current = n % 3 + 1;
        const int previous = (current + 1) % 3 + 1;
        QCOMPARE(Panel(*window, current)->Background(), QColor(Qt::white));
        QCOMPARE(LinesOf(*Panel(*window, current)).at(1).Text,
                 QString::fromUtf8("Inductance = %1 \xC2\xB5H").arg(inductances[n]));
        // The report before is printed again as plain black text on grey.
        ResultPanel* before = Panel(*window, previous);
        QCOMPARE(before->Background(), QColor(0xC0C0C0));
        for (const ResultPanel::Line& printed : LinesOf(*before)) {
            QVERIFY(!printed.Bold && printed.Colour == QColor(Qt::black));
        }
        // On the first pass the previous panel is still empty, so there is no earlier inductance
        // to compare.
        if (n > 0) {
            QCOMPARE(LinesOf(*before).at(1).Text,
                     QString::fromUtf8("Inductance = %1 \xC2\xB5H").arg(inductances[n - 1]));
        }
    }
}

// The options clicked and the mode they give; the window must then wear the dress of that
// mode's row in the mode table (the table itself is held against the modes' dress in the
// control test).
void TestMainWindow::modeChangeRedressesTheWindow_data() {
    // The options are clicked in order, and the mode column is the mode they should leave; the
    // last option clicked is the one whose text must turn white.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<CalcMode>("mode");
    QTest::newRow("several layers, find the winding")
        << QStringList{"Option4"} << CalcMode::MultilayerTurns;
    QTest::newRow("one layer, find L") << QStringList{"Option1"} << CalcMode::OneLayerInductance;
    QTest::newRow("several layers, find L")
        << QStringList{"Option4", "Option1"} << CalcMode::MultilayerInductance;
    QTest::newRow("back to one layer, find the winding")
        << QStringList{"Option4", "Option3"} << CalcMode::OneLayerTurns;
}

void TestMainWindow::modeChangeRedressesTheWindow() {
    QFETCH(QStringList, options);
    QFETCH(CalcMode, mode);
    const auto window = StartedWindow();
    // A report is printed first so that the checks below show the mode change clearing a panel
    // that was in use.
    TypeTypicalRequest(*window);
    PressReturn(*window, "Dfio");
    QCOMPARE(StateOf(*window).PanelIndex, 1);
    for (const QString& option : options) {
        Choose(*window, option.toUtf8().constData());
    }
    QCOMPARE(StateOf(*window).Mode, mode);
    // Every expected caption, field text and visibility below comes from this row of the mode
    // table, so the test follows the table rather than fixed strings.
    const ModeRow& row = *RowOf(mode);
    QCOMPARE(Caption(*window, Name(ControlId::InductanceCaption)), QString::fromUtf8(EnglishWords(row.FirstCaption)));
    QCOMPARE(Caption(*window, Name(ControlId::LengthCaption)), QString::fromUtf8(EnglishWords(row.FourthCaption)));
    QCOMPARE(Find<QLineEdit>(*window, Name(FieldId::Fourth))->text(), QString(row.FourthText));
    // Dfio is expected to hold 0.5 after the change, whatever the mode.
    QCOMPARE(Find<QLineEdit>(*window, "Dfio")->text(), QString("0.5"));
    QCOMPARE(Shown(*window, Name(ControlId::UnitList)), row.ReadsInductance());
    QCOMPARE(Shown(*window, Name(ControlId::MillimetreLabel)), row.FirstUnit != nullptr);
    QCOMPARE(Shown(*window, Name(ControlId::OneLayerDiagram)), row.OneLayerDiagram);
    QCOMPARE(Shown(*window, Name(ControlId::MultilayerDiagram)), !row.OneLayerDiagram);
    QCOMPARE(Caption(*window, Name(ControlId::AboutButton)), QString::fromUtf8(EnglishWords(row.AboutCaption)));
    QCOMPARE(TextColour(*window, options.last().toUtf8().constData()), QColor(Qt::white));
    // A mode change resets PanelIndex to 0 and leaves all three panels grey and empty.
    QCOMPARE(StateOf(*window).PanelIndex, 0);
    for (int number = 1; number <= 3; ++number) {
        QCOMPARE(Panel(*window, number)->Background(), QColor(0xC0C0C0));
        QVERIFY(LinesOf(*Panel(*window, number)).empty());
    }
    // The notice of the form factor stays until the next report.
    QVERIFY(Shown(*window, "Frame2"));
    QCOMPARE(window->focusWidget(), Find(*window, "IndNAlt"));
}

void TestMainWindow::maximisingComesBackCentred() {
    const auto window = StartedWindow();
    // QTRY_COMPARE polls until the size matches or its timeout runs out, because the platform may
    // deliver the maximised state some time after this call.
    window->showMaximized();
    // The size is set once the platform has put the window back.
    QTRY_COMPARE(window->frameGeometry().size(), MainWindow::CentredSize());
    QVERIFY(!window->isMaximized());
    const QRect screen = window->screen()->geometry();
    QCOMPARE(window->frameGeometry().center().x() - screen.center().x(), 0);
    // The vertical centre may be one pixel off, since halving the height left over on the screen
    // can round either way.
    QVERIFY(std::abs(window->frameGeometry().center().y() - screen.center().y()) <= 1);
}

void TestMainWindow::messagesAreAttentionBoxes_data() {
    QTest::addColumn<bool>("calculateFirst");
    QTest::addColumn<QString>("message");
    // An empty message only requires the box to show some text; a given message must match that
    // text exactly.
    QTest::newRow("click on the Form Factor notice")
        << true
        << "In order to get more accuracy the Form Factor (coil lenght/diameter) must be great "
           "than 0.5 and less than 2. So is better to try a bigger or smaller core diameter.";
    QTest::newRow("Calculate refused on a blank field") << false << "";
}

void TestMainWindow::messagesAreAttentionBoxes() {
    QFETCH(bool, calculateFirst);
    QFETCH(QString, message);
    const auto window = StartedWindow();
    if (calculateFirst) {
        TypeTypicalRequest(*window);
        PressReturn(*window, "IndNAlt");
    }
    // Taken before the message, so the check at the end shows that neither the notice nor the
    // refused Calculate printed a report.
    const int panelIndex = StateOf(*window).PanelIndex;
    MessageSeen seen;
    AnswerNextMessage(seen);
    if (calculateFirst) {
        // A click inside the form-factor notice frame, which stays visible after a report whose
        // form factor lies outside its range.
        QTest::mouseClick(Find(*window, "Frame2"), Qt::LeftButton, {}, QPoint(50, 20));
    } else {
        PressReturn(*window, "IndNAlt");
    }
    QCOMPARE(seen.Title, QString("     Attention"));
    QCOMPARE(seen.Icon, QMessageBox::Information);
    QCOMPARE(seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!seen.Text.isEmpty());
    if (!message.isEmpty()) {
        QCOMPARE(seen.Text, message);
    }
    QCOMPARE(StateOf(*window).PanelIndex, panelIndex);
}

void TestMainWindow::aboutAsksForTheHelpOfTheLayerKind() {
    const auto window = StartedWindow();
    auto* about = Find<QPushButton>(*window, "Command2");
    QTest::mouseClick(about, Qt::LeftButton);
    // Titles are sorted, so "MULTILAYER COILS" comes before "One Layer Coils", and the first help
    // window is still open after the second click.
    QCOMPARE(VisibleHelpTitles(), QStringList{"One Layer Coils"});
    Choose(*window, "Option4");
    QTest::mouseClick(about, Qt::LeftButton);
    QCOMPARE(VisibleHelpTitles(), (QStringList{"MULTILAYER COILS", "One Layer Coils"}));
}

void TestMainWindow::unitChosenInTheListReachesTheReport() {
    const auto window = StartedWindow();
    auto* units = Find<QComboBox>(*window, "Combo1");
    units->setFocus();
    // Key_Up moves one entry back in the list, so index 1 means the list started one entry further
    // down.
    QTest::keyClick(units, Qt::Key_Up);
    QCOMPARE(units->currentIndex(), 1);
    // Choosing a unit hands focus back to IndNAlt.
    QCOMPARE(window->focusWidget(), Find(*window, "IndNAlt"));
    TypeTypicalRequest(*window);
    PressReturn(*window, "IndNAlt");
    // The second report line carries the unit chosen in the list, not the one shown at start-up.
    QCOMPARE(LinesOf(*Panel(*window, 1)).at(1).Text, QString("Inductance = 10 mH"));
}

void TestMainWindow::diagramShowsItsFileDrawn_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("file");
    // No option is clicked for this row, so the start-up mode and its Image1 diagram are used.
    QTest::newRow("one layer") << ""
                               << "Image1"
                               << ":/wendova/onelayer.svg";
    QTest::newRow("several layers") << "Option4"
                                    << "Image2"
                                    << ":/wendova/multilayer.svg";
}

// The diagram on the screen is its SVG file drawn at the control's size, whether drawn
// anew or kept: a drawing kept from an older file shows in the pixels of its changes.
void TestMainWindow::diagramShowsItsFileDrawn() {
    QFETCH(QString, option);
    QFETCH(QString, control);
    QFETCH(QString, file);
    const auto window = StartedWindow();
    if (!option.isEmpty()) {
        Choose(*window, option.toUtf8().constData());
    }
    QWidget* diagram = Find(*window, control.toUtf8().constData());
    QVERIFY(diagram->isVisible());
    const QImage shown = diagram->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage drawn(diagram->size(), QImage::Format_ARGB32_Premultiplied);
    // The reference starts on the window's background colour so transparent parts of the SVG match
    // what the widget shows behind its drawing.
    drawn.fill(window->palette().color(QPalette::Window));
    QPainter painter(&drawn);
    // Renders the file at the diagram widget's own size, so both images have the same pixel grid
    // when compared below.
    QSvgRenderer(file).render(&painter, QRectF(QPointF(0, 0), QSizeF(diagram->size())));
    painter.end();
    drawn = drawn.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), drawn.size());
    // Another build of the same font may shade the edges of the letters a little apart.
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = drawn.pixel(x, y);
            // A pixel differs when any one channel is more than 40 apart; up to 10 such pixels are
            // allowed before the slot fails.
            differing += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                   std::abs(qBlue(a) - qBlue(b))}) > 40
                             ? 1
                             : 0;
        }
    }
    QVERIFY2(differing <= 10, qPrintable(QString("%1 pixels differ from %2 drawn; run "
                                                 "tools/draw_diagrams on the file")
                                             .arg(differing)
                                             .arg(file)));
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
