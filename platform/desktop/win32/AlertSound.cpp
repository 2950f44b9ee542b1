/*
 * Passes the alert straight to Windows and keeps no state.
 */
#include "desktop/AlertSound.h"

#include <windows.h>

void TAlertSound::Play()
{
    MessageBeep(MB_OK);
}
