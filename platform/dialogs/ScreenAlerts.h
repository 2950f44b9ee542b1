// The real alerts: Qt message boxes and the desktop's alert sound.
#pragma once

#include "AlertSound.h"
#include "UserAlerts.h"

#include <functional>

class QWidget;

class TScreenAlerts final : public TUserAlerts {
public:
    using TModalLoopRunner = std::function<void(const std::function<void()> &loop)>;

    // The application hands in its main window, which the boxes belong to,
    // and the way it runs a modal loop.
    TScreenAlerts(std::function<QWidget *()> mainWindow, TModalLoopRunner runModalLoop);

    void ShowMessage(const TMessage &message) override;
    void Beep() override;

private:
    std::function<QWidget *()> FMainWindow;
    TModalLoopRunner FRunModalLoop;
    TAlertSound FSound;
};
