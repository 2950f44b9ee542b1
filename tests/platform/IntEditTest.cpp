// The integer field: its text syntax, its key filter with real key events, and
// what a read of Value does on a valid and on an invalid text.
#include "KnownIntegerTexts.h"
#include "ProgramTexts.h"
#include "TestSupport.h"

#include "IntegerText.h"
#include "MathEdit.h"
#include "widgets/Form.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTestEventList>
#include <QVBoxLayout>

#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace {

// A window holding the field under test and a second field that can hold the
// focus; no default button, so Enter reaches the field as a character.
struct TIntEditWindow {
    TIntEditWindow()
        : Edit(new TIntEdit(&Form))
        , Other(new TEdit(&Form))
    {
        auto *layout = new QVBoxLayout(&Form);
        layout->addWidget(Edit);
        layout->addWidget(Other);
        Form.show();
        Form.activateWindow();
    }

    // Tests check this first, because the focus they set and compare depends on the window being
    // active.
    bool Activated() { return QTest::qWaitForWindowActive(&Form); }

    TForm Form;
    TIntEdit *Edit;
    TEdit *Other;
};

// Both are decimal digits to Unicode, so a check with QChar::isDigit() would let them pass; the
// field takes ASCII digits alone.
QString ArabicIndicThree() { return QString(QChar(0x0663)); }
QString FullwidthThree() { return QString(QChar(0xFF13)); }

} // namespace

// QTest::addColumn needs the type registered with the meta-type system. The macro has to stand at
// global scope, outside the unnamed namespace, and before the first use.
Q_DECLARE_METATYPE(std::optional<std::int32_t>)

class TIntEditTest : public TWidgetSuite {
    Q_OBJECT

private slots:
    void value_readsKnownTexts_data();
    void value_readsKnownTexts();

    void keyFilter_data();
    void keyFilter();
    void keyFilter_oneKeyEvent_data();
    void keyFilter_oneKeyEvent();
    void keyFilter_inputMethodCommit_data();
    void keyFilter_inputMethodCommit();
    void keyFilter_refusesCharactersBeyondAscii_data();
    void keyFilter_refusesCharactersBeyondAscii();
    void keyFilter_tabMovesTheFocusWithoutBeep();
    void pastedText_isNotFiltered();
    void onKeyPress_seesARefusedCharacterAsNull();

    void value_onInvalidText_reportsItAndFocusesTheField_data();
    void value_onInvalidText_reportsItAndFocusesTheField();
    void value_lastValidValue_followsTheTypedText();
    void value_afterAWholeSelectionReplacedByAMinus();
    void value_inDesignMode_reportsNothing();
    void value_write_data();
    void value_write();
    void freshField_showsZero();
};

void TIntEditTest::value_readsKnownTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<std::int32_t>>("expected");
    // A known text without a value stands for one the field must refuse.
    for (const TKnownIntegerText &known : KnownIntegerTexts())
        QTest::newRow(known.Name) << known.Text << known.Value;
}

void TIntEditTest::value_readsKnownTexts()
{
    QFETCH(QString, text);
    QFETCH(std::optional<std::int32_t>, expected);
    // No known text reads as this, so a fallback shows.
    constexpr std::int32_t lastValid = 4711;
    TIntEdit field;
    // Makes 4711 the last valid value before recording starts. A refused text then reads as 4711,
    // an accepted one as its own number.
    field.SetValue(lastValid);
    TRecordingAlerts alerts;

    field.SetText(text);

    // Value() must be read before the messages are compared, because the read is what judges the
    // text and reports it.
    QCOMPARE(field.Value(), expected.value_or(lastValid));
    QCOMPARE(alerts.Texts(), expected ? QStringList() : QStringList{InvalidIntegerTextMessage(text)});
}

