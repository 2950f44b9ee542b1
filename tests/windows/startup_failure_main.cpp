// Starts exactly as the program does, except that the second window cannot be
// built: the start-up failure box shows, and after OK the exit code is 1.
#include "Application.h"
#include "BrokenForm.h"
#include "Unit1.h"

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    try {
        application.Initialize();
        application.CreateForm(Form1);
        application.CreateForm(BrokenForm);
        application.Run();
    } catch (...) {
        return application.ShowStartupFailure(std::current_exception());
    }
    return 0;
}
