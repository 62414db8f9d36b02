// SPDX-License-Identifier: MIT
#include "ui/mainwindow.h"

#include "control/fieldtable.h"
#include "control/names.h"
#include "control/panels.h"

#include "layout/controltable.h"
#include "ui/controlbuilder.h"
#include "ui/entryfield.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/noticeframe.h"
#include "ui/resultpanel.h"
#include "ui/svgicon.h"
#include "ui/svgpicture.h"
#include "ui/twips.h"
#include "ui/x11.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>

namespace wendova {

namespace {

// Keys that carry a character but are not typed into a field: they move the focus
// or press the default button.
bool IsNavigation(int key) {
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
           key == Qt::Key_Enter;
}

// The fields refuse the clipboard keys as typed characters: Ctrl+C in a field, as
// anywhere in the window, copies the report.
bool LeavesCopyToWindow(QObject* watched, QEvent* event) {
    return event->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit*>(watched) &&
           static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy);
}

// The words of an editable field's standard menu, in the toolkit's order of its entries
// (Undo and Redo taken out: ui/entryfield).
constexpr WordId StandardEdits[] = {WordId::EditCut, WordId::EditCopy, WordId::EditPaste,
                                    WordId::EditDelete, WordId::EditSelectAll};

// Says the standard entries of a field's menu in `words`, keeping their shortcuts; a menu
// of other entries than the toolkit's five is left as it is.
void SpeakStandardMenu(QMenu& menu, const Catalogue& words) {
    QList<QAction*> entries;
    for (QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            entries.append(action);
        }
    }
    if (entries.size() != static_cast<qsizetype>(std::size(StandardEdits))) {
        return;
    }
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QAction* action = entries[i];
        const qsizetype tab = action->text().indexOf(QLatin1Char('\t'));
        action->setText(QString::fromUtf8(words(StandardEdits[i])) +
                        (tab < 0 ? QString() : action->text().mid(tab)));
    }
}

// Every control of the window by its object name.
QHash<QString, QWidget*> ControlsByName(const QWidget& window) {
    QHash<QString, QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty()) {
            controls.insert(widget->objectName(), widget);
        }
    }
    return controls;
}

QString Words(const Catalogue& words, WordId id) {
    return QString::fromUtf8(words(id));
}

// The locale's two characters of numbers.
LocaleMarks MarksOf(const QLocale& locale) {
    const QString mark = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    return {.DecimalPoint = mark.isEmpty() ? U'.' : mark.toUcs4().front(),
            .GroupSeparator = group.isEmpty() ? 0 : group.toUcs4().front()};
}

} // namespace

MainWindow::MainWindow(const QLocale& locale, QWidget* parent)
    : QWidget(parent), locale_(locale), controls_(Build(this)), platform_(controls_),
      controller_(platform_) {
    // However large the frame, the client area holds every control.
    setMinimumSize(LayoutSize());
    focusRing_ = new FocusRing(this);
    // The help and details windows speak the controller's language, whichever it chooses.
    platform_.Help().SetWords(&controller_.Words());
    platform_.Details().SetWords(&controller_.Words());
    Wire();
    WireLanguageMenu();
}

WindowControls MainWindow::Build(MainWindow* window) {
    window->setObjectName(QString::fromLatin1(MainWindowName));
    // English until told otherwise.
    const Catalogue english;
    window->setWindowTitle(Words(english, WindowTitle));
    window->setWindowIcon(ProgramIcon());
    window->setPalette(WindowPalette());
    window->setAutoFillBackground(true);
    window->setFont(WindowFont(FontStyle{}));
    const QHash<QString, QWidget*> built = BuildControls(window, MainWindowControls(), english);
    NameControls(built, MainWindowAccessibleNames(), english);
    SetTabOrder(built, MainWindowTabOrder());
    return FindControls(window, built);
}