void TIntEditTest::keyFilter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("beeps");

    // Three ways to write down keys: characters as typed, named keys, and keys with modifiers. The
    // lists are replayed in keyFilter, so nothing is sent while the rows are made.
    auto typed = [](const char *characters) {
        QTestEventList keys;
        keys.addKeyClicks(QString::fromLatin1(characters));
        return keys;
    };
    auto pressed = [](std::initializer_list<Qt::Key> keyList) {
        QTestEventList keys;
        for (const Qt::Key key : keyList)
            keys.addKeyClick(key);
        return keys;
    };
    // Each key with the modifiers in front of it.
    using TChord = std::pair<Qt::KeyboardModifiers, Qt::Key>;
    auto chords = [](std::initializer_list<TChord> chordList) {
        QTestEventList keys;
        for (const auto &[modifiers, key] : chordList)
            keys.addKeyClick(key, modifiers);
        return keys;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers super = Qt::MetaModifier;
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    const Qt::KeyboardModifiers none = Qt::NoModifier;

    QTest::newRow("digits anywhere") << "21" << 1 << 0 << typed("09") << "2091" << 0;
    QTest::newRow("minus behind the number") << "21" << 2 << 0 << typed("-") << "21" << 1;
    QTest::newRow("plus behind the number") << "21" << 2 << 0 << typed("+") << "21" << 1;
    QTest::newRow("sign inside the number") << "-21" << 1 << 0 << typed("+") << "-21" << 1;
    QTest::newRow("minus at the start") << "21" << 0 << 0 << typed("-") << "-21" << 0;
    // A sign at the start takes the place of the one already there, so the number keeps one sign:
    // "+21", not "+-21".
    QTest::newRow("plus replaces the minus there") << "-21" << 0 << 0 << typed("+") << "+21" << 0;
    QTest::newRow("minus replaces the plus there") << "+21" << 0 << 0 << typed("-") << "-21" << 0;
    // Even with everything selected, the new sign takes the place of just the old one, and the
    // digits stay. A selection that holds no sign, as in "whole 21 selected", is replaced as usual
    // and leaves "-".
    QTest::newRow("whole -21 selected, plus") << "-21" << 0 << 3 << typed("+") << "+21" << 0;
    QTest::newRow("sign and a digit selected, minus") << "+21" << 0 << 2 << typed("-") << "-21" << 0;
    QTest::newRow("whole 21 selected, minus") << "21" << 0 << 2 << typed("-") << "-" << 0;
    // What counts is where the selection starts, here 1, so the sign is refused and the selected
    // "1" stays.
    QTest::newRow("selection not at the start, sign") << "21" << 1 << 1 << typed("-") << "21" << 1;
    QTest::newRow("empty field, minus") << "" << 0 << 0 << typed("-") << "-" << 0;
    // A digit passes wherever the caret is, even where the result is no number. The filter looks
    // at single characters; the text as a whole is judged when Value is read.
    QTest::newRow("digit before the sign") << "-21" << 0 << 0 << typed("5") << "5-21" << 0;
    QTest::newRow("letter") << "21" << 2 << 0 << typed("a") << "21" << 1;
    QTest::newRow("blank") << "21" << 2 << 0 << typed(" ") << "21" << 1;
    QTest::newRow("point") << "21" << 2 << 0 << typed(".") << "21" << 1;
    QTest::newRow("comma") << "21" << 2 << 0 << typed(",") << "21" << 1;
    QTest::newRow("dollar") << "21" << 0 << 0 << typed("$") << "21" << 1;
    QTest::newRow("one beep per refused character") << "21" << 2 << 0 << typed("x.$ ") << "21" << 4;
    QTest::newRow("refused amid accepted") << "" << 0 << 0 << typed("1a2b3") << "123" << 2;
    QTest::newRow("backspace at the end") << "21" << 2 << 0 << pressed({Qt::Key_Backspace}) << "2" << 0;
    QTest::newRow("backspace behind the sign") << "-21" << 1 << 0 << pressed({Qt::Key_Backspace}) << "21" << 0;
    QTest::newRow("backspace in an empty field") << "" << 0 << 0 << pressed({Qt::Key_Backspace}) << "" << 0;
    QTest::newRow("delete") << "21" << 0 << 0 << pressed({Qt::Key_Delete}) << "1" << 0;
    // The caret goes 2, 1, 0, 1, and "3" lands between "2" and "1".
    QTest::newRow("arrows move the caret")
        << "21" << 2 << 0 << pressed({Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_3}) << "231" << 0;
    QTest::newRow("home, then a sign") << "21" << 2 << 0 << pressed({Qt::Key_Home, Qt::Key_Minus}) << "-21" << 0;
    QTest::newRow("end, then a sign") << "21" << 0 << 0 << pressed({Qt::Key_End, Qt::Key_Minus}) << "21" << 1;
    // Nothing in the window takes Escape or Return, so each reaches the filter as a control
    // character and is refused.
    QTest::newRow("escape without cancel button") << "21" << 2 << 0 << pressed({Qt::Key_Escape}) << "21" << 1;
    QTest::newRow("enter without default button") << "21" << 2 << 0 << pressed({Qt::Key_Return}) << "21" << 1;

    // Chords type nothing and do not beep (more in keyFilter_oneKeyEvent).
    // Ctrl+Alt is AltGr as Windows reports it, and meets the filter.
    QTest::newRow("Super+a, Ctrl+Alt+minus, Super+minus")
        << "21" << 2 << 0
        << chords({{super, Qt::Key_A}, {ctrlAlt, Qt::Key_Minus}, {super, Qt::Key_Minus}}) << "21" << 1;
    // The row above presses the same chord behind the number and gets its one beep from it; here
    // the sign stands at the start and passes.
    QTest::newRow("Ctrl+Alt+minus at the start, as Windows reports AltGr, is a sign")
        << "21" << 0 << 0 << chords({{ctrlAlt, Qt::Key_Minus}}) << "-21" << 0;
    QTest::newRow("Super+minus at the start types nothing")
        << "21" << 0 << 0 << chords({{super, Qt::Key_Minus}}) << "21" << 0;
    // Compare the Ctrl+K and Ctrl+B rows of keyFilter_oneKeyEvent, where the event carries a
    // control character and does beep.
    QTest::newRow("Ctrl+letter that is no editing command types nothing")
        << "21" << 2 << 0 << chords({{ctrl, Qt::Key_K}, {ctrl, Qt::Key_B}}) << "21" << 0;
    // AltGr characters of a German layout, as X11 (no modifier) and as
    // Windows (Ctrl+Alt) report them.
    QTest::newRow("AltGr+Q, the at sign")
        << "21" << 2 << 0 << chords({{none, Qt::Key_At}, {ctrlAlt, Qt::Key_At}}) << "21" << 2;
    // Pressed once in each form, so two beeps are expected for two refused characters.
    QTest::newRow("AltGr+7, the brace")
        << "21" << 2 << 0 << chords({{none, Qt::Key_BraceLeft}, {ctrlAlt, Qt::Key_BraceLeft}}) << "21" << 2;
    QTest::newRow("AltGr+<, the bar")
        << "21" << 2 << 0 << chords({{none, Qt::Key_Bar}, {ctrlAlt, Qt::Key_Bar}}) << "21" << 2;

    // The editing commands keep editing, without a beep.
    QTest::newRow("Ctrl+A, then a digit replaces all")
        << "-21" << 3 << 0 << chords({{ctrl, Qt::Key_A}, {none, Qt::Key_5}}) << "5" << 0;
    QTest::newRow("Ctrl+Z undoes a typed digit")
        << "21" << 2 << 0 << chords({{none, Qt::Key_3}, {ctrl, Qt::Key_Z}}) << "21" << 0;
    // Cutting "2" leaves "1"; pasted at the end it gives "12". The caret must move by End first,
    // or the text would come back as "21".
    QTest::newRow("Ctrl+X, Ctrl+V") << "21" << 0 << 1
        << chords({{ctrl, Qt::Key_X}, {none, Qt::Key_End}, {ctrl, Qt::Key_V}}) << "12" << 0;
    QTest::newRow("Ctrl+C, Ctrl+V") << "21" << 0 << 2
        << chords({{ctrl, Qt::Key_C}, {none, Qt::Key_End}, {ctrl, Qt::Key_V}}) << "2121" << 0;
    QTest::newRow("Shift+Delete, Shift+Insert") << "21" << 0 << 1
        << chords({{shift, Qt::Key_Delete}, {none, Qt::Key_End}, {shift, Qt::Key_Insert}}) << "12" << 0;
    QTest::newRow("Ctrl+Insert, Shift+Insert") << "21" << 0 << 2
        << chords({{ctrl, Qt::Key_Insert}, {none, Qt::Key_End}, {shift, Qt::Key_Insert}}) << "2121" << 0;
    QTest::newRow("Ctrl+Backspace deletes a word")
        << "21" << 2 << 0 << chords({{ctrl, Qt::Key_Backspace}}) << "" << 0;
}

