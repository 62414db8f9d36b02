// SPDX-License-Identifier: MIT
// The window from the keyboard alone: Return as the default button's key, the Form
// Factor notice in the tab order, F1, Escape and Ctrl+Q, a focus that can be seen on
// the dark red, and message boxes in the window's own dress.
#include "tests/ui/windowdriver.h"
#include "ui/focusring.h"
#include "ui/helpwindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <cmath>

using namespace wendova;
using namespace wendova::testing;

Q_DECLARE_METATYPE(wendova::HelpWindowId)

namespace {

// The first report of the typical request: the form factor is out of range, so the
// notice shows.
void FirstReport(const MainWindow& window) {
    TypeTypicalRequest(window);
    PressReturn(window, "IndNAlt");
    QCOMPARE(StateOf(window).PanelIndex, 1);
}

struct MessageSeen {
    bool Shown = false;
    QString Text;
    QString Face;
    QString LabelFace;
    bool OkHasIcon = true;
};

// Answers the next message box, keeping what it showed and how.
void AnswerNextMessage(MessageSeen& seen) {
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        seen = {true, box->text(), QFontInfo(box->font()).family(),
                label != nullptr ? QFontInfo(label->font()).family() : QString(),
                !box->button(QMessageBox::Ok)->icon().isNull()};
        box->accept();
    });
}

const QString FormFactorAdvice = QStringLiteral(
    "In order to get more accuracy the Form Factor (coil lenght/diameter) must be great than "
    "0.5 and less than 2. So is better to try a bigger or smaller core diameter.");

// WCAG's contrast ratio of two colours.
double Contrast(QColor a, QColor b) {
    auto luminance = [](QColor c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void returnPressesTheDefaultOrTheFocusedButton_data();
    void returnPressesTheDefaultOrTheFocusedButton();
    void noticeFollowsCalculateInTheTabOrder();
    void noticeHasAPressAction();
    void f1OpensTheHelpOfTheLayerKind_data();
    void f1OpensTheHelpOfTheLayerKind();
    void escapeClosesAHelpWindow_data();
    void escapeClosesAHelpWindow();
    void ctrlQQuits();
    void focusIsSeenOnEveryStop_data();
    void focusIsSeenOnEveryStop();
    void messageBoxWearsTheWindowsFont();
};

void TestKeyboard::returnPressesTheDefaultOrTheFocusedButton_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("panelIndex");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("message");
    // After the first report (PanelIndex 1): Calculate makes it 2.
    QTest::newRow("unit list, Return") << "Combo1" << int(Qt::Key_Return) << 2 << false << false;
    QTest::newRow("unit list, Enter") << "Combo1" << int(Qt::Key_Enter) << 2 << false << false;
    QTest::newRow("selected option") << "Option2" << int(Qt::Key_Return) << 2 << false << false;
    QTest::newRow("layer option") << "Option3" << int(Qt::Key_Return) << 2 << false << false;
    QTest::newRow("a field") << "Dfio" << int(Qt::Key_Return) << 2 << false << false;
    QTest::newRow("Calculate") << "Command1" << int(Qt::Key_Return) << 2 << false << false;
    QTest::newRow("About I presses About I")
        << "Command2" << int(Qt::Key_Return) << 1 << true << false;
    QTest::newRow("the notice presses the notice")
        << "Frame2" << int(Qt::Key_Return) << 1 << false << true;
    QTest::newRow("Space on the notice") << "Frame2" << int(Qt::Key_Space) << 1 << false << true;
}

// State: the first report on screen, the notice shown. Action: focus a control, press
// the key. Expected: Calculate ran once, or the focused button did its own work.
void TestKeyboard::returnPressesTheDefaultOrTheFocusedButton() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, panelIndex);
    QFETCH(bool, help);
    QFETCH(bool, message);
    const auto window = ActiveWindow();
    FirstReport(*window);
    QWidget* target = Find(*window, focused.toUtf8().constData());
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    MessageSeen seen;
    AnswerNextMessage(seen);
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(StateOf(*window).PanelIndex, panelIndex);
    QCOMPARE(HelpOf(*window).Open(HelpWindowId::OneLayer) != nullptr, help);
    QCOMPARE(seen.Shown, message);
    if (message) {
        QCOMPARE(seen.Text, FormFactorAdvice);
    }
}

// Expected: Tab from Calculate stops on the shown notice, then About.
void TestKeyboard::noticeFollowsCalculateInTheTabOrder() {
    const auto window = ActiveWindow();
    FirstReport(*window);
    Find(*window, "Command1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Frame2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Command2"));
}