void MainWindow::Wire() {
    for (ControlId option : AllOptions) {
        WireOption(option);
    }
    for (FieldId field : AllFields) {
        WireField(field);
    }
    controls_.CalculateButton->setDefault(true);
    connect(controls_.CalculateButton, &QPushButton::clicked, this, &MainWindow::RunCalculate);
    // Return on the focused About button presses it rather than the default button.
    QPushButton* about = controls_.Button(ControlId::AboutButton);
    about->setAutoDefault(true);
    connect(about, &QPushButton::clicked, this, [this] { controller_.ShowHelp(); });
    connect(qobject_cast<NoticeFrame*>(controls_.Control(ControlId::FormFactorNotice)),
            &NoticeFrame::Clicked, this, [this] { controller_.ShowFormFactorHelp(); });
    connect(controls_.List(ControlId::UnitList), &QComboBox::activated, this,
            [this] { controller_.UnitSelected(); });
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            &MainWindow::CopyReport);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            [this] { controller_.ShowHelp(); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this,
            &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this), &QShortcut::activated, this,
            [this] { controller_.ShowNewestDetails(); });
    for (PanelId panel : AllPanels) {
        connect(controls_.Panel(panel), &ResultPanel::DetailsRequested, this,
                [this, panel] { controller_.ShowDetails(panel); });
    }
    for (QWidget* control : controls_.Every) {
        if (control->focusPolicy() != Qt::NoFocus) {
            control->installEventFilter(this);
        }
    }
}

void MainWindow::WireOption(ControlId option) {
    // Only the user's selection arrives here: the program checks options with their
    // signals blocked.
    connect(controls_.Option(option), &QRadioButton::toggled, this, [this, option](bool checked) {
        if (checked) {
            controller_.SelectOption(option);
            TabToSelectedOptions();
        }
    });
}

// Tab stops at the selected option of each pair; the arrow keys move within the pair.
// Qt does so once an option has had the focus, and until then stops at every option.
void MainWindow::TabToSelectedOptions() {
    for (ControlId option : AllOptions) {
        QRadioButton* button = controls_.Option(option);
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

// A field with a menu of values (control/fieldmenu.h) offers it as a submenu of its
// context menu, its entries in the user's decimal mark.
void MainWindow::WireField(FieldId field) {
    controls_.Field(field)->installEventFilter(this);
    const FieldMenu* menu = MenuOf(field);
    auto* edit = qobject_cast<EntryField*>(controls_.Field(field));
    if (menu == nullptr || edit == nullptr) {
        return;
    }
    edit->ExtendMenu([this, field, menu](QMenu& standard) {
        SpeakStandardMenu(standard, controller_.Words());
        QMenu* choices = standard.addMenu(Words(controller_.Words(), menu->Caption));
        const std::vector<MenuEntry> entries = controller_.MenuEntries(field);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            connect(choices->addAction(QString::fromStdString(entries[i].Label)),
                    &QAction::triggered, this,
                    [this, field, i] { controller_.ChooseMenuEntry(field, i); });
        }
    });
}

// The Language menu lists every language by its own name; it hangs in each panel's menu
// and in the About button's.
void MainWindow::WireLanguageMenu() {
    languageMenu_ = new QMenu(this);
    languageMenu_->setObjectName(QStringLiteral("LanguageMenu"));
    languages_ = new QActionGroup(languageMenu_);
    for (const std::string_view code : LanguageCodes()) {
        const std::optional<Catalogue> words = Catalogue::Of(code);
        QAction* action = languageMenu_->addAction(Words(*words, WordId::LanguageName));
        action->setCheckable(true);
        action->setData(QString::fromUtf8(code));
        action->setChecked(code == EnglishCode);
        languages_->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, code] { ChooseLanguage(code); });
    }
    for (PanelId panel : AllPanels) {
        controls_.Panel(panel)->AddSubmenu(languageMenu_);
    }
    QPushButton* about = controls_.Button(ControlId::AboutButton);
    about->setContextMenuPolicy(Qt::ActionsContextMenu);
    about->addAction(languageMenu_->menuAction());
    languageMenu_->setTitle(Words(controller_.Words(), WordId::LanguageMenu));
}

bool MainWindow::Speak(std::string_view code) {
    if (code == controller_.Words().Code()) {
        return true; // already said so: at start-up, the English the window is built in
    }
    std::optional<Catalogue> words = Catalogue::Of(code);
    if (!words) {
        return false;
    }
    setWindowTitle(Words(*words, WindowTitle));
    const QHash<QString, QWidget*> controls = ControlsByName(*this);
    SpeakCaptions(controls, MainWindowControls(), *words);
    NameControls(controls, MainWindowAccessibleNames(), *words);
    for (PanelId panel : AllPanels) {
        controls_.Panel(panel)->Speak(*words);
    }
    for (SvgPicture* diagram : findChildren<SvgPicture*>()) {
        diagram->Speak(*words);
    }
    platform_.Speak(*words);
    languageMenu_->setTitle(Words(*words, WordId::LanguageMenu));
    for (QAction* action : languages_->actions()) {
        action->setChecked(action->data().toString().toStdString() == code);
    }
    controller_.Speak(std::move(*words));
    return true;
}