void TIntEditTest::keyFilter()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, expected);
    QFETCH(int, beeps);

    TIntEditWindow window;
    QVERIFY(window.Activated());
    window.Edit->SetText(text);
    window.Edit->SetFocus();
    // The start goes first, as the length counts from it. The comparison below makes sure that the
    // caret is where the row wants it before any key is sent.
    window.Edit->SetSelStart(selStart);
    window.Edit->SetSelLength(selLength);
    QCOMPARE(window.Edit->SelStart(), selStart);

    TRecordingAlerts alerts;
    keys.simulate(window.Edit);

    QCOMPARE(window.Edit->Text(), expected);
    QCOMPARE(alerts.Beeps, beeps);
    // Typing is refused by a beep alone; messages belong to reading Value, which this test does
    // not do.
    QVERIFY(alerts.Messages.isEmpty());
}

void TIntEditTest::keyFilter_oneKeyEvent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("beeps");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers super = Qt::MetaModifier;

    // Key compression and synthetic input: each character meets the filter in
    // turn, as if typed one by one; the refused ones beep, the others are typed.
    QTest::newRow("5a") << "21" << 2 << Qt::Key_5 << "5a" << none << "215" << 1;
    // A refused first character must not swallow the rest: "a" beeps and "5" is still typed.
    QTest::newRow("a5") << "21" << 2 << Qt::Key_A << "a5" << none << "215" << 1;
    QTest::newRow("345") << "21" << 2 << Qt::Key_3 << "345" << none << "21345" << 0;
    QTest::newRow("x.$, all refused") << "21" << 2 << Qt::Key_X << "x.$" << none << "21" << 3;
    // The caret moves along between the characters: after "-" it is at 1, where "5" is fine. In
    // the next row "5" moves it to 1, and the "-" that follows is refused there.
    QTest::newRow("-5 at the start") << "21" << 0 << Qt::Key_Minus << "-5" << none << "-521" << 0;
    QTest::newRow("5- at the start: the sign is no longer there")
        << "21" << 0 << Qt::Key_5 << "5-" << none << "521" << 1;
    // Unlike a sign typed at position 0, the "-" comes at position 1 and does not replace the "+".
    QTest::newRow("+- at the start: the second sign is no longer there")
        << "21" << 0 << Qt::Key_Plus << "+-" << none << "+21" << 1;

    // A Ctrl, Alt or Super chord types nothing and does not beep, even where
    // its character would pass.
    QTest::newRow("Ctrl+1") << "21" << 2 << Qt::Key_1 << "1" << ctrl << "21" << 0;
    QTest::newRow("Ctrl+9") << "21" << 0 << Qt::Key_9 << "9" << ctrl << "21" << 0;
    // Shift on top of Ctrl does not make it typing. "!" would beep if it were typed; the silence
    // shows that the chord did not meet the filter.
    QTest::newRow("Ctrl+Shift+1")
        << "21" << 2 << Qt::Key_Exclam << "!" << (ctrl | Qt::ShiftModifier) << "21" << 0;
    QTest::newRow("Alt+5") << "21" << 2 << Qt::Key_5 << "5" << alt << "21" << 0;
    // Position 0 would accept a "-", so this row shows that it is the modifier that stops it.
    QTest::newRow("Alt+minus at the start") << "21" << 0 << Qt::Key_Minus << "-" << alt << "21" << 0;
    QTest::newRow("Super+5") << "21" << 2 << Qt::Key_5 << "5" << super << "21" << 0;
    QTest::newRow("Ctrl+5a") << "21" << 2 << Qt::Key_5 << "5a" << ctrl << "21" << 0;
    // AltGr as X11 reports it under a group switch: a typed character.
    QTest::newRow("AltGr as group switch, 5")
        << "21" << 2 << Qt::Key_5 << "5" << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << "215" << 0;
    // The group switch counts as typing, so "@" meets the filter and beeps, where under Ctrl alone
    // it would be silent.
    QTest::newRow("AltGr as group switch, at sign")
        << "21" << 2 << Qt::Key_At << "@" << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << "21" << 1;

    // Ctrl+letter carries a control character on X11 and on Windows. Ctrl+H is
    // Backspace, and deletes as Backspace does; the others are refused.
    QTest::newRow("Ctrl+H deletes like Backspace") << "21" << 2 << Qt::Key_H << "\b" << ctrl << "2" << 0;
    // Nothing stands before the caret, so nothing is deleted, and as with Backspace there is no
    // beep.
    QTest::newRow("Ctrl+H at the start") << "21" << 0 << Qt::Key_H << "\b" << ctrl << "21" << 0;
    QTest::newRow("Ctrl+K") << "21" << 2 << Qt::Key_K << "\x0b" << ctrl << "21" << 1;
    QTest::newRow("Ctrl+B") << "21" << 2 << Qt::Key_B << "\x02" << ctrl << "21" << 1;
}

