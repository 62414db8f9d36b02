// SPDX-License-Identifier: MIT
// The entry fields against what reaches them besides plain key presses: text composed
// by dead keys and input methods, keys that carry several characters, and long pastes.
#include "tests/ui/windowdriver.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QInputMethodEvent>
#include <QMenu>

using namespace wendova;
using namespace wendova::testing;

namespace {

// Resident memory of this process in MiB, from /proc; -1 where there is none.
double ResidentMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * 4096 / (1024 * 1024);
}

void Commit(QLineEdit* field, const QString& preedit, const QString& commit) {
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QCoreApplication::sendEvent(field, &event);
}

void PasteByShiftInsert(QLineEdit* field, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
}

} // namespace

class TestEntryFields : public QObject {
    Q_OBJECT
private slots:
    void composedTextGoesThroughTheFilter_data();
    void composedTextGoesThroughTheFilter();
    void preeditAloneChangesNothing();
    void keyCarryingSeveralCharacters();
    void contextMenuOffersNoUndo();
    void wireGaugeFromTheMenu_data();
    void wireGaugeFromTheMenu();
    void pastesKeepNoHistory();
};

void TestEntryFields::composedTextGoesThroughTheFilter_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("beeps");
    const QString acuteE = QString::fromUtf8("\u00E9");
    const QString superTwo = QString::fromUtf8("\u00B2");
    QTest::newRow("dead acute then e is refused") << false << "IndNAlt"
                                                  << "12" << acuteE << "12" << 0;
    QTest::newRow("dead circumflex then 2 is refused") << true << "Dfio"
                                                       << "1" << superTwo << "1" << 0;
    QTest::newRow("nothing past the limit") << false << "IndNAlt"
                                            << "1234" << acuteE << "1234" << 0;
    QTest::newRow("digits pass, one at a time up to the limit") << false << "Dfio"
                                                                << ""
                                                                << "123456"
                                                                << "1234" << 0;
    QTest::newRow("the other mark is turned, with a beep") << false << "Dnucleo"
                                                           << ""
                                                           << "1,5"
                                                           << "1.5" << 1;
    QTest::newRow("point under a comma locale") << true << "EspComp"
                                                << ""
                                                << "2.2"
                                                << "2,2" << 1;
    QTest::newRow("letters among digits are dropped") << false << "Dnucleo"
                                                      << ""
                                                      << "1a2b3"
                                                      << "123" << 0;
}

void TestEntryFields::composedTextGoesThroughTheFilter() {
    QFETCH(bool, comma);
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, commit);
    QFETCH(QString, after);
    QFETCH(int, beeps);
    const auto window = StartedWindow(comma ? DecimalCommaLocale : DecimalPointLocale);
    auto* edit = Find<QLineEdit>(*window, qPrintable(field));
    edit->setText(before);
    const int beepsBefore = BeepProbe::Beeps(*window);
    Commit(edit, QString(), commit);
    QCOMPARE(edit->text(), after);
    QCOMPARE(BeepProbe::Beeps(*window) - beepsBefore, beeps);
}

// A dead key waiting for its second key shows at most a preedit: no text yet.
void TestEntryFields::preeditAloneChangesNothing() {
    const auto window = StartedWindow();
    auto* edit = Find<QLineEdit>(*window, "IndNAlt");
    edit->setText("10");
    Commit(edit, QString::fromUtf8("\u00B4"), QString());
    QCOMPARE(edit->text(), QString("10"));
    Commit(edit, QString(), QString::fromUtf8("\u00E9"));
    QCOMPARE(edit->text(), QString("10"));
    Commit(edit, QString(), "5");
    QCOMPARE(edit->text(), QString("105"));
}

void TestEntryFields::keyCarryingSeveralCharacters() {
    const auto window = StartedWindow();
    auto* edit = Find<QLineEdit>(*window, "Dfio");
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, "0x,57");
    QCoreApplication::sendEvent(edit, &key);
    QCOMPARE(edit->text(), QString("0.57"));
}

