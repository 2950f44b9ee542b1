// One thing a user does to the program, as a small value with a printed form
// that reads back: a failing sequence is printed, and the printed lines replay it.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace monkey {

enum class TActionKind {
    Type,           // a key that types `Text`, with `Modifiers`: one character, or several in
                    // one event (key compression, synthetic input), the key being the first's
    Key,            // a key that types nothing of its own: `Key`, with `Modifiers`
    Paste,          // `Text` into the clipboard, then Ctrl+V (`Number` 0) or Shift+Insert (1)
    Click,          // a left click on the centre of the control `Target`
    ClickAt,        // a left click at `X`, `Y` in the window on top
    Wheel,          // a wheel turn of `Number` eighths of a degree over `Target`
    Close,          // the window on top asked to close: `Number` 0 as its close box, 1 from the window system
    MinimiseRestore,// the program minimised from its taskbar entry, then restored
    Resize,         // the window on top resized to `X` × `Y`
    AccessiblePress,// the press action of `Target`'s accessible interface
    AccessibleText, // an edit through `Target`'s accessible interface, see TTextEdit
    Commit,         // an input method commits `Text`, replacing `Y` characters from `X` on,
                    // counted from the caret
    DuringRun,      // "Zyklen erstellen" pressed (`Number` 0 click, 1 Enter in the focused control),
                    // with `Inner` arriving while the run lets waiting events through
};

// The accessible text edits, with `X` and `Y` as offsets, cut to the text's length.
enum class TTextEdit { SetText, Insert, Replace, Delete };

// Modifier letters in the printed form: s Shift, c Ctrl, a Alt, g AltGr.
struct TMonkeyAction {
    TActionKind Kind = TActionKind::Key;
    QString Text;
    QString Key;       // Qt's name of the key without "Key_": "Return", "Left", "Z"
    QString Modifiers; // letters from "scag"
    QString Target;    // "Form1.IntEdit1", "Form2.BtnClose", "Box.OK"
    int Number = 0;
    int X = 0;
    int Y = 0;
    TTextEdit Edit = TTextEdit::SetText;
    std::shared_ptr<const TMonkeyAction> Inner;

    bool Holds(char modifier) const { return Modifiers.contains(QChar::fromLatin1(modifier)); }
};

// The printed form, one line, e.g. `type "@" +g`, `key Return +s`, `click Form1.BtnHelp`.
// Long runs of a repeated piece print as `"ab "*20000+"x"`.
QString ToString(const TMonkeyAction &action);
// Reads a printed form back; nothing for a line that is no action.
std::optional<TMonkeyAction> ParseAction(const QString &line);

QStringList ToStrings(const std::vector<TMonkeyAction> &actions);
// Every line must read back; nothing when one does not.
std::optional<std::vector<TMonkeyAction>> ParseActions(const QStringList &lines);

// The sequence as a row of the regression table, ready to paste.
QString AsDataRow(const QString &name, const std::vector<TMonkeyAction> &actions);

} // namespace monkey