void TIntEditTest::keyFilter_oneKeyEvent()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(Qt::Key, key);
    QFETCH(QString, keyText);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, expected);
    QFETCH(int, beeps);

    TIntEditWindow window;
    QVERIFY(window.Activated());
    window.Edit->SetText(text);
    window.Edit->SetFocus();
    window.Edit->SetSelStart(selStart);

    TRecordingAlerts alerts;
    // keyClick derives the text from the key; sendKeyEvent takes both, so an event can carry
    // several characters or a control character.
    QTest::sendKeyEvent(QTest::Click, window.Edit, key, keyText, modifiers);

    QCOMPARE(window.Edit->Text(), expected);
    QCOMPARE(alerts.Beeps, beeps);
    QVERIFY(alerts.Messages.isEmpty());
}

void TIntEditTest::keyFilter_inputMethodCommit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<QString>("composing"); // shown before the commit
    QTest::addColumn<QString>("commit");
    // An input method delivers finished text in one event, with no key press, and may replace
    // characters around the caret. The start counts from the caret, so -1 with length 1 is the
    // character before it.
    QTest::addColumn<int>("replacementStart");
    QTest::addColumn<int>("replacementLength");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedSelStart");
    QTest::addColumn<int>("beeps");

    QTest::newRow("digits") << "21" << 2 << "" << "34" << 0 << 0 << "2134" << 4 << 0;
    QTest::newRow("digits amid refused characters")
        << "21" << 2 << "" << "3a4b" << 0 << 0 << "2134" << 4 << 2;
    QTest::newRow("all refused") << "21" << 2 << "" << "ab" << 0 << 0 << "21" << 2 << 2;
    QTest::newRow("5- at the start") << "21" << 0 << "" << "5-" << 0 << 0 << "521" << 1 << 1;
    QTest::newRow("-5 at the start") << "21" << 0 << "" << "-5" << 0 << 0 << "-521" << 2 << 0;
    // The commit replaces the character before the caret.
    QTest::newRow("digit replacing") << "21" << 2 << "" << "7" << -1 << 1 << "27" << 2 << 0;
    // The "1" would have been replaced, but with nothing left to put in, the deletion must not
    // happen either.
    QTest::newRow("all refused, replacing: nothing deleted")
        << "21" << 2 << "" << "a" << -1 << 1 << "21" << 2 << 1;
    QTest::newRow("all refused, replacing both: nothing deleted")
        << "21" << 2 << "" << "xy" << -2 << 2 << "21" << 2 << 2;
    // One accepted character is enough for the replacement: "a" beeps, "7" takes the place of "1".
    QTest::newRow("refused, then a digit, replacing") << "21" << 2 << "" << "a7" << -1 << 1 << "27" << 2 << 1;
    // A sign is judged where it would land. The caret is at 1, but the replaced "2" is at 0, so
    // "-" is taken and "-1" remains. In the next row it would land at 1 and is refused.
    QTest::newRow("sign replacing the first character")
        << "21" << 1 << "" << "-" << -1 << 1 << "-1" << 1 << 0;
    QTest::newRow("sign replacing the second character")
        << "21" << 2 << "" << "-" << -1 << 1 << "21" << 2 << 1;
    // The composed "3" must give way to the committed one: "213", not "2133".
    QTest::newRow("digit ending a composition") << "21" << 2 << "3" << "3" << 0 << 0 << "213" << 3 << 0;
    // The composed "a" disappears, and the "1" that the commit would have replaced stays.
    QTest::newRow("refused, ending a composition") << "21" << 2 << "a" << "a" << -1 << 1 << "21" << 2 << 1;
}