void TestEntryFields::contextMenuOffersNoUndo() {
    const auto window = StartedWindow();
    auto* edit = Find<QLineEdit>(*window, "Dnucleo");
    PasteByShiftInsert(edit, "12");
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            edit->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(edit, &event);
    QMenu* menu = edit->findChild<QMenu*>();
    QVERIFY(menu != nullptr);
    QStringList names;
    for (const QAction* action : menu->actions()) {
        names << action->text().section('\t', 0, 0);
        QVERIFY2(!action->text().contains("Undo") && !action->text().contains("Redo"),
                 qPrintable(action->text()));
    }
    QVERIFY(names.contains("&Paste"));
    QVERIFY(names.contains("Select All"));
    QVERIFY(!names.isEmpty() && !menu->actions().first()->isSeparator());
    menu->close();
}

void TestEntryFields::wireGaugeFromTheMenu_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<QString>("text");
    QTest::newRow("right click") << false << false << ".511";
    QTest::newRow("Shift+F10, decimal comma") << true << true << ",511";
}

// The wire field's menu offers the gauges; 24 AWG writes its diameter as it could be
// typed and notes the gauge on the field until a key changes the text.
void TestEntryFields::wireGaugeFromTheMenu() {
    QFETCH(bool, comma);
    QFETCH(bool, keyboard);
    QFETCH(QString, text);
    const auto window = StartedWindow(comma ? DecimalCommaLocale : DecimalPointLocale);
    auto* edit = Find<QLineEdit>(*window, "Dfio");
    if (keyboard) {
        QTest::keyClick(edit, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                edit->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(edit, &event);
    }
    QMenu* menu = edit->findChild<QMenu*>();
    QVERIFY(menu != nullptr);
    QMenu* gauges = nullptr;
    for (const QAction* action : menu->actions()) {
        if (action->text() == "Wire gauge") {
            gauges = action->menu();
        }
    }
    QVERIFY(gauges != nullptr);
    const QString entry = comma ? QString::fromUtf8("24 AWG \u2013 0,511 mm")
                                : QString::fromUtf8("24 AWG \u2013 0.511 mm");
    QAction* chosen = nullptr;
    for (QAction* action : gauges->actions()) {
        if (action->text() == entry) {
            chosen = action;
        }
    }
    QVERIFY2(chosen != nullptr, qPrintable(gauges->actions().first()->text()));
    chosen->trigger();
    menu->close();
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->toolTip(), QString("24 AWG"));
    QCOMPARE(edit->accessibleDescription(), QString("24 AWG"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), text.left(3));
    QVERIFY(edit->toolTip().isEmpty() && edit->accessibleDescription().isEmpty());
}

// Pasting 32,767 characters and deleting them, again and again: no history builds up,
// so the memory stays where it was after the first rounds.
void TestEntryFields::pastesKeepNoHistory() {
    const auto window = StartedWindow();
    auto* edit = Find<QLineEdit>(*window, "EspComp");
    const QString large(1 << 20, '7');
    double settled = 0;
    constexpr int Rounds = 60;
    for (int round = 0; round < Rounds; ++round) {
        PasteByShiftInsert(edit, large);
        QCOMPARE(edit->text().size(), edit->maxLength());
        QVERIFY(!edit->isUndoAvailable());
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QVERIFY(edit->text().isEmpty());
        QVERIFY(!edit->isUndoAvailable() && !edit->isRedoAvailable());
        if (round == 10) {
            settled = ResidentMiB();
        }
    }
    if (settled > 0) {
        // Each round kept in a history costs well over a megabyte.
        const double growth = ResidentMiB() - settled;
        qInfo("resident memory %.1f MiB after 10 rounds, grew %.1f MiB in %d more", settled, growth,
              Rounds - 11);
        QVERIFY2(growth < 20, qPrintable(QString("grew %1 MiB").arg(growth)));
    }
}

QTEST_MAIN(TestEntryFields)
#include "test_entryfields.moc"
