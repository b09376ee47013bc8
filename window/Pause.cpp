#include "window/Pause.h"

#include <QThread>

void sleepUiThread(int ms) {
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}