void TIntEditTest::keyFilter_inputMethodCommit()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(QString, composing);
    QFETCH(QString, commit);
    QFETCH(int, replacementStart);
    QFETCH(int, replacementLength);
    QFETCH(QString, expected);
    QFETCH(int, expectedSelStart);
    QFETCH(int, beeps);

    TIntEditWindow window;
    QVERIFY(window.Activated());
    window.Edit->SetText(text);
    window.Edit->SetFocus();
    window.Edit->SetSelStart(selStart);

    TRecordingAlerts alerts;
    // An empty composition means that the commit comes without one. The composing text is shown in
    // the field but is not part of Text() yet.
    if (!composing.isEmpty()) {
        QInputMethodEvent composition(composing, {});
        QApplication::sendEvent(window.Edit, &composition);
    }
    QInputMethodEvent event;
    event.setCommitString(commit, replacementStart, replacementLength);
    QApplication::sendEvent(window.Edit, &event);

    QCOMPARE(window.Edit->Text(), expected);
    QCOMPARE(window.Edit->SelStart(), expectedSelStart);
    QCOMPARE(window.Edit->SelLength(), 0);
    QCOMPARE(alerts.Beeps, beeps);
    QVERIFY(alerts.Messages.isEmpty());
}

void TIntEditTest::keyFilter_refusesCharactersBeyondAscii_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("Arabic-Indic three") << ArabicIndicThree() << none;
    QTest::newRow("fullwidth three") << FullwidthThree() << none;
    QTest::newRow("superscript two") << QString(QChar(0x00B2)) << none;
    QTest::newRow("a umlaut") << QString(QChar(0x00E4)) << none;
    // AltGr+E on a German layout, as X11 and as Windows report it.
    QTest::newRow("euro sign") << QString(QChar(0x20AC)) << none;
    // Ctrl and Alt together count as AltGr, so this must beep like the plain euro sign and not be
    // dropped silently as a chord.
    QTest::newRow("euro sign, Ctrl+Alt") << QString(QChar(0x20AC))
                                         << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier);
}

