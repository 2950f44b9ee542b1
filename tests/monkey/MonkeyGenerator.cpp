/*
 * Draws one action at a time at random, in fixed shares, with only the model's top window steering
 * the choice. Next() first decides whether to try closing that window, then picks a kind of action
 * and leaves most details to one helper per kind. The helpers share one random engine, so a draw
 * added, dropped or moved changes everything that follows for a given seed. A repeated table
 * entry, or two case labels on one branch, raises that choice's share. An action may name a
 * control that is not showing at the moment.
 */
#include "MonkeyGenerator.h"

#include "MonkeyTargets.h"

namespace monkey {

namespace {

// `key` is the name of a Qt::Key value without its "Key_" prefix, which KeyAndText() puts back for
// the lookup; a name Qt does not know would go out as Key_unknown. `modifiers` holds one letter
// per held key, as ModifiersOf() reads them.
TMonkeyAction MakeKey(const QString &key, const QString &modifiers = QString())
{
    TMonkeyAction action;
    action.Kind = TActionKind::Key;
    action.Key = key;
    action.Modifiers = modifiers;
    return action;
}

TMonkeyAction MakeTarget(TActionKind kind, const QString &target)
{
    TMonkeyAction action;
    action.Kind = kind;
    action.Target = target;
    return action;
}

} // namespace

// One character, drawn by bands of `kind`: 40 in 100 are digits, 10 signs, 10 letters, 4 the
// dollar sign, 6 spaces, 10 AltGr characters, 6 control characters and 14 others. The text has
// exactly one character on every path.
TMonkeyAction TMonkeyGenerator::Typed()
{
    static const char16_t letters[] = u"abcdefghijklmnopqrstuvwxyzABCDEFXYZ";
    static const char16_t altGr[] = u"@€{}[]\\~|µ²³";
    static const char16_t others[] = u".,;:!?%&/()=_#'*<>^°§\"äöüÄÖÜß";
    static const char16_t control[] = u"\u0001\u0002\u0007\u0009\u000a\u000d\u001b";
    TMonkeyAction action;
    action.Kind = TActionKind::Type;
    const unsigned kind = Below(100);
    QChar c;
    if (kind < 40) {
        c = QChar(u'0' + Below(10));
    } else if (kind < 50) {
        c = Chance(50) ? QChar(u'+') : QChar(u'-');
    } else if (kind < 60) {
        // The array's size counts the terminating null, so 1 comes off the bound: 36 elements here
        // give indexes 0 to 34, and no null character is typed.
        c = QChar(letters[Below(sizeof letters / sizeof *letters - 1)]);
    } else if (kind < 64) {
        c = QChar(u'$');
    } else if (kind < 70) {
        c = QChar(u' ');
    } else if (kind < 80) {
        c = QChar(altGr[Below(sizeof altGr / sizeof *altGr - 1)]);
        // Becomes Qt's group switch modifier in ModifiersOf(). Being set already, it also keeps
        // the chord step below from replacing it.
        action.Modifiers = QStringLiteral("g");
    } else if (kind < 86) {
        c = QChar(control[Below(sizeof control / sizeof *control - 1)]);
    } else {
        c = QChar(others[Below(sizeof others / sizeof *others - 1)]);
    }
    action.Text = QString(c);
    // Chords on characters that are no editing shortcut. Ctrl goes with no
    // letter: line and text edits on X11 give Ctrl+letters editing commands
    // of their own (Ctrl+K, Ctrl+U, Ctrl+H), which the model leaves alone.
    const bool printable = c.isPrint() && c != u' ';
    const bool shortcutLetter = QStringLiteral("acvxyzACVXYZ").contains(c);
    if (action.Modifiers.isEmpty() && printable && !shortcutLetter) {
        // The tests run in order and a failed condition falls through to the next. With chord 5,
        // '7' takes Ctrl, but 'b' fails as a letter and takes Alt. With chord 14, '+' takes
        // Ctrl+Alt, while '.' goes on to Shift. With chord 17, '7' stays plain.
        const unsigned chord = Below(100);
        if (chord < 8 && !c.isLetter())
            action.Modifiers = QStringLiteral("c");
        else if (chord < 13)
            action.Modifiers = QStringLiteral("a");
        else if (chord < 16 && (c.isDigit() || c == u'+' || c == u'-'))
            action.Modifiers = QStringLiteral("ca");
        else if (chord < 20 && !c.isDigit())
            action.Modifiers = QStringLiteral("s");
    }
    return action;
}

TMonkeyAction TMonkeyGenerator::NonCharacterKey()
{
    static const char *const moving[] = {"Left", "Right", "Up", "Down", "Home", "End"};
    static const char *const movingModifiers[] = {"", "", "s", "c", "cs"};
    // No Ctrl+Y: redo under Windows' keys, but on X11 the field pastes with it.
    static const char *const chords[][2] = {{"A", "c"}, {"C", "c"}, {"V", "c"}, {"X", "c"},
                                            {"Z", "c"}, {"Z", "cs"}, {"Insert", "s"},
                                            {"Insert", "c"}, {"Delete", "s"}, {"Insert", ""}};
    static const char *const enterModifiers[] = {"", "", "", "s", "c", "a"};
    // Alt+Escape belongs to the window manager (openbox lowers the window).
    static const char *const escapeModifiers[] = {"", "", "", "s", "c"};
    static const char *const undoRedo[][2] = {{"Z", "c"}, {"Z", "c"}, {"Z", "cs"}};
    // Eleven equal parts: Backspace, the moving keys and Return have two each, the rest one. The
    // last part, 10, reaches the default branch with the clipboard chords.
    switch (Below(11)) {
    case 0:
    case 1:
        return MakeKey(QStringLiteral("Backspace"), Chance(10) ? QStringLiteral("s") : QString());
    case 2:
        return MakeKey(QStringLiteral("Delete"));
    case 3:
    case 4:
        return MakeKey(QLatin1String(OneOf(moving)), QLatin1String(OneOf(movingModifiers)));
    case 5:
        // Qt reports Shift+Tab from a keyboard as Backtab, so that key comes with Shift each time.
        // Tab with Shift is sent as well, as a separate form.
        return Chance(50) ? MakeKey(QStringLiteral("Tab"), Chance(30) ? QStringLiteral("s") : QString())
                          : MakeKey(QStringLiteral("Backtab"), QStringLiteral("s"));
    case 6:
    case 7:
        return MakeKey(QStringLiteral("Return"), QLatin1String(OneOf(enterModifiers)));
    case 8:
        return MakeKey(QStringLiteral("Escape"), QLatin1String(OneOf(escapeModifiers)));
    case 9: {
        // Undo and redo, in whichever control has the keyboard.
        const auto &chord = OneOf(undoRedo);
        return MakeKey(QLatin1String(chord[0]), QLatin1String(chord[1]));
    }
    default: {
        const auto &chord = OneOf(chords);
        return MakeKey(QLatin1String(chord[0]), QLatin1String(chord[1]));
    }
    }
}

// Texts at the field's limits: a word wider than any screen, tens of
// thousands of characters of words (the field keeps 32,767), a number of
// more digits than the field holds.
QString TMonkeyGenerator::LongText()
{
    switch (Below(4)) {
    case 0:
        // 200 to 599 nines and a letter at the end, without a space where the word could wrap.
        return QString(int(200 + Below(400)), u'9') + u'x';
    case 1:
        // Three characters repeated 10,000 to 19,999 times, so 30,000 to 59,997 in all: up to
        // 10,922 repeats (32,766 characters) stay within the field's limit, more go beyond it.
        return QStringLiteral("ab ").repeated(10000 + Below(10000));
    case 2:
        return QString(33000, u'7');
    default:
        return u'$' + QString(int(100 + Below(300)), u'F');
    }
}

// Several characters at once: no signs, whose place in a longer text the
// field's filter does not settle, and no control characters.
QString TMonkeyGenerator::SeveralCharacters()
{
    // Digits fill 16 of the 26 places, so that texts of digits alone come up often enough beside
    // mixed ones.
    static const char16_t pieces[] = u"0123456789012345abcxAF.,@\u00e4";
    QString text;
    const unsigned length = 2 + Below(3);
    for (unsigned i = 0; i < length; ++i)
        text += QChar(pieces[Below(sizeof pieces / sizeof *pieces - 1)]);
    return text;
}

// One key event that carries two to four characters. KeyAndText() takes the key code from the
// first and passes the whole text on: "12a" goes out as Key_1 with "12a".
TMonkeyAction TMonkeyGenerator::SeveralCharactersKey()
{
    TMonkeyAction action;
    action.Kind = TActionKind::Type;
    action.Text = SeveralCharacters();
    return action;
}

// A commit into the field: partly or wholly refused text. A wholly refused
// one comes with a replacement of up to two characters before the caret.
// Left out: a commit without text (a pure deletion), where whether the field
// takes it is open, and accepted text with a replacement, after which the
// line edit's undo and redo leave its selection out of step with a paste.
TMonkeyAction TMonkeyGenerator::Commit()
{
    static const char16_t refused[] = u"abxAF.,@";
    TMonkeyAction action;
    action.Kind = TActionKind::Commit;
    if (Chance(60)) {
        // X and Y are left alone here, since this text may be accepted and must come without a
        // replacement.
        action.Text = Chance(50) ? QString(QChar(u'0' + Below(10))) : SeveralCharacters();
        return action;
    }
    const unsigned length = 1 + Below(3);
    for (unsigned i = 0; i < length; ++i)
        action.Text += QChar(refused[Below(sizeof refused / sizeof *refused - 1)]);
    const int before = int(Below(3));
    action.X = -before;
    // The replacement starts `before` characters ahead of the caret and is at most that long, so
    // it does not reach past the caret: with before = 2, X is -2 and Y is 0, 1 or 2. The 1 added
    // also keeps the bound above zero, as Below() divides by it.
    action.Y = int(Below(unsigned(before) + 1));
    return action;
}

// One in fifty is a text at the field's limits. The others are half ready-made numbers, around
// limits such as 255 and 256 or 2147483647 and 2147483648, and half random pieces.
QString TMonkeyGenerator::PasteText()
{
    if (Chance(2))
        return LongText();
    static const char16_t *const moduli[] = {u"12", u"21", u"255", u"256", u"0", u"-5", u"1", u"2",
                                             u"$ff", u"$FF", u"$100", u"  7", u"+8", u"-0", u"007",
                                             u"2147483647", u"2147483648", u"$FFFFFFFF", u"128", u"251"};
    // Includes a tab, a no-break space and digits outside ASCII (U+0662 and U+FF11), which Unicode
    // counts as digits too.
    static const char16_t pieces[] = u"0123456789+-$ abcfxAF.,\t\u00a0\u0662\uff11€äß";
    if (Chance(50))
        return QString::fromUtf16(OneOf(moduli));
    QString text;
    // From 0 to 7 characters, so one in eight of these texts is empty.
    const unsigned length = Below(8);
    for (unsigned i = 0; i < length; ++i)
        text += QChar(pieces[Below(sizeof pieces / sizeof *pieces - 1)]);
    return text;
}

TMonkeyAction TMonkeyGenerator::Paste()
{
    TMonkeyAction action;
    action.Kind = TActionKind::Paste;
    action.Text = PasteText();
    action.Number = Chance(25) ? 1 : 0;
    return action;
}

TMonkeyAction TMonkeyGenerator::ClickOnControl()
{
    static const QString main[] = {
        TTarget::Field, TTarget::Field, TTarget::Field, TTarget::CreateButton, TTarget::CreateButton,
        TTarget::HelpButton, TTarget::CycleList, TTarget::StatisticsList, TTarget::FieldCaption,
        TTarget::CycleListCaption, TTarget::StatisticsListCaption, TTarget::MainPanel};
    // Drawn without a look at the model, so the box's button may be named while no box is on top.
    static const QString elsewhere[] = {TTarget::HelpText, TTarget::HelpCloseButton, TTarget::HelpPanel,
                                        TTarget::BoxOk};
    return MakeTarget(TActionKind::Click,
                      Chance(85) ? OneOf(main) : OneOf(elsewhere));
}

TMonkeyAction TMonkeyGenerator::ClosingOfTop(TObservedState::TTop top)
{
    const bool box = top == TObservedState::TTop::Box;
    const QString button = box ? TTarget::BoxOk : TTarget::HelpCloseButton;
    // Escape is the default branch, value 6, which only the bound for a box reaches. For the help
    // window the draw ends at 5, the space.
    switch (Below(box ? 7 : 6)) {
    case 0:
        return MakeTarget(TActionKind::Click, button);
    case 1: {
        TMonkeyAction close;
        close.Kind = TActionKind::Close;
        close.Number = int(Below(2));
        return close;
    }
    case 2:
        return MakeTarget(TActionKind::AccessiblePress, button);
    case 3:
        // Onto the button first, where the focus is elsewhere.
        return MakeKey(QStringLiteral("Tab"));
    case 4:
        return MakeKey(QStringLiteral("Return"));
    case 5: {
        TMonkeyAction space;
        // A space goes as typed text rather than a named key; KeyAndText() turns it into
        // Key_Space.
        space.Kind = TActionKind::Type;
        space.Text = QStringLiteral(" ");
        return space;
    }
    default:
        return MakeKey(QStringLiteral("Escape"));
    }
}

TMonkeyAction TMonkeyGenerator::AccessibleText()
{
    static const QString targets[] = {TTarget::Field, TTarget::Field, TTarget::Field, TTarget::CycleList,
                                      TTarget::StatisticsList};
    TMonkeyAction action = MakeTarget(TActionKind::AccessibleText, OneOf(targets));
    // The cast covers the values 0 to 3 of TTextEdit, so the bound has to follow when that
    // enumeration changes.
    action.Edit = TTextEdit(Below(4));
    // Two independent draws from 0 to 4, so Y can be smaller than X.
    action.X = int(Below(5));
    action.Y = int(Below(5));
    action.Text = action.Edit == TTextEdit::Delete ? QString() : PasteText();
    return action;
}

TMonkeyAction TMonkeyGenerator::DuringRun()
{
    TMonkeyAction action;
    action.Kind = TActionKind::DuringRun;
    action.Number = int(Below(2));
    TMonkeyAction inner;
    // The inner action is a Type, Key or Click, the kinds that PostInput() can turn into events.
    // Another kind would be taken for a key there.
    switch (Below(6)) {
    case 0:
    case 1:
        inner = Typed();
        // Typed() may have added a chord or AltGr; the inner key stroke goes without, and an AltGr
        // character keeps only its text.
        inner.Modifiers.clear();
        break;
    case 2:
        inner = MakeKey(Chance(50) ? QStringLiteral("Return") : QStringLiteral("Backspace"));
        break;
    case 3:
        inner = MakeTarget(TActionKind::Click, TTarget::CreateButton);
        break;
    case 4:
        inner = MakeTarget(TActionKind::Click, TTarget::HelpButton);
        break;
    default:
        inner = MakeTarget(TActionKind::Click, TTarget::Field);
        break;
    }
    action.Inner = std::make_shared<const TMonkeyAction>(inner);
    return action;
}

TMonkeyAction TMonkeyGenerator::Next(const TMonkeyModel &model)
{
    const TObservedState::TTop top = model.Top();
    const unsigned closing = top == TObservedState::TTop::Box    ? 35
                             : top == TObservedState::TTop::Help ? 12
                                                                 : 0;
    // With nothing on top the chance is 0, which fails for every draw but still uses one up. When
    // a closing is not chosen, the general choice below can still hit on an action that closes the
    // window.
    if (Chance(closing))
        return ClosingOfTop(top);

    // The limits are cumulative, so each share is the distance to the limit before: 70 is past 69
    // and below 72, a wheel turn, with 3 in 100. A new kind needs the later limits moved, or takes
    // its share from the last 7.
    const unsigned pick = Below(100);
    if (pick < 26)
        return Typed();
    if (pick < 46)
        return NonCharacterKey();
    if (pick < 52)
        return Paste();
    if (pick < 66)
        return ClickOnControl();
    if (pick < 69) {
        TMonkeyAction at;
        at.Kind = TActionKind::ClickAt;
        at.X = int(Below(680));
        at.Y = int(Below(480));
        return at;
    }
    if (pick < 72) {
        static const QString targets[] = {TTarget::CycleList, TTarget::StatisticsList, TTarget::Field,
                                          TTarget::HelpText};
        TMonkeyAction wheel = MakeTarget(TActionKind::Wheel, OneOf(targets));
        // 120 is one notch of a usual mouse wheel in Qt's units; the sign gives the direction.
        wheel.Number = Chance(50) ? 120 : -120;
        return wheel;
    }
    if (pick < 73) {
        TMonkeyAction minimise;
        minimise.Kind = TActionKind::MinimiseRestore;
        return minimise;
    }
    if (pick < 75) {
        TMonkeyAction resize;
        resize.Kind = TActionKind::Resize;
        resize.X = 200 + int(Below(900));
        resize.Y = 150 + int(Below(700));
        return resize;
    }
    if (pick < 78) {
        static const QString targets[] = {TTarget::CreateButton, TTarget::HelpButton,
                                          TTarget::HelpCloseButton, TTarget::BoxOk};
        return MakeTarget(TActionKind::AccessiblePress, OneOf(targets));
    }
    if (pick < 83)
        return AccessibleText();
    if (pick < 87)
        return DuringRun();
    if (pick < 90)
        return SeveralCharactersKey();
    if (pick < 93)
        return Commit();
    // The usual way to the field and a run.
    return Chance(50) ? MakeTarget(TActionKind::Click, TTarget::Field)
                      : MakeKey(QStringLiteral("Return"));
}

} // namespace monkey
