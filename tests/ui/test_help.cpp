// SPDX-License-Identifier: MIT
// The help windows of the About button.
#include "tests/ui/windowdriver.h"
#include "ui/helpwindow.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QtTest>

using namespace wendova;
using namespace wendova::testing;

Q_DECLARE_METATYPE(HelpWindowId)

namespace {

// The help window's texts as a reader gets them: its labels in order, as plain text.
QString PlainText(const HelpWindow& help) {
    QStringList texts;
    for (const QLabel* label : help.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        QTextDocument document;
        document.setHtml(label->text());
        texts << document.toPlainText().trimmed();
    }
    return texts.join(QLatin1Char('\n'));
}

void PressAbout(const MainWindow& window) {
    QTest::mouseClick(Find<QPushButton>(window, "Command2"), Qt::LeftButton);
}

void SelectSeveralLayers(const MainWindow& window) {
    QTest::mouseClick(Find<QRadioButton>(window, "Option4"), Qt::LeftButton);
}

int OpenHelpWindows() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        count += qobject_cast<HelpWindow*>(widget) != nullptr && widget->isVisible() ? 1 : 0;
    }
    return count;
}

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void windowPerLayerKind_data();
    void windowPerLayerKind();
    void oneCopyNotCentredAgain();
    void okAndMainWindowClose();
    void content_data();
    void content();
};

void TestHelp::windowPerLayerKind_data() {
    QTest::addColumn<bool>("severalLayers");
    QTest::addColumn<HelpWindowId>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("ok");
    QTest::addColumn<bool>("minimise");
    QTest::newRow("one layer") << false << HelpWindowId::OneLayer << "One Layer Coils"
                               << QSize(536, 378) << QRect(384, 88, 129, 41) << false;
    QTest::newRow("several layers") << true << HelpWindowId::Multilayer << "MULTILAYER COILS"
                                    << QSize(569, 449) << QRect(384, 160, 137, 57) << true;
}

void TestHelp::windowPerLayerKind() {
    QFETCH(bool, severalLayers);
    QFETCH(HelpWindowId, window);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QRect, ok);
    QFETCH(bool, minimise);
    auto main = StartedWindow();
    if (severalLayers) {
        SelectSeveralLayers(*main);
    }
    PressAbout(*main);
    HelpWindow* help = HelpOf(*main).Open(window);
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QCOMPARE(OpenHelpWindows(), 1);
    QCOMPARE(help->windowTitle(), caption);
    // The size is the outer size, frame and caption included, as the main window's.
    QCOMPARE(help->frameGeometry().size(), size);
    QCOMPARE(help->minimumSize(), help->maximumSize());
    QVERIFY(!help->windowIcon().isNull());
    QCOMPARE(bool(help->windowFlags() & Qt::WindowMinimizeButtonHint), minimise);
    QVERIFY(!(help->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(help->findChild<QPushButton*>("Command1")->geometry(), ok);
    // It does not block the main window.
    QVERIFY(!help->isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TestHelp::oneCopyNotCentredAgain() {
    auto main = StartedWindow();
    PressAbout(*main);
    HelpWindow* first = HelpOf(*main).Open(HelpWindowId::OneLayer);
    QVERIFY(first != nullptr);
    const QPoint moved = first->pos() + QPoint(37, 23);
    first->move(moved);
    PressAbout(*main);
    QCOMPARE(HelpOf(*main).Open(HelpWindowId::OneLayer), first);
    QCOMPARE(OpenHelpWindows(), 1);
    QCOMPARE(first->pos(), moved);
}

void TestHelp::okAndMainWindowClose() {
    auto main = StartedWindow();
    PressAbout(*main);
    QTest::mouseClick(
        HelpOf(*main).Open(HelpWindowId::OneLayer)->findChild<QPushButton*>("Command1"),
        Qt::LeftButton);
    FlushDeletes();
    QVERIFY(HelpOf(*main).Open(HelpWindowId::OneLayer) == nullptr);
    // Unloaded, so the next press opens a new, centred copy.
    PressAbout(*main);
    QVERIFY(HelpOf(*main).Open(HelpWindowId::OneLayer) != nullptr);
    SelectSeveralLayers(*main);
    PressAbout(*main);
    QCOMPARE(OpenHelpWindows(), 2);
    main->close();
    FlushDeletes();
    QCOMPARE(OpenHelpWindows(), 0);
}

void TestHelp::content_data() {
    QTest::addColumn<HelpWindowId>("window");
    QTest::addColumn<QStringList>("fragments");
    QTest::newRow("About1") << HelpWindowId::OneLayer
                            << QStringList{QString::fromUtf8("L = 4π·10−4 · N2 · R"),
                                           QString::fromUtf8("ln(1 + π·F)"),
                                           "N = number of turns",
                                           "R = coil radius in mm",
                                           QString::fromUtf8("L in µH"),
                                           "greater than 0.5 and less than 2",
                                           "greater than 5",
                                           QString::fromUtf8("0.7 × the wire diameter"),
                                           "3 A"};
    QTest::newRow("About2") << HelpWindowId::Multilayer
                            << QStringList{QString::fromUtf8("L = X · N2 · (D + A)"),
                                           QString::fromUtf8("(100·α + 107·r + 7)"),
                                           QString::fromUtf8("log10[100 + 7·(1 + r)/(2·α + 3·r)]"),
                                           "D = core diameter (cm)",
                                           "A = coil depth (cm)",
                                           "less than 0.4",
                                           "no material between them",
                                           "without the thickness",
                                           "3 A"};
}

// The texts stand in order, as selectable text, with real superscripts.
void TestHelp::content() {
    QFETCH(HelpWindowId, window);
    QFETCH(QStringList, fragments);
    HelpWindow help(HelpLayoutOf(window), nullptr);
    const QString text = PlainText(help).simplified();
    qsizetype from = 0;
    for (const QString& fragment : fragments) {
        const qsizetype at = text.indexOf(fragment, from);
        QVERIFY2(at >= 0, qPrintable("missing or out of order: " + fragment));
        from = at + fragment.size();
    }
    const auto labels = help.findChildren<QLabel*>();
    QVERIFY(!labels.isEmpty());
    for (const QLabel* label : labels) {
        QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(label->geometry().bottom() < help.height());
    }
    QVERIFY(labels.first()->text().contains("<sup>"));
}

QTEST_MAIN(TestHelp)
#include "test_help.moc"