void TIntEditTest::keyFilter_refusesCharactersBeyondAscii()
{
    QFETCH(QString, character);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    TIntEditWindow window;
    QVERIFY(window.Activated());
    window.Edit->SetText(QStringLiteral("21"));
    window.Edit->SetFocus();

    TRecordingAlerts alerts;
    // Key_unknown makes sure that the character is judged by the text of the event, not by its key
    // code.
    QTest::sendKeyEvent(QTest::Click, window.Edit, Qt::Key_unknown, character, modifiers);

    QCOMPARE(window.Edit->Text(), QStringLiteral("21"));
    QCOMPARE(alerts.Beeps, 1);
}

void TIntEditTest::keyFilter_tabMovesTheFocusWithoutBeep()
{
    TIntEditWindow window;
    QVERIFY(window.Activated());
    window.Edit->SetFocus();
    QCOMPARE(QApplication::focusWidget(), window.Edit);

    TRecordingAlerts alerts;
    // Tab has to move the focus without reaching the filter, which refuses other control
    // characters such as Escape with a beep.
    QTest::keyClick(window.Edit, Qt::Key_Tab);

    QCOMPARE(QApplication::focusWidget(), window.Other);
    QCOMPARE(window.Edit->Text(), QStringLiteral("0"));
    QCOMPARE(alerts.Beeps, 0);
}

