// Sends actions to the real program through the event loop, the way its user's
// input arrives: keys to the focused control, clicks and the wheel to a
// control or a point, the clipboard, the accessibility interface, window
// state changes. Actions reach into modal loops too: once an action has
// opened a box or the help window, the next actions run inside that window's
// loop, until one of them closes it. Before every action the program is
// compared with the model.
#pragma once

#include "MonkeyAction.h"
#include "MonkeyModel.h"
#include "MonkeyView.h"

#include <QPointer>
#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace monkey {

// A difference between program and model, with the actions that led to it.
struct TFinding {
    QStringList Differences;
    std::vector<TMonkeyAction> Actions;
};

struct TRunFigures {
    int Actions = 0;       // sent to the program
    int LeftOut = 0;       // would have closed the main window
    int AcceptedRuns = 0;  // runs of the command that filled the lists, by the model
};

// Hands out the next action for the model's state; nothing ends the run.
using TActionSource = std::function<std::optional<TMonkeyAction>(const TMonkeyModel &)>;

class TMonkeyDriver {
public:
    // Works on Form1 and Form2, which must show already; puts itself in
    // place of the boxes' seam to count beeps, while the boxes stay real.
    // With `realKeyboard`, on a real X server under a window manager, key
    // strokes go through the X server, and the window manager alone gives
    // the windows their activation.
    explicit TMonkeyDriver(bool realKeyboard = false);
    ~TMonkeyDriver();
    TMonkeyDriver(const TMonkeyDriver &) = delete;
    TMonkeyDriver &operator=(const TMonkeyDriver &) = delete;

    // Brings the program back to the state just after its start, then sends
    // actions from `source` until it has none left or a finding stops the run.
    std::optional<TFinding> Run(const TActionSource &source);
    std::optional<TFinding> Replay(const std::vector<TMonkeyAction> &actions);

    const TRunFigures &Figures() const { return FFigures; }

private:
    class TCountingAlerts;

    void ResetProgram();
    bool CheckModel();
    void RunSteps(QWidget *modal);
    void Step();
    void Perform(const TMonkeyAction &action);
    void Send(const TMonkeyAction &action);
    void Settle();
    void SendKeyStroke(const TMonkeyAction &action);
    void Stop(const QStringList &differences);

    // Owned by the application while the driver lives.
    TCountingAlerts *FAlerts = nullptr;
    TProgramView FView;
    QString FHelpText;
    QSize FMainSize;
    QSize FHelpSize;

    TActionSource FSource;
    std::vector<TMonkeyModel> FCandidates;
    std::vector<TMonkeyAction> FSent;
    std::vector<QPointer<QWidget>> FDriven; // modal windows whose loops run actions now
    bool FStopped = false;
    std::optional<TFinding> FFinding;
    TRunFigures FFigures;
    bool FInPress = false;
    std::unique_ptr<QObject> FDuringRun; // context of input waiting for a run
    QStringList FWarnings;
    bool FTrace = false; // each action and comparison on stderr
    bool FRealKeyboard = false;
};

} // namespace monkey
