// SPDX-License-Identifier: MIT
#pragma once

#include "words/catalogue.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <vector>

class QAction;
class QMenu;

namespace wendova {

// A picture panel that reports are printed on. It keeps every printed line with its
// weight and colour, so that it can paint them again whenever it is uncovered. A right
// click offers to copy what it shows and the coil details of its answer; assistive technology reads
// it as the panel's description.
class ResultPanel : public QWidget {
    Q_OBJECT
public:
    struct Line {
        QString Text;
        bool Bold = false;
        QColor Colour;
    };

    explicit ResultPanel(QWidget* parent = nullptr);

    // Erases the panel and homes the print position.
    void Clear();
    // Also erases the panel.
    void SetBackground(const QColor& colour);
    void SetBold(bool bold) { bold_ = bold; }
    void SetColour(const QColor& colour) { colour_ = colour; }
    // Prints at the print position; CR LF starts a new line; the position then moves to
    // the next line.
    void Print(const QString& text);

    // The printed lines, joined with the platform's line break.
    QString Text() const;
    // Puts Text() on the clipboard; an empty panel leaves the clipboard alone.
    void Copy() const;
    QColor Background() const { return background_; }
    // The height one printed line takes.
    int LineHeight() const;

    // The words of the panel's menu.
    void Speak(const Catalogue& words);
    // A submenu the panel's menu offers after its own entries (the language choice).
    void AddSubmenu(QMenu* submenu) { submenus_.push_back(submenu); }

signals:
    // "Coil details…" was chosen from the panel's menu.
    void DetailsRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The window tests read each line's weight and colour, which the panel never hands out.
    friend struct PanelProbe;

    void TextChanged();

    QAction* copy_;
    QAction* details_;
    std::vector<QMenu*> submenus_;
    std::vector<Line> lines_;
    QColor background_;
    QColor colour_{Qt::black};
    bool bold_ = false;
};

} // namespace wendova
