// SPDX-License-Identifier: MIT
// The start-up benchmark's stop, linked into the benchmark builds of the windows and never
// into the program: when WENDOVA_EXIT_AFTER_FIRST_FRAME is set (any value), once every
// visible widget of every shown window has been painted and the frame flushed, an unmap
// of the first window goes to the X server after that frame (the watcher's sign that the
// frame has arrived) and the process ends at once, without tearing anything down. It
// starts with the application object, so the window's own main() is built unchanged.
#include "ui/x11.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <QWidget>

#include <cstdlib>

namespace wendova {

namespace {

// Watches every paint event of the process; after each round of painting (the frame is
// flushed before the event loop runs queued calls) it checks whether every visible
// widget has now been painted at least once.
class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(QCoreApplication& application) : QObject(&application) {
        application.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            painted_.insert(static_cast<QWidget*>(watched));
            if (!checkQueued_) {
                checkQueued_ = true;
                QMetaObject::invokeMethod(this, &FirstFrameWatch::Check, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    bool AllPainted(QWidget* window) const {
        if (!painted_.contains(window)) {
            return false;
        }
        const QList<QWidget*> children = window->findChildren<QWidget*>();
        for (QWidget* child : children) {
            if (child->isVisible() && !child->isWindow() && !child->rect().isEmpty() &&
                !painted_.contains(child)) {
                return false;
            }
        }
        return true;
    }

    void Check() {
        checkQueued_ = false;
        QWidget* first = nullptr;
        const QList<QWidget*> windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            if (!window->isVisible()) {
                continue;
            }
            if (!AllPainted(window)) {
                return;
            }
            first = first ? first : window;
        }
        if (first != nullptr) {
            Stop(*first);
        }
    }

    // The unmap follows the frame on the same connection: the server has taken the frame
    // when it reports the unmap.
    static void Stop(QWidget& window) {
        SendUnmap(window);
        std::_Exit(0);
    }

    QSet<QWidget*> painted_;
    bool checkQueued_ = false;
};

// Called from the application object's constructor.
void WatchForFirstFrameWhenAsked() {
    if (qEnvironmentVariableIsSet("WENDOVA_EXIT_AFTER_FIRST_FRAME")) {
        new FirstFrameWatch(*QCoreApplication::instance());
    }
}

Q_COREAPP_STARTUP_FUNCTION(WatchForFirstFrameWhenAsked)

} // namespace

} // namespace wendova