void MainWindow::ChooseLanguage(std::string_view code) {
    if (Speak(code)) {
        RememberLanguage(code);
    }
}

void MainWindow::RunCalculate() {
    controller_.Calculate();
}

// The ring marks the focus while the window is the active one.
void MainWindow::FollowFocus() {
    QWidget* focused = QApplication::focusWidget();
    focusRing_->Follow(focused != nullptr && isAncestorOf(focused) ? focused : nullptr);
}

// The Calculate button is the window's default button: Return that no focused control
// takes for itself (the fields, the unit list and the options leave it) runs Calculate.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        controls_.CalculateButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The active panel shows the last report printed, as it was stored.
void MainWindow::CopyReport() {
    controls_.Panel(ActivePanel(controller_.State()))->Copy();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (LeavesCopyToWindow(watched, event)) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut ||
        event->type() == QEvent::Hide || event->type() == QEvent::Show ||
        event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        // After the event has done its work: a hidden control gives its focus away.
        QMetaObject::invokeMethod(this, &MainWindow::FollowFocus, Qt::QueuedConnection);
    }
    if (auto* field = qobject_cast<EntryField*>(watched);
        field != nullptr && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::ShiftModifier) {
        field->OpenMenu();
        return true;
    }
    const bool typed = event->type() == QEvent::KeyPress;
    const bool composed = event->type() == QEvent::InputMethod;
    for (FieldId field : AllFields) {
        QLineEdit* edit = controls_.Field(field);
        if (watched != edit || !(typed || composed)) {
            continue;
        }
        return typed ? FilterTyped(field, edit, static_cast<const QKeyEvent&>(*event))
                     : FilterComposed(field, edit, static_cast<const QInputMethodEvent&>(*event));
    }
    return QWidget::eventFilter(watched, event);
}

// True when the key was dealt with here: swallowed, or replaced by another character.
// A key that carries several characters types them one after the other.
bool MainWindow::FilterTyped(FieldId field, QLineEdit* edit, const QKeyEvent& key) {
    const QList<uint> typed = key.text().toUcs4();
    if (typed.isEmpty() || IsNavigation(key.key())) {
        return false;
    }
    if (typed.size() > 1) {
        TypeFiltered(field, edit, key.text());
        return true;
    }
    const char32_t code = typed.front();
    const std::optional<char32_t> verdict = controller_.FilterKey(field, code);
    if (!verdict) {
        return true;
    }
    if (*verdict == code) {
        return false;
    }
    edit->insert(QString::fromUcs4(&*verdict, 1));
    return true;
}

// Dead keys and input methods commit their text in an input-method event: it is
// typed through the key filter character by character, while the rest of the event
// (the text still being composed) reaches the field as it came.
bool MainWindow::FilterComposed(FieldId field, QLineEdit* edit, const QInputMethodEvent& event) {
    if (event.commitString().isEmpty()) {
        return false;
    }
    QInputMethodEvent composing(event.preeditString(), event.attributes());
    QCoreApplication::sendEvent(edit, &composing);
    TypeFiltered(field, edit, event.commitString());
    return true;
}

void MainWindow::TypeFiltered(FieldId field, QLineEdit* edit, const QString& text) {
    for (const char32_t code : text.toUcs4()) {
        const std::optional<char32_t> verdict = controller_.FilterKey(field, code);
        if (!verdict) {
            continue;
        }
        if (*verdict == 8) {
            edit->backspace();
        } else if (*verdict == 127) {
            edit->del();
        } else {
            edit->insert(QString::fromUcs4(&*verdict, 1));
        }
    }
}

