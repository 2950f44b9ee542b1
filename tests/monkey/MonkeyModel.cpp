#include "MonkeyModel.h"

#include "desktop/WindowSystem.h"
#include "PressModel.h"
#include "ProgramKit.h"

#include <algorithm>
#include <map>
#include <utility>

namespace monkey {

namespace {

using TTop = TObservedState::TTop;

// The windows' tab orders as their layouts build them, as targets ("Form1.Memo1").
QStringList TabOrderOf(const QString &windowName, const QWidget *window)
{
    QStringList order;
    for (const QString &name : kit::TabOrder(window))
        order.append(windowName + u'.' + name);
    return order;
}
const QStringList &MainTabOrder()
{
    static const QStringList order = TabOrderOf(TTarget::MainWindow, Form1);
    return order;
}
const QStringList &HelpTabOrder()
{
    static const QStringList order = TabOrderOf(TTarget::HelpWindow, Form2);
    return order;
}

// A line edit holds at most this many characters; what goes beyond is cut off.
constexpr int FieldMaxLength = 32767;

QStringList LinesOf(const QString &text)
{
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

TExpectedBox ExpectedBox(const TMessage &message)
{
    return {message.Kind == TMessageKind::mkError, message.Caption, message.Text};
}

const kit::TLists &Report(std::int32_t modulus)
{
    static std::map<std::int32_t, kit::TLists> computed;
    auto found = computed.find(modulus);
    if (found == computed.end())
        found = computed.emplace(modulus, kit::ReportFor(modulus)).first;
    return found->second;
}

bool IsNavigationKey(const QString &key)
{
    static const QStringList navigation = {QStringLiteral("Left"), QStringLiteral("Right"),
                                           QStringLiteral("Up"),   QStringLiteral("Down"),
                                           QStringLiteral("Home"), QStringLiteral("End")};
    return navigation.contains(key);
}

QString TopName(TTop top)
{
    switch (top) {
    case TTop::Main: return QStringLiteral("the main window");
    case TTop::Help: return QStringLiteral("the help window");
    case TTop::Box: return QStringLiteral("a message box");
    }
    return QString();
}

QString Shown(const QStringList &lines)
{
    const qsizetype shown = std::min<qsizetype>(lines.size(), 3);
    QString text = QStringLiteral("%1 lines").arg(lines.size());
    if (shown > 0)
        text += QStringLiteral(" [") + lines.mid(0, shown).join(QStringLiteral(" | ")) +
                (lines.size() > shown ? QStringLiteral(" | …]") : QStringLiteral("]"));
    return text;
}

} // namespace

bool CommitFits(const TMonkeyAction &commit, int length, int selectionStart, int selectionLength)
{
    const int rest = length - std::clamp(selectionLength, 0, length);
    return commit.Y == 0 || std::max(0, selectionStart + commit.X) + commit.Y <= rest;
}

TMonkeyModel::TMonkeyModel(QString programTitle, QString helpText)
    : FTitle(std::move(programTitle))
    , FHelpText(std::move(helpText))
{
}

TTop TMonkeyModel::Top() const
{
    if (FBox)
        return TTop::Box;
    return FHelpShowing ? TTop::Help : TTop::Main;
}

QString TMonkeyModel::KeyboardTarget() const
{
    switch (Top()) {
    case TTop::Box: return TTarget::Box;
    case TTop::Help: return FHelpFocus;
    case TTop::Main: return FMainFocus;
    }
    return QString();
}

bool TMonkeyModel::EndsProgram(const TMonkeyAction &action, const TObservedState &before) const
{
    if (Top() != TTop::Main)
        return false;
    const QString closeButton = TTarget::CloseButton;
    const bool onCloseButton = KeyboardTarget() == closeButton;
    const bool pressKey = (action.Kind == TActionKind::Key && action.Key == QStringLiteral("Return")) ||
                          (action.Kind == TActionKind::Type && action.Text == QStringLiteral(" "));
    switch (action.Kind) {
    case TActionKind::Click:
        return action.Target == closeButton && !before.CutOff.contains(closeButton);
    case TActionKind::AccessiblePress:
        return action.Target == closeButton;
    case TActionKind::ClickAt:
        return before.PointTarget == closeButton;
    case TActionKind::Close:
        return true;
    case TActionKind::Type:
    case TActionKind::Key:
        return onCloseButton && pressKey;
    case TActionKind::DuringRun:
        return action.Number == 1 && onCloseButton;
    default:
        return false;
    }
}

// The text changes as a whole, with one change notification.
void TMonkeyModel::SetFieldText(const QString &text)
{
    if (text == FText)
        return;
    FText = text;
    FLastValid = kit::LastValidValueAfter(text, FLastValid);
    FFieldHistory.removeAll(text);
    FFieldHistory.append(text);
    while (FFieldHistory.size() > 12)
        FFieldHistory.removeFirst();
}

// The selection goes, and as much of `text` as the field has room for comes in.
void TMonkeyModel::ReplaceFieldSelection(const QString &text, const TObservedState &before)
{
    const int start = std::clamp(before.FieldSelectionStart, 0, int(FText.size()));
    const int length = std::clamp(before.FieldSelectionLength, 0, int(FText.size()) - start);
    const QString rest = FText.left(start) + FText.mid(start + length);
    const qsizetype room = std::max<qsizetype>(0, FieldMaxLength - rest.size());
    SetFieldText(rest.left(start) + text.left(room) + rest.mid(start));
}

// The selection goes, and the characters come in as typed one at a time: each
// is a change of its own, with its own notification, as far as the field has
// room for it.
void TMonkeyModel::TypeFieldCharacters(const QString &typed, const TObservedState &before)
{
    const int start = std::clamp(before.FieldSelectionStart, 0, int(FText.size()));
    const int length = std::clamp(before.FieldSelectionLength, 0, int(FText.size()) - start);
    InsertOneByOne(FText.left(start), typed, FText.mid(start + length));
}

// `typed` goes in between `before` and `after` a character at a time.
void TMonkeyModel::InsertOneByOne(const QString &before, const QString &typed, const QString &after)
{
    const qsizetype room = std::max<qsizetype>(0, FieldMaxLength - before.size() - after.size());
    const QString coming = typed.left(room);
    for (qsizetype count = 1; count <= coming.size(); ++count)
        SetFieldText(before + coming.left(count) + after);
}

// The digits of `text`, which the field's filter lets through, and how many
// other characters it refuses (signs aside).
static std::pair<QString, int> FilteredDigits(const QString &text)
{
    QString accepted;
    int refused = 0;
    for (const QChar typed : text) {
        if (typed.unicode() >= u'0' && typed.unicode() <= u'9')
            accepted += typed;
        else
            ++refused;
    }
    return {accepted, refused};
}

// A key event that carries one or several characters: each passes the
// filter on its own, the refused ones beep and the others go in one by one.
// A Ctrl or Alt chord types nothing; whether it beeps is left open. Where
// the platform reports AltGr as Ctrl+Alt (all but X11 and Wayland, so also
// the offscreen one), Ctrl+Alt types as AltGr does.
void TMonkeyModel::TypeTextIntoField(const TMonkeyAction &action, const TObservedState &before,
                                     std::vector<TMonkeyModel> &out) const
{
    const bool altGr = action.Holds('c') && action.Holds('a') && !IsX11() && !IsWayland();
    TMonkeyModel next = *this;
    if ((action.Holds('c') || action.Holds('a')) && !altGr) {
        next.FBeepsOpen = true;
    } else if (action.Text.size() == 1) {
        next.TypeIntoField(action.Text.front(), before);
    } else {
        // The generator sends no signs among several characters.
        const auto [accepted, refused] = FilteredDigits(action.Text);
        if (!accepted.isEmpty())
            next.TypeFieldCharacters(accepted, before);
        // Once per refused key; several refused characters in one event may beep once or each.
        if (refused > 1)
            next.FBeepsOpen = true;
        else
            next.FBeeps += refused;
    }
    out.push_back(next);
}

// An input method's commit: each character passes the filter; a commit with
// nothing left leaves the text as it is. Otherwise the line edit's rules:
// the selection goes, then the replaced characters, counted from the caret,
// then the accepted characters come in one by one.
void TMonkeyModel::CommitIntoField(const TMonkeyAction &action, const TObservedState &before)
{
    if (!CommitFits(action, int(FText.size()), before.FieldSelectionStart, before.FieldSelectionLength))
        return; // not sent
    const auto [accepted, refused] = FilteredDigits(action.Text);
    if (refused > 1)
        FBeepsOpen = true;
    else
        FBeeps += refused;
    if (accepted.isEmpty())
        return;
    const int start = std::clamp(before.FieldSelectionStart, 0, int(FText.size()));
    const int length = std::clamp(before.FieldSelectionLength, 0, int(FText.size()) - start);
    QString text = FText.left(start) + FText.mid(start + length);
    const int caret = std::max(0, start + action.X);
    text.remove(caret, action.Y);
    const qsizetype at = std::min<qsizetype>(caret, text.size());
    InsertOneByOne(text.left(at), accepted, text.mid(at));
}

// The key filter of the modulus field, for one typed character.
void TMonkeyModel::TypeIntoField(QChar typed, const TObservedState &before)
{
    if (typed.unicode() >= u'0' && typed.unicode() <= u'9') {
        ReplaceFieldSelection(QString(typed), before);
    } else if (typed == u'+' || typed == u'-') {
        if (before.FieldSelectionStart > 0) {
            ++FBeeps;
            return;
        }
        if (!FText.isEmpty() && (FText.front() == u'+' || FText.front() == u'-')) {
            SetFieldText(FText.mid(1));
            SetFieldText(typed + FText);
        } else {
            ReplaceFieldSelection(QString(typed), before);
        }
    } else {
        ++FBeeps;
    }
}

void TMonkeyModel::Press()
{
    const auto value = kit::ReadFieldText(FText);
    if (!value) {
        FBox = ExpectedBox(kit::FieldErrorFor(FText));
        FBoxGoesOn = true;
        return;
    }
    FLastValid = *value;
    GoOnWith(*value);
    FStraightRun = !FBox;
}

void TMonkeyModel::GoOnWith(std::int32_t modulus)
{
    if (const auto notice = kit::NoticeFor(modulus, FTitle)) {
        FBox = ExpectedBox(*notice);
    } else {
        const kit::TLists &report = Report(modulus);
        FCycleLines = report.CycleLines;
        ResetStatistics(report.StatisticsLines.join(u'\n'));
        FMainFocus = TTarget::Field;
        FMainFocusOpen = false;
        FWholeFieldSelected = true;
        ++FAcceptedRuns;
    }
    FBoxGoesOn = false;
}

void TMonkeyModel::CloseBox()
{
    FBox.reset();
    if (FBoxGoesOn) {
        // The field's error box is over: the field takes the focus, and the
        // run goes on with the last valid value.
        FMainFocus = TTarget::Field;
        FMainFocusOpen = false;
        GoOnWith(FLastValid);
    }
}

void TMonkeyModel::ShowHelp()
{
    FHelpShowing = true;
}

void TMonkeyModel::TabFrom(bool forward)
{
    const bool help = Top() == TTop::Help;
    const QStringList &order = help ? HelpTabOrder() : MainTabOrder();
    QString &focus = help ? FHelpFocus : FMainFocus;
    const qsizetype at = order.indexOf(focus);
    if (at < 0) {
        (help ? FHelpFocusOpen : FMainFocusOpen) = true;
        return;
    }
    const qsizetype count = order.size();
    focus = order[(at + (forward ? 1 : count - 1)) % count];
}

void TMonkeyModel::Click(const QString &target, bool pointAt, const TObservedState &before,
                         std::vector<TMonkeyModel> &out) const
{
    TMonkeyModel next = *this;
    const TTop top = Top();
    if (!pointAt && before.CutOff.contains(target)) {
        // A window narrower than its layout cuts off controls; no click reaches them.
    } else if (target.startsWith(TTarget::MainWindow + u'.') && top == TTop::Main) {
        if (target == TTarget::Field) {
            next.FMainFocus = target;
        } else if (target == TTarget::CycleList || target == TTarget::StatisticsList) {
            // A point may fall on a scroll bar, which takes no focus.
            next.FMainFocus = target;
            next.FMainFocusOpen = pointAt;
        } else if (target == TTarget::CreateButton) {
            next.FMainFocus = target;
            next.Press();
        } else if (target == TTarget::HelpButton) {
            next.FMainFocus = target;
            next.ShowHelp();
        }
    } else if (target.startsWith(TTarget::HelpWindow + u'.') && top == TTop::Help) {
        if (target == TTarget::HelpText) {
            next.FHelpFocus = target;
            next.FHelpFocusOpen = pointAt;
        } else if (target == TTarget::HelpCloseButton) {
            next.FHelpFocus = target;
            next.FHelpShowing = false;
        }
    } else if (target == TTarget::BoxOk && top == TTop::Box) {
        next.CloseBox();
    }
    out.push_back(next);
}

void TMonkeyModel::FieldKey(const TMonkeyAction &action, const TObservedState &before,
                            std::vector<TMonkeyModel> &out) const
{
    TMonkeyModel next = *this;
    const QString &key = action.Key;
    const QString &modifiers = action.Modifiers;
    const auto chord = [&](const char *letters) { return modifiers == QLatin1String(letters); };
    if (key == QStringLiteral("Backspace") && (chord("") || chord("s"))) {
        if (before.FieldSelectionLength > 0)
            next.ReplaceFieldSelection(QString(), before);
        else if (before.FieldSelectionStart > 0)
            next.SetFieldText(FText.left(before.FieldSelectionStart - 1) + FText.mid(before.FieldSelectionStart));
    } else if (key == QStringLiteral("Delete") && chord("")) {
        if (before.FieldSelectionLength > 0)
            next.ReplaceFieldSelection(QString(), before);
        else
            next.SetFieldText(FText.left(before.FieldSelectionStart) + FText.mid(before.FieldSelectionStart + 1));
    } else if ((key == QStringLiteral("Delete") && chord("s")) || (key == QStringLiteral("X") && chord("c"))) {
        next.ReplaceFieldSelection(QString(), before); // cut
    } else if ((key == QStringLiteral("V") && chord("c")) || (key == QStringLiteral("Insert") && chord("s"))) {
        if (!before.Clipboard.isEmpty() || before.FieldSelectionLength > 0)
            next.ReplaceFieldSelection(before.Clipboard, before);
    } else if ((key == QStringLiteral("Z") || key == QStringLiteral("Y")) && (chord("c") || chord("cs"))) {
        // Undo and redo bring back a text the field showed before; which one is
        // the edit control's own business.
        for (const QString &earlier : FFieldHistory) {
            TMonkeyModel undone = *this;
            undone.SetFieldText(earlier);
            out.push_back(undone);
        }
        return;
    } else if (key == QStringLiteral("Return")) {
        if (chord(""))
            next.Press();
        else if (chord("s"))
            ++next.FBeeps; // arrives as a character, which the filter refuses
        else
            next.FBeepsOpen = true;
    } else if (key == QStringLiteral("Escape")) {
        if (chord(""))
            ++next.FBeeps;
        else
            next.FBeepsOpen = true;
    } else if (key == QStringLiteral("Tab") || key == QStringLiteral("Backtab")) {
        if (chord("") || chord("s"))
            next.TabFrom(key == QStringLiteral("Tab") && chord(""));
        else
            next.FMainFocusOpen = true;
    }
    // Caret movement, selection, copy, Insert: the text stays.
    out.push_back(next);
}

void TMonkeyModel::Key(const TMonkeyAction &action, const TObservedState &before,
                       std::vector<TMonkeyModel> &out) const
{
    const QString target = KeyboardTarget();
    const bool isType = action.Kind == TActionKind::Type;
    const QString &key = action.Key;
    const QString &modifiers = action.Modifiers;
    const bool plain = modifiers.isEmpty();
    const bool isReturn = !isType && key == QStringLiteral("Return");
    const bool isSpace = isType && action.Text == QStringLiteral(" ");
    const bool isEscape = !isType && key == QStringLiteral("Escape");
    const bool isTab = !isType && (key == QStringLiteral("Tab") || key == QStringLiteral("Backtab"));
    TMonkeyModel next = *this;

    if (target == TTarget::Box) {
        if (((isReturn || isEscape) && !plain) || isSpace) {
            // With a modifier held, desktops differ on whether the box's button
            // takes the key; Space presses it only while it has the focus, which
            // a click on the box's selectable text takes away.
            out.push_back(next);
            next.CloseBox();
        } else if (isReturn || isSpace || isEscape) {
            next.CloseBox();
        }
        out.push_back(next);
        return;
    }
    if (target == TTarget::Field) {
        if (!isType) {
            FieldKey(action, before, out);
            return;
        }
        TypeTextIntoField(action, before, out);
        return;
    }
    if (isTab) {
        if (plain || modifiers == QStringLiteral("s"))
            next.TabFrom(key == QStringLiteral("Tab") && plain);
        else if (Top() == TTop::Help)
            next.FHelpFocusOpen = true;
        else
            next.FMainFocusOpen = true;
        out.push_back(next);
        return;
    }
    if (target == TTarget::StatisticsList) {
        StatisticsKey(action, before, out);
        return;
    }
    const bool isButton = target.contains(QStringLiteral(".Btn"));
    if (isButton) {
        const auto pressButton = [&](TMonkeyModel &model) {
            if (target == TTarget::CreateButton)
                model.Press();
            else if (target == TTarget::HelpButton)
                model.ShowHelp();
            else if (target == TTarget::HelpCloseButton)
                model.FHelpShowing = false;
        };
        const bool arrow = !isType && (key == QStringLiteral("Left") || key == QStringLiteral("Up") ||
                                       key == QStringLiteral("Right") || key == QStringLiteral("Down"));
        if (arrow) {
            // A button takes no arrow keys: they move the focus as in a dialog.
            next.TabFrom(key == QStringLiteral("Right") || key == QStringLiteral("Down"));
        } else if ((isReturn && plain) || (isSpace && plain)) {
            pressButton(next);
        } else if (isSpace) {
            out.push_back(next);
            pressButton(next);
        }
        out.push_back(next);
        return;
    }
    // The cycle list is read-only; the help text takes what is typed, and is
    // then taken as shown.
    const bool changesNothing = !isType && (IsNavigationKey(key) || isEscape ||
                                            (key == QStringLiteral("Insert") && !modifiers.contains(u's')) ||
                                            ((key == QStringLiteral("C") || key == QStringLiteral("A")) &&
                                             modifiers == QStringLiteral("c")));
    if (!changesNothing && target == TTarget::HelpText)
        next.FHelpEdited = true;
    out.push_back(next);
}

void TMonkeyModel::ResetStatistics(const QString &text)
{
    FStatisticsText = text;
    FStatisticsHistory = {text};
    FStatisticsAt = 0;
    FStatisticsChoice.reset();
    FStatisticsOpen = false;
    FStatisticsHistoryOpen = false;
}

// An edit by the user: what redo could bring back is gone, and the new text
// is one more step back for undo.
void TMonkeyModel::EditStatistics(const QString &text)
{
    FStatisticsText = text;
    if (FStatisticsHistoryOpen)
        return;
    FStatisticsHistory = FStatisticsHistory.mid(0, FStatisticsAt + 1);
    FStatisticsHistory.append(text);
    ++FStatisticsAt;
}

// The statistics list takes keys as a plain text edit does: typed text, Enter
// as a new line, Shift+Enter as a line separator, Backspace, Delete, cut,
// paste, undo and redo of the user's own edits.
void TMonkeyModel::StatisticsKey(const TMonkeyAction &action, const TObservedState &before,
                                 std::vector<TMonkeyModel> &out) const
{
    TMonkeyModel next = *this;
    const QString &text = FStatisticsText;
    const int length = int(text.size());
    const int cursor = std::clamp(before.StatisticsCursor, 0, length);
    const int anchor = std::clamp(before.StatisticsAnchor, 0, length);
    const int from = std::min(cursor, anchor);
    const int to = std::max(cursor, anchor);
    const bool selected = from < to;
    const auto replaced = [&](const QString &with) { return text.left(from) + with + text.mid(to); };
    const auto chord = [&](const char *letters) { return action.Modifiers == QLatin1String(letters); };
    const QString &key = action.Key;

    if (action.Kind == TActionKind::Type) {
        // Ctrl and Ctrl+Shift type nothing. What an Alt or Ctrl+Alt chord
        // types depends on the keyboard's layout (Ctrl+Alt is AltGr on some).
        const QChar first = action.Text.front();
        const bool control = action.Holds('c') && !action.Holds('a');
        const bool typesText = first.category() == QChar::Other_Format ||
                               (!control && (first.isPrint() || first.category() == QChar::Other_PrivateUse ||
                                             first == u'\t'));
        if (typesText && action.Holds('a'))
            out.push_back(next);
        if (typesText)
            next.EditStatistics(replaced(action.Text));
    } else if (key == QStringLiteral("Backspace") && (chord("") || chord("s"))) {
        if (selected)
            next.EditStatistics(replaced(QString()));
        else if (cursor > 0)
            next.EditStatistics(text.left(cursor - 1) + text.mid(cursor));
    } else if (key == QStringLiteral("Delete") && chord("")) {
        if (selected)
            next.EditStatistics(replaced(QString()));
        else if (cursor < length)
            next.EditStatistics(text.left(cursor) + text.mid(cursor + 1));
    } else if ((key == QStringLiteral("Delete") && chord("s")) || (key == QStringLiteral("X") && chord("c"))) {
        if (selected)
            next.EditStatistics(replaced(QString()));
    } else if ((key == QStringLiteral("V") && chord("c")) || (key == QStringLiteral("Insert") && chord("s"))) {
        if (!before.Clipboard.isEmpty()) {
            next.EditStatistics(replaced(before.Clipboard));
        } else if (selected) {
            // An empty clipboard may or may not take the selection away.
            out.push_back(next);
            next.EditStatistics(replaced(QString()));
        }
    } else if (key == QStringLiteral("Return") && (chord("") || chord("s"))) {
        next.EditStatistics(replaced(chord("") ? QStringLiteral("\n") : QString(QChar::LineSeparator)));
    } else if (key == QStringLiteral("Z") && chord("c")) {
        if (FStatisticsHistoryOpen)
            next.FStatisticsOpen = true;
        else if (FStatisticsAt > 0)
            next.FStatisticsChoice = TChoice{0, FStatisticsAt - 1, true};
    } else if ((key == QStringLiteral("Y") && chord("c")) || (key == QStringLiteral("Z") && chord("cs"))) {
        // Redo, or nothing where the desktop's keys give this chord no meaning.
        if (FStatisticsHistoryOpen)
            next.FStatisticsOpen = true;
        else if (FStatisticsAt + 1 < FStatisticsHistory.size())
            next.FStatisticsChoice = TChoice{FStatisticsAt, int(FStatisticsHistory.size()) - 1, false};
    }
    // Caret movement, selection, copy, Tab, Escape: the text stays.
    out.push_back(next);
}

void TMonkeyModel::AccessibleText(const TMonkeyAction &action)
{
    if (action.Target == TTarget::StatisticsList) {
        // Taken as shown, and so is what undo brings back afterwards. Where a
        // modal window blocks the list, the text stays.
        FStatisticsOpen = Top() == TTop::Main;
        FStatisticsHistoryOpen = true;
        return;
    }
    if (Top() != TTop::Main)
        return; // a window that a modal window blocks keeps its text
    if (action.Target != TTarget::Field)
        return; // the cycle list is read-only
    const int length = int(FText.size());
    const int start = std::clamp(std::min(action.X, action.Y), 0, length);
    const int end = std::clamp(std::max(action.X, action.Y), 0, length);
    QString text = FText;
    switch (action.Edit) {
    case TTextEdit::SetText: text = action.Text; break;
    case TTextEdit::Insert: text.insert(start, action.Text); break;
    case TTextEdit::Replace: text.replace(start, end - start, action.Text); break;
    case TTextEdit::Delete: text.remove(start, end - start); break;
    }
    SetFieldText(text.left(FieldMaxLength));
}

std::vector<TMonkeyModel> TMonkeyModel::After(const TMonkeyAction &action, const TObservedState &before) const
{
    TMonkeyModel next = *this;
    next.FStraightRun = false;
    next.FWholeFieldSelected = false;
    std::vector<TMonkeyModel> out;
    switch (action.Kind) {
    case TActionKind::Type:
    case TActionKind::Key:
        next.Key(action, before, out);
        break;
    case TActionKind::Paste: {
        TMonkeyAction chord;
        chord.Kind = TActionKind::Key;
        chord.Key = action.Number == 1 ? QStringLiteral("Insert") : QStringLiteral("V");
        chord.Modifiers = action.Number == 1 ? QStringLiteral("s") : QStringLiteral("c");
        TObservedState withClipboard = before;
        withClipboard.Clipboard = action.Text;
        next.Key(chord, withClipboard, out);
        break;
    }
    case TActionKind::Click:
        next.Click(action.Target, false, before, out);
        break;
    case TActionKind::ClickAt:
        next.Click(before.PointTarget, true, before, out);
        break;
    case TActionKind::Close:
        if (Top() == TTop::Box)
            next.CloseBox();
        else if (Top() == TTop::Help)
            next.FHelpShowing = false;
        out.push_back(next);
        break;
    case TActionKind::AccessiblePress:
        if (Top() == TTop::Main && action.Target == TTarget::CreateButton)
            next.Press();
        else if (Top() == TTop::Main && action.Target == TTarget::HelpButton)
            next.ShowHelp();
        else if (Top() == TTop::Help && action.Target == TTarget::HelpCloseButton)
            next.FHelpShowing = false;
        else if (Top() == TTop::Box && action.Target == TTarget::BoxOk)
            next.CloseBox();
        out.push_back(next);
        break;
    case TActionKind::AccessibleText:
        next.AccessibleText(action);
        out.push_back(next);
        break;
    case TActionKind::Commit:
        // Sent only where the field has the keyboard.
        if (KeyboardTarget() == TTarget::Field)
            next.CommitIntoField(action, before);
        out.push_back(next);
        break;
    case TActionKind::DuringRun: {
        TMonkeyAction press;
        if (action.Number == 1) {
            press.Kind = TActionKind::Key;
            press.Key = QStringLiteral("Return");
        } else {
            press.Kind = TActionKind::Click;
            press.Target = TTarget::CreateButton;
        }
        for (const TMonkeyModel &pressed : next.After(press, before)) {
            if (!pressed.FStraightRun || !action.Inner) {
                // No run reached the waiting events: what waited met a blocked window, or none.
                out.push_back(pressed);
                continue;
            }
            // Held while the run went on, the input acts once the run is over,
            // on the field whose whole text the run selected.
            TObservedState afterRun = before;
            afterRun.FieldSelectionStart = 0;
            afterRun.FieldSelectionLength = int(pressed.FText.size());
            for (const TMonkeyModel &done : pressed.After(*action.Inner, afterRun))
                out.push_back(done);
        }
        break;
    }
    case TActionKind::Wheel:
    case TActionKind::MinimiseRestore:
    case TActionKind::Resize:
        out.push_back(next);
        break;
    }
    // Keep each possible state once.
    std::vector<TMonkeyModel> distinct;
    for (const TMonkeyModel &model : out)
        if (std::find(distinct.begin(), distinct.end(), model) == distinct.end())
            distinct.push_back(model);
    return distinct;
}

QStringList TMonkeyModel::Compare(const TObservedState &observed) const
{
    QStringList differences;
    const auto differ = [&](const QString &what, const QString &expected, const QString &shown) {
        differences.append(QStringLiteral("%1: expected %2, shown %3").arg(what, expected, shown));
    };
    const TTop top = Top();
    if (observed.Top != top)
        differ(QStringLiteral("window on top"), TopName(top), TopName(observed.Top));
    const QString active = top == TTop::Box ? TTarget::Box
                                            : top == TTop::Help ? TTarget::HelpWindow : TTarget::MainWindow;
    if (observed.ActiveWindow != active)
        differ(QStringLiteral("active window"), active, observed.ActiveWindow);
    if (!observed.MainShown)
        differences.append(QStringLiteral("the main window is not shown"));
    if (observed.HelpVisible != FHelpShowing || observed.HelpModal != FHelpShowing)
        differ(QStringLiteral("help window visible/modal"), FHelpShowing ? "yes/yes" : "no/no",
               QStringLiteral("%1/%2").arg(observed.HelpVisible ? "yes" : "no", observed.HelpModal ? "yes" : "no"));
    if (FBox && observed.Top == TTop::Box) {
        if (observed.BoxCaption != FBox->Caption)
            differ(QStringLiteral("box caption"), FBox->Caption, observed.BoxCaption);
        if (observed.BoxText != FBox->Text)
            differ(QStringLiteral("box text"), FBox->Text, observed.BoxText);
        if (observed.BoxHasErrorIcon != FBox->Error)
            differ(QStringLiteral("box error icon"), FBox->Error ? "yes" : "no", observed.BoxHasErrorIcon ? "yes" : "no");
    }
    if (observed.FieldText != FText)
        differ(QStringLiteral("field text"), u'"' + FText + u'"', u'"' + observed.FieldText + u'"');
    if (observed.CycleLines != FCycleLines)
        differ(QStringLiteral("cycle list"), Shown(FCycleLines), Shown(observed.CycleLines));
    const QString statistics = observed.StatisticsLines.join(u'\n');
    if (FStatisticsChoice && !FStatisticsHistoryOpen) {
        const QStringList choices = FStatisticsHistory.mid(FStatisticsChoice->First,
                                                           FStatisticsChoice->Last - FStatisticsChoice->First + 1);
        if (!choices.contains(statistics))
            differ(QStringLiteral("statistics list after undo or redo"),
                   QStringLiteral("one of %1 texts of the user's edits, e.g. %2")
                       .arg(choices.size())
                       .arg(Shown(LinesOf(choices.value(FStatisticsChoice->TakeLast ? choices.size() - 1 : 0)))),
                   Shown(observed.StatisticsLines));
    } else if (!FStatisticsOpen && !FStatisticsChoice && statistics != FStatisticsText) {
        differ(QStringLiteral("statistics list"), Shown(LinesOf(FStatisticsText)), Shown(observed.StatisticsLines));
    }
    if (!FHelpEdited && observed.HelpText != FHelpText)
        differ(QStringLiteral("help text"), QStringLiteral("%1 characters").arg(FHelpText.size()),
               QStringLiteral("%1 characters").arg(observed.HelpText.size()));
    if (!FMainFocusOpen && observed.MainFocus != FMainFocus)
        differ(QStringLiteral("focus in the main window"), FMainFocus, observed.MainFocus);
    if (FHelpShowing && !FHelpFocusOpen && observed.HelpFocus != FHelpFocus)
        differ(QStringLiteral("focus in the help window"), FHelpFocus, observed.HelpFocus);
    if (!FBeepsOpen && observed.Beeps != FBeeps)
        differ(QStringLiteral("beeps"), QString::number(FBeeps), QString::number(observed.Beeps));
    if (FWholeFieldSelected &&
        (observed.FieldSelectionStart != 0 || observed.FieldSelectionLength != FText.size()))
        differ(QStringLiteral("field selection after the run"), QStringLiteral("the whole text"),
               QStringLiteral("%1 characters from %2").arg(observed.FieldSelectionLength).arg(observed.FieldSelectionStart));
    differences.append(observed.LayoutFaults);
    differences.append(observed.BoxFaults);
    return differences;
}

void TMonkeyModel::Adopt(const TObservedState &observed)
{
    const QString statistics = observed.StatisticsLines.join(u'\n');
    if (FStatisticsChoice && !FStatisticsHistoryOpen) {
        const TChoice choice = *FStatisticsChoice;
        for (int at = choice.First; at <= choice.Last; ++at) {
            const int index = choice.TakeLast ? choice.First + choice.Last - at : at;
            if (FStatisticsHistory[index] == statistics) {
                FStatisticsAt = index;
                break;
            }
        }
    }
    if (FStatisticsOpen || FStatisticsChoice)
        FStatisticsText = statistics;
    FStatisticsOpen = false;
    FStatisticsChoice.reset();
    if (FHelpEdited) {
        FHelpText = observed.HelpText;
        FHelpEdited = false;
    }
    if (FMainFocusOpen) {
        FMainFocus = observed.MainFocus;
        FMainFocusOpen = false;
    }
    if (FHelpFocusOpen && FHelpShowing) {
        FHelpFocus = observed.HelpFocus;
        FHelpFocusOpen = false;
    }
    if (FBeepsOpen) {
        FBeeps = observed.Beeps;
        FBeepsOpen = false;
    }
    FWholeFieldSelected = false;
}

} // namespace monkey
