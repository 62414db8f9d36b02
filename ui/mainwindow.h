// SPDX-License-Identifier: MIT
#pragma once

#include "control/controller.h"
#include "ui/focusring.h"
#include "ui/helpwindow.h"
#include "ui/qtplatform.h"
#include "ui/windowcontrols.h"

#include <QLocale>
#include <QMargins>
#include <QWidget>

class QActionGroup;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QMenu;

namespace wendova {

// The calculator's main window. It owns every control, the Platform realised on them
// and the Controller with its CalcState, and routes the controls' events.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // `locale` gives the decimal mark that typed and read numbers use.
    explicit MainWindow(const QLocale& locale = QLocale::system(), QWidget* parent = nullptr);

    // Shows the window and runs the start-up sequence: size, start mode, unit list,
    // decimal mark.
    void Start();

    // Speaks the language of `code` from now on (words/catalogue.h: Catalogue::Of):
    // captions, names, menus and the messages and reports to come; false, and nothing
    // changed, for a code with no catalogue.
    bool Speak(std::string_view code);
    // What the user chooses from the Language menu: spoken at once and remembered for
    // the next start.
    void ChooseLanguage(std::string_view code);

    // The window's outer size in logical pixels when centred: at start-up and after a
    // maximise is undone.
    static QSize CentredSize();
    // The client area the controls need: the right and bottom edges of the outermost
    // ones, the hidden Form Factor notice included.
    static QSize LayoutSize();
    // The outer size the window takes when asked for `wanted`: as asked, grown by as
    // much as the frame takes beyond what the layout leaves it.
    QSize FittedOuterSize(QSize wanted) const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The window tests read the calculator's state and the windows it holds.
    friend struct MainWindowProbe;

    static WindowControls Build(MainWindow* window);
    void Wire();
    void WireOption(ControlId option);
    void TabToSelectedOptions();
    void WireField(FieldId field);
    void WireLanguageMenu();
    void RunCalculate();
    // Ctrl+C: puts the report of the active panel on the clipboard.
    void CopyReport();
    bool FilterTyped(FieldId field, QLineEdit* edit, const QKeyEvent& key);
    bool FilterComposed(FieldId field, QLineEdit* edit, const QInputMethodEvent& event);
    // Types each character of `text` into the field through the key filter.
    void TypeFiltered(FieldId field, QLineEdit* edit, const QString& text);
    QSize FrameSize() const;
    void SetOuterSize(QSize outer);
    void Centre(QSize outer);
    void FollowFrame();
    void UndoMaximise();
    void PlaceRestored();
    void FollowFocus();

    QLocale locale_;
    WindowControls controls_;
    QtPlatform platform_;
    // The outer sizes last asked for, and the frame they were fitted to: a window
    // manager may frame the window only after it was shown and sized.
    QSize outerSize_;
    QSize centredSize_;
    QSize frameSize_;
    // The frame the window manager announced before the map, while Qt knows none.
    QMargins announcedFrame_;
    bool restoring_ = false; // a maximise undone, the platform not yet back
    Controller controller_;
    FocusRing* focusRing_ = nullptr;
    // The Language submenu of the panels' and the About button's menus: one checkable
    // entry a language, named in its own words.
    QMenu* languageMenu_ = nullptr;
    QActionGroup* languages_ = nullptr;
};

} // namespace wendova
