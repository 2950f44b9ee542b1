// Rundal: the cycles of the powers a, a², a³, … modulo n.
#include "desktop/LastFrame.h"
#include "dialogs/AccessibleDialogs.h"
#include "dialogs/ScreenAlerts.h"
#include "kernel/Application.h"
#include "Unit1.h"
#include "Unit2.h"
#include "widgets/AccessibleControls.h"

#include <memory>

int main(int, char *argv[])
{
    // The program takes no arguments. Qt is shown only the program's name, so
    // that none of Qt's own options (-style, -reverse, -qwindowtitle, …)
    // changes anything either.
    int programNameOnly = 1;
    AllowLateFrameAnswers();
    TApplication application(programNameOnly, argv);
    // What the rooms above the application object give it.
    application.SetAlerts(std::make_unique<TScreenAlerts>());
    InstallAccessibleControls();
    InstallAccessibleDialogs();
    try {
        application.Initialize();
        application.CreateForm(Form1);
        application.CreateForm(Form2);
        application.Run();
    } catch (...) {
        return application.ShowStartupFailure(std::current_exception());
    }
    return 0;
}
