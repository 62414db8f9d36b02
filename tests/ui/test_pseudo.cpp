// SPDX-License-Identifier: MIT
// No word escapes the catalogue: the main window in the pseudo-language, every text it
// shows walked, in every mode, with its menus, its messages and a report.
#include "tests/ui/windowdriver.h"
#include "ui/entryfield.h"
#include "ui/svgpicture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

using namespace wendova;
using namespace wendova::testing;

namespace {

// What needs no words: numbers, unit symbols and the wire gauges' names, alone or with
// marks between them ("24 AWG – 0.511 mm", " µH").
bool NoWords(const QString& text) {
    static const QRegularExpression symbols(
        QStringLiteral("^(\\s|[0-9.,–+×/()]|mm|µH|mH|nH|pH|H|AWG|SWG)*$"));
    return symbols.match(text).hasMatch();
}

// Every language's own name, as the language menu lists them.
QStringList LanguageNames() {
    QStringList names;
    for (const std::string_view code : LanguageCodes()) {
        names << QString::fromUtf8(Catalogue::Of(code)->operator()(WordId::LanguageName));
    }
    return names;
}

class Walk {
public:
    // The texts not from the catalogue, each with where it stood.
    QStringList Escaped;

    void Check(const QString& where, const QString& text) {
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            const QString trimmed = line.trimmed();
            const bool marked = trimmed.startsWith(QLatin1Char('[')) &&
                                trimmed.endsWith(QLatin1Char(']'));
            if (!trimmed.isEmpty() && !marked && !NoWords(trimmed)) {
                Escaped << where + ": '" + line + "'";
            }
        }
    }

    // A widget's own texts: caption, items, tooltip, accessible name and description.
    void Widget(QWidget* widget) {
        const QString where = widget->objectName().isEmpty()
                                  ? QString::fromLatin1(widget->metaObject()->className())
                                  : widget->objectName();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            Check(where, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            Check(where, button->text());
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            Check(where, frame->title());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i) {
                Check(where, combo->itemText(i));
            }
        }
        if (auto* diagram = qobject_cast<SvgPicture*>(widget)) {
            static const QRegularExpression label(QStringLiteral("<text[^>]*>([^<]*)</text>"));
            const QString source = QString::fromUtf8(diagram->Source());
            for (const QRegularExpressionMatch& match : label.globalMatch(source)) {
                Check(where + " label", match.captured(1));
            }
        }
        // A field's own text is what the user typed.
        Check(where + " tooltip", widget->toolTip());
        Check(where + " name", widget->accessibleName());
        if (qobject_cast<QLineEdit*>(widget) == nullptr) {
            Check(where + " description", widget->accessibleDescription());
        }
        for (QAction* action : widget->actions()) {
            Action(where, action);
        }
    }

    void Window(QWidget* window) {
        Check(window->objectName() + " title", window->windowTitle());
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isHidden()) {
                Widget(widget);
            }
        }
    }

    // A menu's entries, its submenus' too; the language menu names each language in its
    // own words.
    void Menu(const QString& where, QMenu* menu) {
        const QStringList languages = LanguageNames();
        for (QAction* action : menu->actions()) {
            if (menu->objectName() == QLatin1String("LanguageMenu") &&
                languages.contains(action->text())) {
                continue;
            }
            Action(where, action);
        }
    }

    void Action(const QString& where, QAction* action) {
        if (action->isSeparator()) {
            return;
        }
        // A shortcut's keys after the tab are the keyboard's names.
        Check(where + " menu", action->text().section(QLatin1Char('\t'), 0, 0));
        if (action->menu() != nullptr) {
            Menu(where + " > " + action->text(), action->menu());
        }
    }
};

// The menu a right click on `widget` opens, walked and closed.
void WalkContextMenu(Walk& walk, QWidget* widget) {
    const QPoint at(10, 10);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(menu != nullptr, qPrintable(widget->objectName()));
    walk.Menu(widget->objectName(), menu);
    menu->close();
}

// Walks and answers every message box while it lives.
class MessageWalker {
public:
    explicit MessageWalker(Walk& walk) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, &walk] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++Seen;
                walk.Window(box);
                box->accept();
            }
        });
        timer_.start();
    }
    int Seen = 0;

