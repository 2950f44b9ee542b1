// Rundal: the cycles of the powers a, a², a³, … modulo n.
#include "platform/Application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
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
