// The real alerts: Qt message boxes and the desktop's alert sound.
#pragma once

#include "desktop/AlertSound.h"
#include "kernel/UserAlerts.h"

// The boxes belong to the application's main window and run in its modal
// loops (TApplication::RunModalLoop).
class TScreenAlerts final : public TUserAlerts {
public:
    void ShowMessage(const TMessage &message) override;
    void Beep() override;

private:
    TAlertSound FSound;
};
