#include "Pause.h"

#include <QThread>

namespace window {
namespace {
PauseFunction& Installed() {
    static PauseFunction pause;
    return pause;
}
}  // namespace

void Pause(int ms) {
    if (const auto& pause = Installed()) {
        pause(ms);
    } else if (ms > 0) {
        QThread::msleep(static_cast<unsigned long>(ms));
    }
}

void SetPauseFunction(PauseFunction pause) { Installed() = std::move(pause); }

}  // namespace window