// The window is sized and placed before it shows, where the start-up leaves it: centred
// at one size, then 100 twips larger without centring again. Sized after showing, it
// would appear at one size and place and then jump; sized without the frame a window
// manager then adds, it would change its size once framed. Where the frame is known
// beforehand, the client area is placed inside it.
void MainWindow::Start() {
    announcedFrame_ = AnnouncedFrame(*this).value_or(QMargins());
    SetOuterSize(CentredSize());
    Centre(CentredSize());
    SetOuterSize(PixelSize(OpenedWidth, OpenedHeight));
    if (!announcedFrame_.isNull()) {
        setGeometry(QRect(pos() + QPoint(announcedFrame_.left(), announcedFrame_.top()), size()));
    }
    show();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    controller_.SelectStartMode();
    TabToSelectedOptions();
    controller_.FillUnitList();
    controller_.DetectDecimalMark(MarksOf(locale_));
}

QSize MainWindow::CentredSize() {
    return PixelSize(CentredWidth, CentredHeight);
}

QSize MainWindow::LayoutSize() {
    QRect bounds;
    for (const ControlRow& row : MainWindowControls()) {
        if (row.Parent == nullptr) {
            bounds |= PixelRect(row.X, row.Y, row.Width, row.Height);
        }
    }
    return {bounds.right() + 1, bounds.bottom() + 1};
}

QSize MainWindow::FittedOuterSize(QSize wanted) const {
    return wanted.expandedTo(LayoutSize() + FrameSize());
}

// Before the window shows, Qt knows no frame: the one the window manager announced.
QSize MainWindow::FrameSize() const {
    const QSize known = frameGeometry().size() - geometry().size();
    if (isVisible() || !known.isNull()) {
        return known;
    }
    return {announcedFrame_.left() + announcedFrame_.right(),
            announcedFrame_.top() + announcedFrame_.bottom()};
}

// The outer size includes the frame and caption, which Qt knows once the window shows.
void MainWindow::SetOuterSize(QSize outer) {
    outerSize_ = outer;
    frameSize_ = FrameSize();
    resize(FittedOuterSize(outer) - frameSize_);
}

// Centred by the outer size the window takes, which a large frame may have grown.
void MainWindow::Centre(QSize outer) {
    centredSize_ = outer;
    const QSize fitted = FittedOuterSize(outer);
    const QRect screenArea = screen()->geometry();
    move(screenArea.topLeft() + QPoint((screenArea.width() - fitted.width()) / 2,
                                       (screenArea.height() - fitted.height()) / 2));
}

// When the window manager frames the window after start-up, the outer geometry set
// then is set again around the new frame.
void MainWindow::FollowFrame() {
    const QSize frame = FrameSize();
    if (frame == frameSize_ || !frame.isValid() || outerSize_.isEmpty() || isMaximized()) {
        return;
    }
    Centre(centredSize_);
    SetOuterSize(outerSize_);
}

// The help windows go with the main window.
void MainWindow::closeEvent(QCloseEvent* event) {
    platform_.Help().CloseAll();
    platform_.Details().CloseAll();
    QWidget::closeEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
        // Not from inside the state change itself: the platform window is still busy.
        QMetaObject::invokeMethod(this, &MainWindow::UndoMaximise, Qt::QueuedConnection);
    }
}

// The size and place are set once the platform has put the window back: a compositor
// refuses a size while the window still stands maximised.
void MainWindow::UndoMaximise() {
    restoring_ = true;
    setWindowState(windowState() & ~Qt::WindowMaximized);
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        PlaceRestored();
    }
}

void MainWindow::PlaceRestored() {
    SetOuterSize(CentredSize());
    Centre(CentredSize());
}

// X11 window managers announce the frame in a property that reaches the window as no
// event of its own; the window is painted and activated once it is framed and mapped.
bool MainWindow::event(QEvent* event) {
    const bool shown =
        event->type() == QEvent::UpdateRequest || event->type() == QEvent::WindowActivate;
    if (shown && FrameSize() != frameSize_) {
        QMetaObject::invokeMethod(this, &MainWindow::FollowFrame, Qt::QueuedConnection);
    }
    if (shown && restoring_ && !isMaximized() &&
        size() == FittedOuterSize(CentredSize()) - FrameSize()) {
        restoring_ = false;
    }
    return QWidget::event(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A window manager may put back its own size after ours: ours is set again until
    // the window has been painted at it.
    if (restoring_ && !isMaximized() && size() != FittedOuterSize(CentredSize()) - FrameSize()) {
        QMetaObject::invokeMethod(this, &MainWindow::PlaceRestored, Qt::QueuedConnection);
    }
    FollowFrame();
    update();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    FollowFrame();
}

} // namespace wendova
