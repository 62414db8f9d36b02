// SPDX-License-Identifier: MIT
// A monkey on the real window: a fixed-seed stream of random user actions (keys of any
// character, input-method commits, odd and long pastes, clicks on every control,
// Calculate and Return, help windows, copies, resizes and maximising, coil details
// windows opened, typed into, switched in unit and closed), with message boxes answered
// as they come, and after every action the checks that what the windows show agrees
// with the calculator behind them.
//
// WENDOVA_MONKEY_ACTIONS (default 2000) and WENDOVA_MONKEY_SEED (default 1) set the
// length and the seed of a run.
#include "tests/ui/windowdriver.h"

#include "control/calculate.h"
#include "control/frequency.h"
#include "testing/reportparts.h"
#include "ui/detailswindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>
#include <QTimer>

#include <cstdint>
#include <random>

using namespace wendova;
using namespace wendova::testing;

namespace {

// A Draw wraps a seeded mt19937, so every run with the same seed repeats the same actions, and
// AnyCharacter and OddText turn its numbers into keystrokes and texts. The Monkey holds the
// window, a zero-interval timer that answers each modal message box and logs its text, and the set
// of reports it has already seen on a white panel. Each Step snapshots the panel index, mode,
// message count and the four field texts, performs one Act, lets events run, and checks the result
// against that snapshot, the details windows and the panels, returning the first fault as text.
// TestMonkey runs the stream once per locale row and stops at the first fault, reporting its
// action number and seed.
const char* const FieldNames[] = {"IndNAlt", "Dnucleo", "Dfio", "EspComp"};
const char* const OptionNames[] = {"Option1", "Option2", "Option3", "Option4"};

// Uses the variable only when it parses as a positive integer; unset, "0", "-3" or "abc" all give
// the fallback.
int Setting(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

class Draw {
public:
    explicit Draw(std::uint32_t seed) : engine_(seed) {}
    // Gives a value from 0 to n - 1, so Below(4) picks one of four cases; n must not be zero.
    std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(engine_() % n); }
    bool OneIn(std::uint32_t n) { return Below(n) == 0; }

private:
    std::mt19937 engine_;
};

// One character as a keyboard may give it: digits and marks most often, then letters,
// signs, spaces, control characters and characters beyond ASCII.
QString AnyCharacter(Draw& draw) {
    static const char32_t others[] = {U'a', U'O', U'e',  U'E',   U'-',   U'+',   U' ',   U'\t',
                                      1,    3,    22,    26,     27,     0x7F,   0xA0,   0xB2,
                                      0xB5, 0xE9, 0x660, 0x200B, 0x200F, 0x202F, 0xFEFF, 0x1F600};
    // Cases 0 and 1 make a digit half the time, case 2 a point or comma a quarter of the time, and
    // the rest picks from the table.
    switch (draw.Below(4)) {
    case 0:
    case 1:
        return QString(QChar(u'0' + draw.Below(10)));
    case 2:
        return draw.OneIn(2) ? "." : ",";
    default: {
        // Each entry of the table is equally likely.
        const char32_t c = others[draw.Below(std::size(others))];
        return QString::fromUcs4(&c, 1);
    }
    }
}

QString OddText(Draw& draw) {
    // Cases 0 to 3 give a run of up to 40000 nines, a number with a leading space, a number below
    // 1000 after a fixed prefix character, and "1" followed by up to 319 zeros; cases 4 and 5
    // string together 1 to 8 random characters.
    switch (draw.Below(6)) {
    case 0:
        return QString(static_cast<qsizetype>(1 + draw.Below(40000)), QChar(u'9'));
    case 1:
        return " 10";
    case 2:
        return QString::fromUtf8("\u200F") + QString::number(draw.Below(1000));
    case 3:
        return QString("1").append(QString(static_cast<qsizetype>(draw.Below(320)), QChar(u'0')));
    default: {
        QString text;
        for (std::uint32_t n = 1 + draw.Below(8); n > 0; --n) {
            text += AnyCharacter(draw);
        }
        return text;
    }
    }
}

class Monkey {
public:
    Monkey(MainWindow& window, std::uint32_t seed) : window_(window), draw_(seed) {
        // Answers every message box as soon as it opens, keeping its text.
        connect_ = QObject::connect(&answerer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages_ << box->text();
                box->accept();
            }
        });
        answerer_.start(0);
    }

    // One random action; the empty text when every check holds after it.
    QString Step() {
        // The state before the action is kept, so that Step can tell what the action changed.
        const int panelBefore = StateOf(window_).PanelIndex;
        const qsizetype messagesBefore = messages_.size();
        const CalcMode modeBefore = StateOf(window_).Mode;
        QStringList fields;
        for (const char* name : FieldNames) {
            fields << Find<QLineEdit>(window_, name)->text();
        }
        const bool pressed = Act();
        // Lets queued work and the answering timer run before anything is read back.
        QCoreApplication::processEvents();
        const CalcState& state = StateOf(window_);
        // Only a Calculate or Return that moved PanelIndex counts as a printed report; a refused
        // one leaves the index where it was.
        const bool printed = pressed && state.PanelIndex != panelBefore;
        if (printed) {
            ++reports_;
            // The only message allowed alongside a printed report is the CoilTooLong one; any
            // other box text means the window refused and still printed.
            for (qsizetype i = messagesBefore; i < messages_.size(); ++i) {
                if (messages_[i] != Text(TextOf({MessageId::CoilTooLong}, Catalogue()))) {
                    return "a report was printed after the refusal: " + messages_[i];
                }
            }
            // The fields were read before the action, so the report's question block must quote
            // each of those texts as it stood when Calculate ran.
            for (const QString& text : fields) {
                if (!Text(state.LastReport).contains(text)) {
                    return "the question block does not quote the field text: " + text.left(40);
                }
            }
        }
        // Changing the mode must also reset PanelIndex to 0.
        if (state.Mode != modeBefore && state.PanelIndex != 0) {
            return "a mode change left a panel in use";
        }
        if (QString fault = CheckDetails(); !fault.isEmpty()) {
            return fault;
        }
        return CheckPanels();
    }

    int Messages() const { return static_cast<int>(messages_.size()); }
    int Reports() const { return reports_; }

