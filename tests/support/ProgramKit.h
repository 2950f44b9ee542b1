// Drives the program's two windows as its user does: start-up as the program
// does it, the main window's controls found by name, input through real key
// and mouse events and the clipboard, and the lists as a fresh computation
// gives them.
#pragma once

#include "IntegerText.h"
#include "kernel/Application.h"
#include "MathEdit.h"
#include "Unit1.h"
#include "Unit2.h"
#include "widgets/BitBtn.h"
#include "widgets/Controls.h"
#include "widgets/Memo.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace kit {

// A deadline of `quietMs` on a quiet machine, grown by the factor that the kit
// fixes for a real-window test (RUNDAL_DEADLINE_FACTOR, from
// tests/support/deadline_factor.sh; 1 where it is not set).
inline int ScaledDeadlineMs(int quietMs)
{
    return quietMs * std::max(qEnvironmentVariableIntValue("RUNDAL_DEADLINE_FACTOR"), 1);
}

// How long a shown main window may take to become active.
inline int MainWindowActivationMs()
{
    return ScaledDeadlineMs(5000);
}

enum class TStartUp {
    ShowMainWindow, // as the event loop does when it starts
    LeaveItToRun,   // the test runs the event loop itself
};

// Builds the main window (into `mainWindow`, which becomes Form1 and must
// outlive the application) and then the hidden help window, as start-up does.
// With the main window shown, true once it is active. `TMainWindow` may be a
// test subclass of TForm1.
template <class TMainWindow>
bool StartProgram(TMainWindow *&mainWindow, TStartUp startUp = TStartUp::ShowMainWindow)
{
    Application()->Initialize();
    Application()->CreateForm(mainWindow);
    Form1 = mainWindow;
    Application()->CreateForm(Form2);
    if (startUp == TStartUp::LeaveItToRun)
        return true;
    mainWindow->show();
    return QTest::qWaitForWindowActive(mainWindow, MainWindowActivationMs());
}

inline bool StartProgram(TStartUp startUp = TStartUp::ShowMainWindow)
{
    return StartProgram(Form1, startUp);
}

// The main() of a tool that drives the program's windows (a benchmark, the
// monkey): the offscreen platform unless one was chosen, the program's
// application object, and start-up as the program does it, the main window
// shown and active. Then `body` runs and gives the exit code; 2 when the main
// window does not come up.
int RunWithProgram(int argc, char *argv[], const std::function<int()> &body);

// The control `name` of `window`. A missing control is a broken layout, which
// no test can go on from: the run stops with its name.
template <class TControl>
TControl *Part(const QWidget *window, const char *name)
{
    auto *control = window->findChild<TControl *>(QString::fromLatin1(name));
    if (!control) {
        std::fprintf(stderr, "The window %s has no control %s of the expected kind\n",
                     qPrintable(window->objectName()), name);
        std::abort();
    }
    return control;
}

// The main window's controls that the tests work with.
inline TIntEdit *ModulusField() { return Part<TIntEdit>(Form1, "IntEdit1"); }
inline TButton *CreateButton() { return Part<TButton>(Form1, "BtnCreateCycls"); }
inline TBitBtn *HelpButton() { return Part<TBitBtn>(Form1, "BtnHelp"); }
inline TBitBtn *CloseButton() { return Part<TBitBtn>(Form1, "BtnClose"); }
inline TMemo *CycleMemo() { return Part<TMemo>(Form1, "Memo1"); }
inline TMemo *StatisticsMemo() { return Part<TMemo>(Form1, "Memo2"); }
// The main window's buttons, in the order of the layout's tab order.
inline QList<TButton *> MainButtons() { return {CreateButton(), CloseButton(), HelpButton()}; }

// The object name of the control with the keyboard focus.
QString FocusName();

// The tab order of `window` as built from its layout: the object names of the
// controls that Tab reaches, from the first one on.
QStringList TabOrder(const QWidget *window);

// Empties the field with key strokes: select all, Backspace.
void ClearField(TIntEdit *field);
// Replaces the field's whole text by `text` through the clipboard: select all, Ctrl+V.
void PasteIntoField(TIntEdit *field, const QString &text);
// Clicks into the modulus field, clears it and types `text` key by key.
void TypeModulus(const QString &text);

// The ways of pressing "Zyklen erstellen".
enum class TPress { ByClick, ByEnterInField, ByEnterOnButton };
void PressCreateCycles(TPress press);

// Types `text` into the field and presses Enter there: one ordinary run.
void RunCommandFor(const QString &text);

// What both lists hold.
struct TLists {
    QStringList CycleLines;
    QStringList StatisticsLines;

    friend bool operator==(const TLists &, const TLists &) = default;
};

// What the main window's lists show now.
TLists ListsShown();
// Both lists as a run for `modulus` (1 … 255) fills them.
TLists ReportFor(std::int32_t modulus);

// Runs `act` once `window` shows modally and is active, from inside the modal
// loop that shows it. `act` is meant to end the showing; should it not, the
// window is closed right after, so that a failing test cannot hang. Should the
// window not show within the deadline, `act` runs all the same.
void WhenWindowShows(TForm *window, const std::function<void()> &act);

} // namespace kit