void TestKeyboard::noticeHasAPressAction() {
    const auto window = ActiveWindow();
    FirstReport(*window);
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(Find(*window, "Frame2"));
    QVERIFY(notice != nullptr);
    QCOMPARE(notice->role(), QAccessible::Button);
    QCOMPARE(notice->text(QAccessible::Name), QString("Form Factor"));
    QAccessibleActionInterface* actions = notice->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    MessageSeen seen;
    AnswerNextMessage(seen);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(seen.Shown);
    QCOMPARE(seen.Text, FormFactorAdvice);
    QCOMPARE(StateOf(*window).PanelIndex, 1);
}

void TestKeyboard::f1OpensTheHelpOfTheLayerKind_data() {
    QTest::addColumn<QString>("layers");
    QTest::addColumn<HelpWindowId>("help");
    QTest::newRow("one layer") << "Option3" << HelpWindowId::OneLayer;
    QTest::newRow("several layers") << "Option4" << HelpWindowId::Multilayer;
}

void TestKeyboard::f1OpensTheHelpOfTheLayerKind() {
    QFETCH(QString, layers);
    QFETCH(HelpWindowId, help);
    const auto window = ActiveWindow();
    QTest::mouseClick(Find<QRadioButton>(*window, layers.toUtf8().constData()), Qt::LeftButton, {},
                      QPoint(6, 8));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(HelpOf(*window).Open(help) != nullptr);
    QVERIFY(HelpOf(*window).Open(help)->isVisible());
}

void TestKeyboard::escapeClosesAHelpWindow_data() {
    f1OpensTheHelpOfTheLayerKind_data();
}

void TestKeyboard::escapeClosesAHelpWindow() {
    QFETCH(QString, layers);
    QFETCH(HelpWindowId, help);
    const auto window = ActiveWindow();
    QTest::mouseClick(Find<QRadioButton>(*window, layers.toUtf8().constData()), Qt::LeftButton, {},
                      QPoint(6, 8));
    QTest::mouseClick(Find<QPushButton>(*window, "Command2"), Qt::LeftButton);
    QPointer<HelpWindow> open = HelpOf(*window).Open(help);
    QVERIFY(open != nullptr);
    open->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(open.data()));
    QTest::keyClick(open.data(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(open.isNull() || !open->isVisible());
    QVERIFY(window->isVisible());
}

void TestKeyboard::ctrlQQuits() {
    const auto window = ActiveWindow();
    QTest::mouseClick(Find<QPushButton>(*window, "Command2"), Qt::LeftButton);
    QPointer<HelpWindow> help = HelpOf(*window).Open(HelpWindowId::OneLayer);
    QVERIFY(help != nullptr);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(help.isNull() || !help->isVisible());
}

void TestKeyboard::focusIsSeenOnEveryStop_data() {
    QTest::addColumn<QString>("control");
    for (const char* control : {"Option2", "Option3", "IndNAlt", "Dnucleo", "Dfio", "EspComp",
                                "Combo1", "Command1", "Frame2", "Command2"}) {
        QTest::newRow(control) << control;
    }
}

// Expected: just outside the focused control, on each side, a colour that stands out
// from the dark red window at 3:1 or more; none there while another control has the focus.
void TestKeyboard::focusIsSeenOnEveryStop() {
    QFETCH(QString, control);
    const auto window = ActiveWindow();
    FirstReport(*window);
    QWidget* target = Find(*window, control.toUtf8().constData());
    const QRect area(target->mapTo(window.get(), QPoint(0, 0)), target->size());
    const QList<QPoint> outside{{area.left() - 2, area.center().y()},
                                {area.right() + 2, area.center().y()},
                                {area.center().x(), area.top() - 2},
                                {area.center().x(), area.bottom() + 2}};
    const QColor window_back(0x800000);
    auto weakest = [&] {
        QCoreApplication::processEvents();
        const QImage image = window->grab().toImage();
        double least = 100;
        for (const QPoint& point : outside) {
            least = std::min(least, Contrast(image.pixelColor(point), window_back));
        }
        return least;
    };
    Find(*window, control == "Dfio" ? "Dnucleo" : "Dfio")->setFocus(Qt::TabFocusReason);
    QVERIFY2(weakest() < 1.5, "the ring is drawn around a control without the focus");
    target->setFocus(Qt::TabFocusReason);
    const double contrast = weakest();
    QVERIFY2(contrast >= 3.0, qPrintable(QString("contrast %1:1").arg(contrast)));
}

void TestKeyboard::messageBoxWearsTheWindowsFont() {
    const auto window = ActiveWindow();
    MessageSeen seen;
    AnswerNextMessage(seen);
    // Calculate with the fields empty: a message.
    QTest::mouseClick(Find<QPushButton>(*window, "Command1"), Qt::LeftButton);
    QVERIFY(seen.Shown);
    const QString face = QFontInfo(window->font()).family();
    QCOMPARE(seen.Face, face);
    QCOMPARE(seen.LabelFace, face);
    QVERIFY(!seen.OkHasIcon);
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
