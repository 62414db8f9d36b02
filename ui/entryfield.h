// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

#include <functional>

class QMenu;

namespace wendova {

// A numeric entry field. It keeps no undo history, so that pasting and deleting long
// texts cannot grow the memory, and its context menu offers no Undo or Redo.
class EntryField : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryField(QWidget* parent = nullptr);

    // What the context menu offers besides the standard actions, added at its end.
    void ExtendMenu(std::function<void(QMenu&)> extend) { extend_ = std::move(extend); }
    // Opens the context menu at the cursor, as Shift+F10 does.
    void OpenMenu();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void DropHistory();
    void Popup(const QPoint& globalPos);

    std::function<void(QMenu&)> extend_;
};

} // namespace wendova