private:
    static QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

    // Each of the four input fields is equally likely.
    QLineEdit* AnyField() { return Find<QLineEdit>(window_, FieldNames[draw_.Below(4)]); }

    // True when the action was Calculate or Return.
    bool Act() {
        // Each case has a chance of one in 32; the default takes cases 27 to 31, so retyping a
        // plain number is the most common single action, at five in 32.
        switch (draw_.Below(32)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            // A key event with no key code but a text, so the field's filter sees the character as
            // a keyboard would send it, even one no key produces.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, AnyCharacter(draw_));
            QCoreApplication::sendEvent(AnyField(), &key);
            return false;
        }
        case 4: {
            static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                           Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End,
                                           Qt::Key_Tab,       Qt::Key_Z,      Qt::Key_A};
            const Qt::Key key = keys[draw_.Below(std::size(keys))];
            // Ctrl is held one time in three, giving shortcuts such as Ctrl+Z and Ctrl+A as well
            // as plain editing keys.
            QTest::keyClick(AnyField(), key, draw_.OneIn(3) ? Qt::ControlModifier : Qt::NoModifier);
            return false;
        }
        case 5:
        case 6: {
            // One time in three a preedit string is pending while the commit string arrives; the
            // commit is one character or at most 8 characters of odd text.
            QInputMethodEvent event(draw_.OneIn(3) ? QString::fromUtf8("\u00B4") : QString(), {});
            event.setCommitString(draw_.OneIn(2) ? AnyCharacter(draw_) : OddText(draw_).left(8));
            QCoreApplication::sendEvent(AnyField(), &event);
            return false;
        }
        case 7:
        case 8: {
            QApplication::clipboard()->setText(OddText(draw_));
            QLineEdit* field = AnyField();
            if (draw_.OneIn(2)) {
                field->selectAll();
            }
            // Shift+Insert pastes the clipboard, replacing the whole text half of the time and
            // inserting at the cursor otherwise.
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
            return false;
        }
        case 9:
            QTest::mouseClick(Find<QRadioButton>(window_, OptionNames[draw_.Below(4)]),
                              Qt::LeftButton, {}, QPoint(6, 8));
            return false;
        case 10: {
            auto* units = Find<QComboBox>(window_, "Combo1");
            const int index = static_cast<int>(draw_.Below(4));
            units->setCurrentIndex(index);
            // setCurrentIndex does not emit activated, which Qt keeps for user choices, so it is
            // emitted here as a click in the list would.
            emit units->activated(index);
            return false;
        }
        case 11:
        case 12:
            QTest::mouseClick(Find<QPushButton>(window_, "Command1"), Qt::LeftButton);
            // Calculate and Return report true so Step checks whether a report was printed.
            return true;
        case 13:
            QTest::keyClick(AnyField(), Qt::Key_Return);
            return true;
        case 14:
            // The notice only takes clicks while it is visible; when hidden, this action does
            // nothing.
            if (QWidget* notice = Find(window_, "Frame2"); notice->isVisible()) {
                QTest::mouseClick(notice, Qt::LeftButton, {}, QPoint(10, 10));
            }
            return false;
        case 15:
            if (draw_.OneIn(2)) {
                QTest::mouseClick(Find<QPushButton>(window_, "Command2"), Qt::LeftButton);
            } else {
                // Each other visible top-level window is closed with a chance of one in two.
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (top != &window_ && top->isVisible() && draw_.OneIn(2)) {
                        top->close();
                    }
                }
            }
            return false;
        case 16:
            CopyByRightClick(Panel(window_, 1 + static_cast<int>(draw_.Below(3))));
            return false;
        case 17:
            QTest::keyClick(&window_, Qt::Key_C, Qt::ControlModifier);
            return false;
        case 18:
            // Sizes run from 200 to 1099 pixels wide and 150 to 849 pixels high.
            window_.resize(200 + static_cast<int>(draw_.Below(900)),
                           150 + static_cast<int>(draw_.Below(700)));
            return false;
        case 19:
            window_.showMaximized();
            return false;
        case 20:
        case 21:
            // Opens a details window from the action on one of the three panels, whatever that
            // panel shows.
            Panel(window_, 1 + static_cast<int>(draw_.Below(3)))
                ->findChild<QAction*>(QStringLiteral("CoilDetailsAction"))
                ->trigger();
            return false;
        case 22:
        case 23:
        case 24:
            if (DetailsWindow* details = AnyDetails()) {
                TypeFrequency(details);
            }
            return false;
        case 25:
            if (DetailsWindow* details = AnyDetails()) {
                details->findChild<QComboBox*>(QStringLiteral("DetailsFrequencyUnit"))
                    ->setCurrentIndex(static_cast<int>(draw_.Below(2)));
            }
            return false;
        case 26:
            if (DetailsWindow* details = AnyDetails()) {
                details->close();
            }
            return false;
        default:
            RetypeField();
            return false;
        }
    }

    // Empties a field and types a plain number into it, key by key, as most users do.
    void RetypeField() {
        static const char* const numbers[] = {"10", "0.5", ".5", "2,2",  "100",  "1",
                                              "25", "3.3", "0",  ".008", "12.5", "4"};
        QLineEdit* field = AnyField();
        // Selecting all and deleting empties the field, so the number is typed into a blank field
        // through the key filter.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, numbers[draw_.Below(std::size(numbers))]);
    }

    // One of the open details windows, if any.
    DetailsWindow* AnyDetails() {
        QList<DetailsWindow*> open;
        // Closed details windows can remain children of the window, so only the visible ones are
        // offered.
        for (DetailsWindow* details : window_.findChildren<DetailsWindow*>()) {
            if (details->isVisible()) {
                open << details;
            }
        }
        return open.isEmpty() ? nullptr
                              : open[draw_.Below(static_cast<std::uint32_t>(open.size()))];
    }

    // A frequency as users type them, refused ones among them, or any odd text.
    void TypeFrequency(DetailsWindow* details) {
        static const char* const frequencies[] = {"7",    "0",    "-5",  "abc",   "1e302",
                                                  "",     "2,5",  "2.5", "10000", "0.001",
                                                  "1e-3", "9e99", ".",   "640",   "0.0005"};
        auto* field = details->findChild<QLineEdit*>(QStringLiteral("DetailsFrequency"));
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        // One time in four the text is up to 12 characters of odd text; otherwise it is one of the
        // fixed frequencies, refused ones included.
        const QString text = draw_.OneIn(4) ? OddText(draw_).left(12)
                                            : frequencies[draw_.Below(std::size(frequencies))];
        // Key by key, as a keyboard gives any character.
        for (const QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &key);
        }
    }

    // Each open details window: its field refused exactly when control refuses its text
    // (but for the empty field of a window still working),
    // its figures at the frequency read, and no value that is not a number.
    QString CheckDetails() const {
        // The mark the window is using, passed to ReadFrequency so control reads the text just as
        // the details window should.
        const char mark = ReportMark(StateOf(window_).Mark);
        for (DetailsWindow* details : window_.findChildren<DetailsWindow*>()) {
            if (!details->isVisible()) {
                continue;
            }
            const auto* field = details->findChild<QLineEdit*>(QStringLiteral("DetailsFrequency"));
            const auto* unit =
                details->findChild<QComboBox*>(QStringLiteral("DetailsFrequencyUnit"));
            const auto* reason =
                details->findChild<QLabel*>(QStringLiteral("DetailsFrequencyReason"));
            const FrequencyReading reading =
                ReadFrequency(field->text().toStdString(), mark,
                              static_cast<FrequencyUnit>(unit->currentData().toInt()));
            // While the figures are worked out, an untouched field is empty and says nothing.
            const bool waiting = !DetailsProbe::Figures(*details) && field->text().isEmpty();
            // The reason label must be empty exactly when control accepts the text, and hold a
            // reason exactly when it refuses it.
            if (reading.Accepted() != reason->text().isEmpty() && !waiting) {
                return "the details field's refusal disagrees with control: " + field->text();
            }
            // Compared exactly, since both sides should come from the same reading of the same
            // text.
            if (DetailsProbe::Figures(*details) && reading.Accepted() &&
                DetailsProbe::Figures(*details)->Frequency != reading.Hertz) {
                return "the details are not at the frequency typed: " + field->text();
            }
            const auto* table = details->findChild<QTableWidget*>();
            // Column 1 holds the values; any "nan" or "inf" in it means a figure was printed
            // without a finite value.
            for (int row = 0; row < table->rowCount(); ++row) {
                const QString value = table->item(row, 1)->text();
                if (value.contains("nan", Qt::CaseInsensitive) ||
                    value.contains("inf", Qt::CaseInsensitive)) {
                    return "a detail is not a number: " + value;
                }
            }
        }
        return {};
    }

    // Right-click on a panel, then Copy in its menu.
    static void CopyByRightClick(ResultPanel* panel) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                                panel->mapToGlobal(QPoint(20, 20)));
        // The context menu event is delivered synchronously; any menu it leaves visible has its
        // first action, Copy, triggered and is then closed.
        QCoreApplication::sendEvent(panel, &event);
        for (QMenu* menu : panel->findChildren<QMenu*>()) {
            if (menu->isVisible() && !menu->actions().isEmpty()) {
                menu->actions().first()->trigger();
                menu->close();
            }
        }
    }

    // The answer part of a white panel, after its bold heading, prints only finite numbers.
    static QString CheckAnswer(const ResultPanel& panel) {
        const auto isBold = [](const ResultPanel::Line& line) { return line.Bold; };
        // Bold lines mark where the answer starts; a white panel without one fails before its
        // answer lines are searched.
        if (AnswerHeading(LinesOf(panel), isBold) == LinesOf(panel).end()) {
            return "a white panel shows no bold answer heading";
        }
        for (const ResultPanel::Line& line : AnswerPart(LinesOf(panel), isBold)) {
            // A '?' counts as non-finite along with "nan" and "inf".
            if (line.Text.contains('?') || line.Text.contains("nan", Qt::CaseInsensitive) ||
                line.Text.contains("inf", Qt::CaseInsensitive)) {
                return "a panel shows a non-finite number: " + line.Text;
            }
        }
        return {};
    }

    QString CheckPanels() {
        const CalcState& state = StateOf(window_);
        int white = 0;
        for (int number = 1; number <= 3; ++number) {
            const ResultPanel* panel = Panel(window_, number);
            QStringList lines;
            for (const ResultPanel::Line& line : LinesOf(*panel)) {
                lines << line.Text;
            }
            // The lines are joined with "\r\n" so the panel text can be compared whole with the
            // stored last report.
            const QString text = lines.join("\r\n");
            const bool active = state.PanelIndex == number;
            if (panel->Background() == QColor(Qt::white)) {
                ++white;
                // Only the active panel may be white, and its answer must pass CheckAnswer before
                // its text joins shownWhite_.
                if (!active) {
                    return QString("Resulta%1 is white but not the active panel").arg(number);
                }
                if (QString fault = CheckAnswer(*panel); !fault.isEmpty()) {
                    return fault;
                }
                shownWhite_.insert(text);
            } else if (!text.isEmpty() && !shownWhite_.contains(text)) {
                // A grey panel prints plain lines, so its answer cannot be told from its
                // question by style; it may only re-print a report checked while white.
                return QString("Resulta%1 is grey and shows a report never shown white")
                    .arg(number);
            }
            // The active panel must show exactly the report the calculator stored last.
            if (active && text != Text(state.LastReport)) {
                return QString("Resulta%1 differs from the stored report").arg(number);
            }
        }
        // Exactly one panel is white while PanelIndex names one, and none while it is 0.
        if (white != (state.PanelIndex == 0 ? 0 : 1)) {
            return QString("%1 white panels with PanelIndex %2").arg(white).arg(state.PanelIndex);
        }
        return {};
    }

    MainWindow& window_;
    Draw draw_;
    QTimer answerer_;
    QMetaObject::Connection connect_;
    QStringList messages_;
    // Counts only the Calculate or Return actions that moved PanelIndex.
    int reports_ = 0;
    QSet<QString> shownWhite_; // the reports a white panel has shown, their answers checked
};

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void randomActions_data();
    void randomActions();
};

