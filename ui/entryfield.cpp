// SPDX-License-Identifier: MIT
#include "ui/entryfield.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalBlocker>

namespace wendova {

namespace {

// The standard menu of an editable field opens with Undo and Redo, then a separator
// (the actions carry no names to find them by in every Qt 6).
void RemoveUndoRedo(QMenu& menu) {
    const QList<QAction*> actions = menu.actions();
    if (actions.size() < 3 || !actions[2]->isSeparator()) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        menu.removeAction(actions[i]);
    }
}

} // namespace

EntryField::EntryField(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &EntryField::DropHistory);
}

// Setting the text anew is the one way QLineEdit forgets its history.
void EntryField::DropHistory() {
    if (!isUndoAvailable() && !isRedoAvailable()) {
        return;
    }
    const int cursor = cursorPosition();
    const QSignalBlocker quiet(this);
    setText(text());
    setCursorPosition(cursor);
}

void EntryField::contextMenuEvent(QContextMenuEvent* event) {
    Popup(event->globalPos());
}

void EntryField::OpenMenu() {
    Popup(mapToGlobal(cursorRect().bottomLeft()));
}

void EntryField::Popup(const QPoint& globalPos) {
    QMenu* menu = createStandardContextMenu();
    if (!isReadOnly()) {
        RemoveUndoRedo(*menu);
    }
    if (extend_) {
        menu->addSeparator();
        extend_(*menu);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

} // namespace wendova
