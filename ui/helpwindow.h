// SPDX-License-Identifier: MIT
// The two help windows of the About button: the formula of each coil kind with advice
// on good proportions, as selectable rich text, black on white.
#pragma once

#include "control/ids.h"
#include "layout/controltable.h"
#include "words/catalogue.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <map>

class QLabel;
class QPushButton;

namespace wendova {

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // The window of `layout` in the language of `words`: its page in that language where
    // there is one, the English one otherwise.
    HelpWindow(const HelpLayout& layout, QWidget* owner, const Catalogue& words = Catalogue());

    // The page the window shows, a resource path.
    const QString& Page() const { return page_; }

    // The client area at `outer`, the outer size, with `frame` around it: what is left
    // inside, grown where the text would otherwise be cut.
    QSize ClientFor(QSize outer, QSize frame);

protected:
    bool event(QEvent* event) override;
    bool nativeEvent(const QByteArray& type, void* message, qintptr* result) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Places the parts for a client area `width` wide; returns the bottom of the text.
    int LayOut(int width);
    void FitFrame();
    QMargins CurrentMargins() const;
    QSize CurrentFrame() const;
    void CentreOnScreen();

    const HelpLayout& layout_;
    QString page_;
    std::array<QLabel*, 3> parts_{}; // formula, legend, advice
    QPushButton* ok_ = nullptr;
    bool placed_ = false;
    QSize frameSize_; // the frame the size was fitted to
};

// At most one window of each kind: showing an open one brings it up where it stands.
class HelpWindows {
public:
    explicit HelpWindows(QWidget* owner) : owner_(owner) {}

    // The language the windows open in from now on: the main window's (English until it
    // says). `words` outlives the windows.
    void SetWords(const Catalogue* words) { words_ = words; }
    ~HelpWindows();
    HelpWindows(const HelpWindows&) = delete;
    HelpWindows& operator=(const HelpWindows&) = delete;

    void Show(HelpWindowId window);
    HelpWindow* Open(HelpWindowId window) const;
    // Closes the open ones, as the main window closes.
    void CloseAll();

private:
    QWidget* owner_;
    const Catalogue* words_ = nullptr;
    std::map<HelpWindowId, QPointer<HelpWindow>> windows_;
};

} // namespace wendova