void TIntEditTest::pastedText_isNotFiltered()
{
    TIntEditWindow window;
    QVERIFY(window.Activated());
    window.Edit->SetText(QStringLiteral("21"));
    window.Edit->SetFocus();
    window.Edit->SetSelStart(2);
    TRecordingAlerts alerts;

    QGuiApplication::clipboard()->setText(QStringLiteral("a"));
    window.Edit->paste();
    QCOMPARE(window.Edit->Text(), QStringLiteral("21a"));

    QGuiApplication::clipboard()->setText(QStringLiteral(" $-x"));
    QTest::keyClick(window.Edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window.Edit->Text(), QStringLiteral("21a $-x"));

    QCOMPARE(alerts.Beeps, 0);
    QVERIFY(alerts.Messages.isEmpty());
    // The pasted text is judged at the next read.
    QCOMPARE(window.Edit->Value(), 21);
    // One message for the one read. It quotes the whole text unchanged, and 21 is the last text
    // that was valid, since neither paste made a number.
    QCOMPARE(alerts.Texts(),
             QStringList{QStringLiteral("\"21a $-x\" stellt keine gültige Integerzahl dar.")});
}

void TIntEditTest::onKeyPress_seesARefusedCharacterAsNull()
{
    TIntEditWindow window;
    QVERIFY(window.Activated());
    window.Edit->SetText(QString());
    window.Edit->SetFocus();
    QList<QChar> seen;
    QObject::connect(window.Edit, &TEdit::OnKeyPress, window.Edit,
                     [&seen](QObject *, QChar &key) { seen.append(key); });
    TRecordingAlerts alerts;

    QTest::keyClicks(window.Edit, QStringLiteral("a5-"));

    // The handler runs after the filter: "a" is refused for what it is and "-" for its place
    // behind the "5", and both arrive as null.
    QCOMPARE(seen, (QList<QChar>{QChar(), QChar(u'5'), QChar()}));
    QCOMPARE(window.Edit->Text(), QStringLiteral("5"));
    QCOMPARE(alerts.Beeps, 2);
}

void TIntEditTest::value_onInvalidText_reportsItAndFocusesTheField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The messages are written out here, while value_readsKnownTexts builds them with
    // InvalidIntegerTextMessage; so the wording itself is checked in this test.
    QTest::newRow("letter behind") << "21a" << "\"21a\" stellt keine gültige Integerzahl dar.";
    QTest::newRow("empty") << "" << "\"\" stellt keine gültige Integerzahl dar.";
    QTest::newRow("blanks kept as they are")
        << " 2 1 " << "\" 2 1 \" stellt keine gültige Integerzahl dar.";
    QTest::newRow("quotation mark in the text")
        << "\"7\"" << "\"\"7\"\" stellt keine gültige Integerzahl dar.";
}

void TIntEditTest::value_onInvalidText_reportsItAndFocusesTheField()
{
    QFETCH(QString, text);
    QFETCH(QString, message);

    TIntEditWindow window;
    QVERIFY(window.Activated());
    // The valid text comes first to set the value that the read falls back on.
    window.Edit->SetText(QStringLiteral("21"));
    window.Edit->SetText(text);
    // The focus has to be elsewhere, or the field could not be seen to take it.
    window.Other->SetFocus();
    QCOMPARE(QApplication::focusWidget(), window.Other);

    TRecordingAlerts alerts;
    QWidget *focusWhileShowing = nullptr;
    // Called while the message is being raised, the one moment at which it can be seen that the
    // focus has not moved yet.
    alerts.OnMessage = [&focusWhileShowing](const TMessage &) {
        focusWhileShowing = QApplication::focusWidget();
    };

    QCOMPARE(window.Edit->Value(), 21);

    QCOMPARE(alerts.Messages.size(), 1);
    QCOMPARE(alerts.Messages.front().Kind, TMessageKind::mkError);
    QCOMPARE(alerts.Messages.front().Caption, kit::ErrorCaption);
    QCOMPARE(alerts.Messages.front().Text, message);
    // The field takes the focus once the box has been closed.
    QCOMPARE(focusWhileShowing, window.Other);
    QCOMPARE(QApplication::focusWidget(), window.Edit);
    QCOMPARE(window.Edit->Text(), text);
    QCOMPARE(alerts.Beeps, 0);
}

