#include "runtime/current_event.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>

namespace runtime {
namespace {

// An application filter sees each event before its receiver handles it: the
// last one seen is the one being handled, until the next event or until the
// event loop wakes up again.
class EventWatch : public QObject {
  public:
    EventWatch() {
        QCoreApplication::instance()->installEventFilter(this);
        if (auto* dispatcher = QAbstractEventDispatcher::instance())
            connect(dispatcher, &QAbstractEventDispatcher::awake, this,
                    [this] { current_ = QEvent::None; });
    }

    QEvent::Type current() const { return current_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        current_ = event->type();
        return QObject::eventFilter(watched, event);
    }

  private:
    QEvent::Type current_ = QEvent::None;
};

EventWatch* event_watch = nullptr;

}  // namespace

void watch_current_event() {
    if (event_watch != nullptr || QCoreApplication::instance() == nullptr) return;
    event_watch = new EventWatch;
    event_watch->setParent(QCoreApplication::instance());
    QObject::connect(event_watch, &QObject::destroyed, [] { event_watch = nullptr; });
}

bool handling_window_state_event() {
    if (event_watch == nullptr) return false;
    switch (event_watch->current()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
        case QEvent::ShortcutOverride:
        case QEvent::ApplicationStateChange:
            return true;
        default:
            return false;
    }
}

}  // namespace runtime