void TestMonkey::randomActions_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("decimal point") << DecimalPointLocale;
    QTest::newRow("decimal comma") << DecimalCommaLocale;
    // A third row runs the same stream in a German, Swiss locale.
    QTest::newRow("no mark (de_CH)") << QLocale(QLocale::German, QLocale::Switzerland);
}

void TestMonkey::randomActions() {
    QFETCH(QLocale, locale);
    const int actions = Setting("WENDOVA_MONKEY_ACTIONS", 2000);
    const auto seed = static_cast<std::uint32_t>(Setting("WENDOVA_MONKEY_SEED", 1));
    const auto window = StartedWindow(locale);
    Monkey monkey(*window, seed);
    QElapsedTimer clock;
    clock.start();
    // Stops at the first fault, and the failure text names the action number and the seed so the
    // run can be repeated.
    for (int action = 0; action < actions; ++action) {
        const QString fault = monkey.Step();
        QVERIFY2(fault.isEmpty(),
                 qPrintable(QString("action %1, seed %2: %3").arg(action).arg(seed).arg(fault)));
    }
    qInfo("%d actions, seed %u, %d reports, %d messages answered, %lld ms", actions, seed,
          monkey.Reports(), monkey.Messages(), static_cast<long long>(clock.elapsed()));
    // The actions must reach the calculations, not only the field checks.
    QVERIFY2(monkey.Reports() > actions / 100, qPrintable(QString::number(monkey.Reports())));
}

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