void TIntEditTest::value_lastValidValue_followsTheTypedText()
{
    TIntEditWindow window;
    QVERIFY(window.Activated());
    window.Edit->SetFocus();
    // A fresh field holds "0"; selected whole, it is replaced by the first typed digit.
    window.Edit->selectAll();
    TRecordingAlerts alerts;

    QTest::keyClicks(window.Edit, QStringLiteral("21"));
    // The text goes "21", "2", empty. The last valid one is "2", and the field notes it as it is
    // typed, without a read of Value in between.
    QTest::keyClick(window.Edit, Qt::Key_Backspace);
    QTest::keyClick(window.Edit, Qt::Key_Backspace);
    QCOMPARE(window.Edit->Text(), QString());
    QVERIFY(alerts.Messages.isEmpty());

    QCOMPARE(window.Edit->Value(), 2);
    QCOMPARE(alerts.Texts(), QStringList{QStringLiteral("\"\" stellt keine gültige Integerzahl dar.")});

    // A read of a valid text moves the last valid value on.
    QTest::keyClicks(window.Edit, QStringLiteral("7"));
    QCOMPARE(window.Edit->Value(), 7);
    QTest::keyClick(window.Edit, Qt::Key_Backspace);
    QCOMPARE(window.Edit->Value(), 7);
    // Two messages for the two reads of an empty text; the read of "7" added none.
    QCOMPARE(alerts.Messages.size(), 2);
}

void TIntEditTest::value_afterAWholeSelectionReplacedByAMinus()
{
    TIntEditWindow window;
    QVERIFY(window.Activated());
    window.Edit->SetText(QStringLiteral("21"));
    window.Edit->SetFocus();
    window.Edit->selectAll();
    TRecordingAlerts alerts;

    // The "-" is accepted as the start of a number but is none itself, so the read reports it and
    // falls back on the 21 that was overwritten.
    QTest::keyClick(window.Edit, Qt::Key_Minus);

    QCOMPARE(window.Edit->Text(), QStringLiteral("-"));
    QCOMPARE(alerts.Beeps, 0);
    QCOMPARE(window.Edit->Value(), 21);
    QCOMPARE(alerts.Texts(), QStringList{QStringLiteral("\"-\" stellt keine gültige Integerzahl dar.")});
}

void TIntEditTest::value_inDesignMode_reportsNothing()
{
    TIntEditWindow window;
    QVERIFY(window.Activated());
    window.Edit->SetValue(-5);
    window.Edit->SetText(QStringLiteral("x"));
    // In design mode the fallback works as before, to -5, but there is no message and the focus
    // stays where it is.
    window.Edit->SetDesignMode(true);
    window.Other->SetFocus();
    TRecordingAlerts alerts;

    QCOMPARE(window.Edit->Value(), -5);

    QVERIFY(alerts.Messages.isEmpty());
    QCOMPARE(QApplication::focusWidget(), window.Other);
}

void TIntEditTest::value_write_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("negative") << -5 << "-5";
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("largest") << std::numeric_limits<int>::max() << "2147483647";
    // Its digits without the sign, 2147483648, exceed the largest int, so the text has to be read
    // back together with its sign.
    QTest::newRow("smallest") << std::numeric_limits<int>::min() << "-2147483648";
}

void TIntEditTest::value_write()
{
    QFETCH(int, value);
    QFETCH(QString, text);

    TIntEdit edit;
    // A fresh field already shows "0", so for the row "zero" the write would change nothing.
    // Starting from 17 makes each row a real change.
    edit.SetValue(17);
    TRecordingAlerts alerts;

    edit.SetValue(value);

    QCOMPARE(edit.Text(), text);
    // The change notification has taken the value as the last valid one:
    // an invalid text now falls back on it.
    edit.SetText(QStringLiteral("?"));
    QCOMPARE(edit.Value(), value);
    QCOMPARE(alerts.Messages.size(), 1);
    edit.SetText(text);
    QCOMPARE(edit.Value(), value);
    QCOMPARE(alerts.Messages.size(), 1);
}

void TIntEditTest::freshField_showsZero()
{
    // Created before the field, so that a message from the constructor would be caught too.
    TRecordingAlerts alerts;
    TIntEdit edit;
    QCOMPARE(edit.Text(), QStringLiteral("0"));
    QCOMPARE(edit.Value(), 0);
    edit.SetText(QStringLiteral("kein"));
    // Nothing valid has been assigned, so the fallback is the 0 the field started with.
    QCOMPARE(edit.Value(), 0);
    QCOMPARE(alerts.Messages.size(), 1);
}

RUNDAL_TEST_MAIN(TIntEditTest)
#include "IntEditTest.moc"
