// What the program must show, kept from the actions sent to it. The model
// works out on its own what each action does: how the field edits and reads
// its text (PressModel's independent reading), where the focus goes, which
// window is on top and modal, which box shows and when a key is refused with
// a beep. It takes from the product what the program says rather than does:
// the boxes' captions and texts and the modulus range (its constants, through
// PressModel), both lists for a modulus (its formatters), the windows' tab
// orders (the built windows), and which desktop it runs on (its window-system
// check). Where a user may meet either of two outcomes (a chord that one
// desktop types and another does not), the model splits into both; the
// program must match one of them.
#pragma once

#include "MonkeyAction.h"
#include "MonkeyTargets.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace monkey {

// The program as the tester sees it before or after an action.
struct TObservedState {
    enum class TTop { Main, Help, Box };
    TTop Top = TTop::Main;
    QString ActiveWindow;  // "Form1", "Form2", "Box" or "" for none
    bool MainShown = true; // visible and not minimised
    bool HelpVisible = false;
    bool HelpModal = false;
    QString BoxCaption;
    QString BoxText;
    bool BoxHasErrorIcon = false;

    QString FieldText;
    int FieldSelectionStart = 0; // or the caret
    int FieldSelectionLength = 0;
    QStringList CycleLines;
    QStringList StatisticsLines;
    int StatisticsCursor = 0; // the statistics list's caret, and the other end of its selection
    int StatisticsAnchor = 0;
    QString HelpText;
    QString MainFocus; // the main window's focus control, "Form1.IntEdit1"
    QString HelpFocus; // the help window's, "Form2.Memo1"
    int Beeps = 0;
    QString Clipboard;
    QStringList LayoutFaults; // controls that moved against the layout's rules
    QString PointTarget;      // for a click at a point: the control there, or ""
    QStringList CutOff;       // controls whose middle lies outside their window: no click reaches them
    QStringList BoxFaults;    // a box that does not lie wholly on the screen, or whose OK cannot be reached
};

struct TExpectedBox {
    bool Error = false; // the error box "Fehler"; otherwise the plain box
    QString Caption;
    QString Text;
    friend bool operator==(const TExpectedBox &, const TExpectedBox &) = default;
};

// Whether a commit's replacement lies within the field's text once the
// selection is gone. One that reaches past it is not sent: the line edit then
// keeps a selection that it never took away, a quirk of its own.
bool CommitFits(const TMonkeyAction &commit, int length, int selectionStart, int selectionLength);

class TMonkeyModel {
public:
    // The program just started: the field says "21", both lists are empty,
    // the focus is in the cycle list, the help window is hidden.
    TMonkeyModel(QString programTitle, QString helpText);

    // True when the action would close the main window, which ends the
    // program for good; the tester leaves such an action out.
    bool EndsProgram(const TMonkeyAction &action, const TObservedState &before) const;

    // The states the program may be in after `action`, sent in state `before`.
    std::vector<TMonkeyModel> After(const TMonkeyAction &action, const TObservedState &before) const;

    // The differences between this model and what the program shows, empty
    // when they agree. What the model left open is taken from `observed`.
    QStringList Compare(const TObservedState &observed) const;
    void Adopt(const TObservedState &observed);

    TObservedState::TTop Top() const;
    const QString &FieldText() const { return FText; }
    std::int32_t LastValidValue() const { return FLastValid; }
    bool HelpShowing() const { return FHelpShowing; }
    const std::optional<TExpectedBox> &Box() const { return FBox; }
    QString KeyboardTarget() const;
    int AcceptedRuns() const { return FAcceptedRuns; }

    friend bool operator==(const TMonkeyModel &, const TMonkeyModel &) = default;

private:
    void Press();
    void GoOnWith(std::int32_t modulus);
    void CloseBox();
    void ShowHelp();
    void SetFieldText(const QString &text);
    void TypeIntoField(QChar typed, const TObservedState &before);
    void TypeTextIntoField(const TMonkeyAction &action, const TObservedState &before,
                           std::vector<TMonkeyModel> &out) const;
    void CommitIntoField(const TMonkeyAction &action, const TObservedState &before);
    void StatisticsKey(const TMonkeyAction &action, const TObservedState &before,
                       std::vector<TMonkeyModel> &out) const;
    void EditStatistics(const QString &text);
    void ResetStatistics(const QString &text);
    void ReplaceFieldSelection(const QString &text, const TObservedState &before);
    void TypeFieldCharacters(const QString &typed, const TObservedState &before);
    void InsertOneByOne(const QString &before, const QString &typed, const QString &after);
    void TabFrom(bool forward);
    void Click(const QString &target, bool pointAt, const TObservedState &before,
               std::vector<TMonkeyModel> &out) const;
    void Key(const TMonkeyAction &action, const TObservedState &before, std::vector<TMonkeyModel> &out) const;
    void FieldKey(const TMonkeyAction &action, const TObservedState &before,
                  std::vector<TMonkeyModel> &out) const;
    void AccessibleText(const TMonkeyAction &action);

    QString FTitle;
    QString FText = QStringLiteral("21");
    std::int32_t FLastValid = 21;
    QStringList FFieldHistory{QStringLiteral("21")}; // texts the field showed, for undo and redo
    QStringList FCycleLines;
    // The statistics list as one text, its lines joined by line feeds, and the
    // texts that undo and redo can bring back: the user's own edits since the
    // list was last written by a run, which leaves no undo history.
    QString FStatisticsText;
    QStringList FStatisticsHistory{QString()};
    int FStatisticsAt = 0;
    // After undo or redo: the history's texts from `First` to `Last`, one of
    // which shows; which one is the text control's business, since it merges
    // adjacent typing into one step.
    struct TChoice {
        int First = 0;
        int Last = 0;
        bool TakeLast = false; // where several match: the one nearest to where undo started
        friend bool operator==(const TChoice &, const TChoice &) = default;
    };
    std::optional<TChoice> FStatisticsChoice;
    bool FStatisticsOpen = false;        // an accessibility client's edit: taken as shown
    bool FStatisticsHistoryOpen = false; // such an edit happened since the last run: undo and redo taken as shown
    QString FHelpText;
    bool FHelpEdited = false;
    bool FHelpShowing = false;
    std::optional<TExpectedBox> FBox;
    bool FBoxGoesOn = false;      // the run goes on with the last valid value after the box
    bool FStraightRun = false;    // the last press ran to the waiting events without a box
    QString FMainFocus = TTarget::CycleList;
    bool FMainFocusOpen = false;  // no fixed place for the focus here: taken as shown
    QString FHelpFocus = TTarget::HelpText;
    bool FHelpFocusOpen = false;
    int FBeeps = 0;
    bool FBeepsOpen = false;
    bool FWholeFieldSelected = false; // right after an accepted run
    int FAcceptedRuns = 0;
};

} // namespace monkey