private:
    QTimer timer_;
};

void Choose(const MainWindow& window, const char* option) {
    QTest::mouseClick(Find<QRadioButton>(window, option), Qt::LeftButton, {}, QPoint(6, 8));
}

void Fill(const MainWindow& window, const QStringList& texts) {
    const char* names[] = {"IndNAlt", "Dnucleo", "Dfio", "EspComp"};
    for (int i = 0; i < 4; ++i) {
        Find<QLineEdit>(window, names[i])->setText(texts[i]);
    }
}

} // namespace

class TestPseudo : public QObject {
    Q_OBJECT
private slots:
    void everyWordIsTheCatalogues();
    void walkFindsAWordFromElsewhere();
};

// In every mode: the window, the menus of the panels, the About button and the fields,
// the messages of a refused Calculate and a report with its question.
void TestPseudo::everyWordIsTheCatalogues() {
    const auto window = StartedWindow();
    QVERIFY(window->Speak(PseudoCode));
    Walk walk;
    const MessageWalker messages(walk);
    for (const char* option : {"Option1", "Option4", "Option2", "Option3"}) {
        Choose(*window, option);
        walk.Window(window.get());
    }
    // Refusals: blank fields, a field that holds no number, a coil too short for its turns.
    PressReturn(*window, "IndNAlt");
    Fill(*window, {"10", "10", "0.5", "1x"});
    PressReturn(*window, "IndNAlt");
    Choose(*window, "Option1");
    Fill(*window, {"10", "1", "0.5", "1"});
    PressReturn(*window, "IndNAlt");
    QCOMPARE(messages.Seen, 3);
    // Every mode's report; a form factor out of range shows the notice, and its message.
    for (const char* option : {"Option2", "Option3", "Option1", "Option4"}) {
        Choose(*window, option);
        Fill(*window, {"10", "1", "0.5", "30"});
        PressReturn(*window, "IndNAlt");
        QVERIFY2(!Panel(*window, 1)->Text().isEmpty(), option);
        walk.Window(window.get());
    }
    Choose(*window, "Option2");
    Choose(*window, "Option3");
    Fill(*window, {"10", "1", "0.5", "0"});
    PressReturn(*window, "IndNAlt");
    QVERIFY(Find(*window, "Frame2")->isVisible());
    walk.Window(window.get());
    const int before = messages.Seen;
    QTest::mouseClick(Find(*window, "Frame2"), Qt::LeftButton, {}, QPoint(50, 20));
    QCOMPARE(messages.Seen, before + 1);
    // The menus: a panel's, with the language submenu; the About button's; a field's, with
    // the wire gauges.
    WalkContextMenu(walk, Panel(*window, 1));
    walk.Widget(Find(*window, "Command2"));
    auto* wire = Find<EntryField>(*window, "Dfio");
    wire->OpenMenu();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    walk.Menu(QStringLiteral("Dfio"), menu);
    menu->close();
    QVERIFY2(walk.Escaped.isEmpty(), qPrintable(walk.Escaped.join(QLatin1Char('\n'))));
}

// The walk is no formality: in English it finds the window's words.
void TestPseudo::walkFindsAWordFromElsewhere() {
    const auto window = StartedWindow();
    Walk walk;
    walk.Window(window.get());
    QVERIFY(walk.Escaped.join(QLatin1Char('\n')).contains(QStringLiteral("Calculate")));
    QVERIFY(walk.Escaped.join(QLatin1Char('\n')).contains(QStringLiteral("Wire Diameter")));
    Walk numbers;
    numbers.Check(QStringLiteral("gauge"), QStringLiteral("24 AWG – 0.511 mm"));
    numbers.Check(QStringLiteral("unit"), QStringLiteral(" µH"));
    numbers.Check(QStringLiteral("marked"), QStringLiteral("[Ŵîŕé ðîàméţéŕ~~]"));
    QVERIFY2(numbers.Escaped.isEmpty(), qPrintable(numbers.Escaped.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestPseudo)
#include "test_pseudo.moc"
