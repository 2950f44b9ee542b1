// What the windows rely on from their form: Enter pressing the default button
// where the focused control does not take it, Escape pressing nothing, Tab
// leaving a memo, and modal showing that blocks the other windows.
#include "TestSupport.h"

#include "MathEdit.h"
#include "widgets/Controls.h"
#include "widgets/Edit.h"
#include "widgets/Form.h"
#include "widgets/Memo.h"

#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

// One control of each kind that meets Enter, and two buttons, the first of
// them the default button.
struct TEnterWindow {
    // Builds the six controls as children of Form, so Form deletes them. They are created in the
    // order in which Tab visits them, because Qt chains new siblings by creation, not by layout
    // position.
    TEnterWindow()
        : Edit(new TEdit(&Form))
        , IntEdit(new TIntEdit(&Form))
        , ReadOnlyMemo(new TMemo(&Form))
        , EditableMemo(new TMemo(&Form))
        , DefaultButton(new TButton(&Form))
        , OtherButton(new TButton(&Form))
    {
        // The layout gives the controls places and sizes; they already have Form as parent, so
        // adding them changes no ownership.
        auto *layout = new QVBoxLayout(&Form);
        for (QWidget *control : std::initializer_list<QWidget *>{
                 Edit, IntEdit, ReadOnlyMemo, EditableMemo, DefaultButton, OtherButton})
            layout->addWidget(control);
        IntEdit->SetText(QStringLiteral("21"));
        ReadOnlyMemo->setReadOnly(true);
        // Read-only stops typing, not the program's own AppendLine, so the memo starts with the
        // one line "(1)".
        ReadOnlyMemo->AppendLine(QStringLiteral("(1)"));
        EditableMemo->AppendLine(QStringLiteral("ab"));
        DefaultButton->setText(QStringLiteral("Zyklen erstellen"));
        DefaultButton->setDefault(true);
        // Both handlers capture `this` to count into the struct, so the struct has to stay at its
        // address while the buttons exist. The tests keep it as a local variable.
        QObject::connect(DefaultButton, &TButton::OnClick, DefaultButton, [this] { ++DefaultClicks; });
        QObject::connect(OtherButton, &TButton::OnClick, OtherButton, [this] { ++OtherClicks; });
        Form.show();
        // Activation is only requested here and may arrive later; Focus() waits for it.
        Form.activateWindow();
    }

    // Gives `control` the focus; false when the window never became active.
    bool Focus(QWidget *control)
    {
        // QApplication::focusWidget() reports a control only in the active window. Without this
        // wait setFocus would merely mark the control for later, and the comparison below would
        // fail.
        if (!QTest::qWaitForWindowActive(&Form))
            return false;
        control->setFocus(Qt::OtherFocusReason);
        // Reports what really has the focus, so a control that refused it gives false instead of
        // letting the key test run on the wrong widget.
        return QApplication::focusWidget() == control;
    }

    // Declared before the control pointers because members are built in declaration order and each
    // pointer's initialiser passes &Form as parent.
    TForm Form;
    TEdit *Edit;
    TIntEdit *IntEdit;
    TMemo *ReadOnlyMemo;
    TMemo *EditableMemo;
    TButton *DefaultButton;
    TButton *OtherButton;
    // Clicks counted since the window was built. Every test builds its own window, so the counts
    // start from zero.
    int DefaultClicks = 0;
    int OtherClicks = 0;
};

// A window to be shown modally, closed by its button "Schließen".
struct TModalWindow {
    TModalWindow()
        : Edit(new TEdit(&Form))
        , CloseButton(new TButton(&Form))
    {
        auto *layout = new QVBoxLayout(&Form);
        layout->addWidget(Edit);
        layout->addWidget(CloseButton);
        CloseButton->setText(QStringLiteral("Schließen"));
        // Form is the context object of this connection, so the connection ends with Form and the
        // handler cannot run on a destroyed window.
        QObject::connect(CloseButton, &TButton::OnClick, &Form, [this] { Form.Close(); });
    }

    // Shows the window modally and runs `whileShowing` inside its modal loop.
    // Closes it anyway after a while so that a fault cannot hang the test.
    int ShowModalWhile(const std::function<void()> &whileShowing)
    {
        // A zero timer fires only once an event loop runs. It is queued before ShowModal starts
        // its loop, so `whileShowing` runs inside that loop with the window already up.
        QTimer::singleShot(0, &Form, whileShowing);
        QTimer::singleShot(5000, &Form, [this] {
            // TimedOut is set only when this timer is what closes a modal showing. The tests check
            // it, since a forced close could otherwise pass for a normal one.
            if (IsShowingModal(Form)) {
                TimedOut = true;
                Form.close();
            }
        });
        // Blocks until the window is closed, by `whileShowing` or by the timer above, and hands on
        // the modal result.
        return Form.ShowModal();
    }

    TForm Form;
    TEdit *Edit;
    TButton *CloseButton;
    bool TimedOut = false;
};

// A mouse click through the window system, the way a person's click arrives:
// a window blocked by a modal one never sees it.
void ClickThroughWindowSystem(QWidget *control)
{
    // windowHandle() is null until the native window exists, so the control's window must have
    // been shown before. The click position is the control's centre, converted to window
    // coordinates.
    QWidget *window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(window, control->rect().center()));
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is no test itself: it
// fills the table from which the slot of the same name is run once per row.
class TFormTest : public TWidgetSuite {
    Q_OBJECT

private slots:
    void enterInAnEdit_data();
    void enterInAnEdit();
    void enterInAnIntEdit_data();
    void enterInAnIntEdit();
    void enterOnAFocusedButton_clicksThatButtonOnly_data();
    void enterOnAFocusedButton_clicksThatButtonOnly();
    void enterInAReadOnlyMemo_changesNothing();
    void enterInAnEditableMemo_startsANewLine();
    void escape_pressesNothing_data();
    void escape_pressesNothing();
    void tab_leavesAMemo_data();
    void tab_leavesAMemo();

    void showModal_endsWithCancel_data();
    void showModal_endsWithCancel();
    void showModal_blocksTheOtherWindows();
    void showModal_escapeDoesNotClose();
    void showModal_whileShowingModally_returnsAtOnce();
    void closingAWindowThatIsNotTheMainWindow_hidesIt();
};

// Plain Return and the keypad's Enter press the default button once; Shift, Ctrl or Alt held with
// it keeps the press from happening. The keypad modifier does not count as a held key.
void TFormTest::enterInAnEdit_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("defaultClicks");
    // A row's values must have exactly the type of their column, hence the int(...) around the key
    // and the KeyboardModifiers(...) around single modifiers. The test converts the key back with
    // Qt::Key(key).
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    QTest::newRow("Alt+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier) << 0;
}

void TFormTest::enterInAnEdit()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, defaultClicks);

    TEnterWindow window;
    QVERIFY(window.Focus(window.Edit));
    TRecordingAlerts alerts;

    QTest::keyClick(window.Edit, Qt::Key(key), modifiers);

    QCOMPARE(window.DefaultClicks, defaultClicks);
    QCOMPARE(window.OtherClicks, 0);
    // Enter must neither leave a character in the edit nor move the focus, whether or not it
    // pressed the button.
    QCOMPARE(window.Edit->Text(), QString());
    QCOMPARE(QApplication::focusWidget(), window.Edit);
}

void TFormTest::enterInAnIntEdit_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("defaultClicks");
    QTest::addColumn<int>("beeps");
    QTest::newRow("Return") << Qt::KeyboardModifiers() << 1 << 0;
    // Shift+Enter is no Enter for the window: it arrives as a character.
    QTest::newRow("Shift+Return") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0 << 1;
}

void TFormTest::enterInAnIntEdit()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, defaultClicks);
    QFETCH(int, beeps);

    TEnterWindow window;
    QVERIFY(window.Focus(window.IntEdit));
    // Created just before the key press, so Beeps counts what that press causes and nothing from
    // setting up the window.
    TRecordingAlerts alerts;

    QTest::keyClick(window.IntEdit, Qt::Key_Return, modifiers);

    QCOMPARE(window.DefaultClicks, defaultClicks);
    QCOMPARE(alerts.Beeps, beeps);
    // With Shift+Return the character is refused: one beep, no click, and "21" stays as it was.
    QCOMPARE(window.IntEdit->Text(), QStringLiteral("21"));
}

void TFormTest::enterOnAFocusedButton_clicksThatButtonOnly_data()
{
    QTest::addColumn<bool>("onDefault");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("clicks");

    // Each press is listed once and paired with both buttons below: 7 presses and 2 buttons make
    // 14 rows, named like "other button, Space".
    const struct {
        const char *Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Clicks;
    } presses[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, 1},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 1},
        {"Space", Qt::Key_Space, Qt::NoModifier, 1},
        // Enter with Shift, Ctrl or Alt clicks no button at all.
        {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier, 0},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, 0},
        {"Alt+Return", Qt::Key_Return, Qt::AltModifier, 0},
        {"Ctrl+keypad Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, 0},
    };
    for (const bool onDefault : {true, false})
        for (const auto &press : presses)
            QTest::addRow("%s, %s", onDefault ? "default button" : "other button", press.Name)
                << onDefault << int(press.Key) << press.Modifiers << press.Clicks;
}

void TFormTest::enterOnAFocusedButton_clicksThatButtonOnly()
{
    QFETCH(bool, onDefault);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, clicks);

    TEnterWindow window;
    TButton *focused = onDefault ? window.DefaultButton : window.OtherButton;
    QVERIFY(window.Focus(focused));

    QTest::keyClick(focused, Qt::Key(key), modifiers);

    // The clicks belong to the focused button alone. With Return on the other button this expects
    // 0 default clicks and 1 other click, so a focused button takes Enter away from the default
    // one.
    QCOMPARE(window.DefaultClicks, onDefault ? clicks : 0);
    QCOMPARE(window.OtherClicks, onDefault ? 0 : clicks);
    QCOMPARE(QApplication::focusWidget(), focused);
}

// Unlike an edit, a focused read-only memo does not pass Enter on to the default button, and its
// text stays the same too.
void TFormTest::enterInAReadOnlyMemo_changesNothing()
{
    TEnterWindow window;
    QVERIFY(window.Focus(window.ReadOnlyMemo));

    QTest::keyClick(window.ReadOnlyMemo, Qt::Key_Return);
    QTest::keyClick(window.ReadOnlyMemo, Qt::Key_Enter, Qt::KeypadModifier);

    QCOMPARE(window.ReadOnlyMemo->Lines(), QStringList{"(1)"});
    QCOMPARE(window.DefaultClicks, 0);
    QCOMPARE(window.OtherClicks, 0);
}

void TFormTest::enterInAnEditableMemo_startsANewLine()
{
    TEnterWindow window;
    QVERIFY(window.Focus(window.EditableMemo));
    // Puts the cursor at a known place. From the end of "ab", Left moves it between a and b,
    // Return splits the line into "a" and "b", and typing c gives "cb".
    window.EditableMemo->moveCursor(QTextCursor::End);

    QTest::keyClick(window.EditableMemo, Qt::Key_Left);
    QTest::keyClick(window.EditableMemo, Qt::Key_Return);
    QTest::keyClicks(window.EditableMemo, QStringLiteral("c"));

    // The extra parentheses keep the comma inside the braces from being read as another macro
    // argument.
    QCOMPARE(window.EditableMemo->Lines(), (QStringList{"a", "cb"}));
    QCOMPARE(window.DefaultClicks, 0);
}

// The controls do not exist yet when the rows are made, so each row holds an index into the
// `controls` array of the test. Rows and array have to stay in the same order.
void TFormTest::escape_pressesNothing_data()
{
    QTest::addColumn<int>("control");
    QTest::newRow("edit") << 0;
    QTest::newRow("editable memo") << 1;
    QTest::newRow("default button") << 2;
    QTest::newRow("other button") << 3;
}

void TFormTest::escape_pressesNothing()
{
    QFETCH(int, control);

    TEnterWindow window;
    QWidget *const controls[] = {window.Edit, window.EditableMemo, window.DefaultButton,
                                 window.OtherButton};
    QWidget *focused = controls[control];
    QVERIFY(window.Focus(focused));
    TRecordingAlerts alerts;

    QTest::keyClick(focused, Qt::Key_Escape);
    // Delivers anything Escape may have queued, such as a delayed close, before the window is
    // checked.
    QCoreApplication::processEvents();

    QVERIFY(window.Form.isVisible());
    QCOMPARE(window.DefaultClicks, 0);
    QCOMPARE(window.OtherClicks, 0);
    QCOMPARE(window.Edit->Text(), QString());
    QCOMPARE(window.EditableMemo->Lines(), QStringList{"ab"});
    QCOMPARE(QApplication::focusWidget(), focused);
    QVERIFY(alerts.Messages.isEmpty());
}

void TFormTest::tab_leavesAMemo_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("read-only") << true;
    QTest::newRow("editable") << false;
}

// Tab must move the focus on instead of inserting a tab character, and Shift+Tab must lead back,
// both without touching the text.
void TFormTest::tab_leavesAMemo()
{
    QFETCH(bool, readOnly);

    TEnterWindow window;
    TMemo *memo = readOnly ? window.ReadOnlyMemo : window.EditableMemo;
    const QStringList before = memo->Lines();
    QVERIFY(window.Focus(memo));

    QTest::keyClick(memo, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != memo);
    QCOMPARE(memo->Lines(), before);

    // Qt reports Shift+Tab as the key Backtab with Shift held. It is sent to whichever control the
    // first Tab reached, so the test does not depend on which one that is.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), memo);
    QCOMPARE(memo->Lines(), before);
}

void TFormTest::showModal_endsWithCancel_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("button running Close") << true;
    QTest::newRow("close box") << false;
}

// Both ways of closing must end ShowModal with mrCancel and leave no modal state behind, which the
// second pass proves by showing the same window again.
void TFormTest::showModal_endsWithCancel()
{
    QFETCH(bool, byButton);

    TModalWindow modal;
    // The same window can be shown again after each closing.
    for (int showing = 1; showing <= 2; ++showing) {
        bool wasModal = false;
        const int result = modal.ShowModalWhile([&] {
            // Recorded here and verified after the loop: a failing QVERIFY inside the lambda would
            // leave only the lambda, not the test.
            wasModal = IsShowingModal(modal.Form) &&
                       QApplication::activeModalWidget() == &modal.Form;
            // The button goes through its OnClick handler and Form.Close(); the other branch calls
            // QWidget::close(), which sends a close event as a close box does.
            if (byButton)
                QTest::mouseClick(modal.CloseButton, Qt::LeftButton);
            else
                modal.Form.QWidget::close();
        });

        QVERIFY(wasModal);
        QVERIFY(!modal.TimedOut);
        QCOMPARE(result, mrCancel);
        QCOMPARE(modal.Form.ModalResult(), mrCancel);
        QVERIFY(!modal.Form.isVisible());
        QVERIFY(!IsShowingModal(modal.Form));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
}

// Follows one counter through three clicks on the other window: 1 before the modal showing, still
// 1 during it, 2 after it.
void TFormTest::showModal_blocksTheOtherWindows()
{
    TEnterWindow other;
    QVERIFY(QTest::qWaitForWindowExposed(&other.Form));
    ClickThroughWindowSystem(other.OtherButton);
    QCOMPARE(other.OtherClicks, 1); // clicks do arrive this way

    TModalWindow modal;
    bool blocked = false;
    bool modalTakesInput = false;
    modal.ShowModalWhile([&] {
        QVERIFY(modal.Form.isModal());
        ClickThroughWindowSystem(other.OtherButton);
        blocked = other.OtherClicks == 1;
        ClickThroughWindowSystem(modal.CloseButton);
        // The click on the modal window's button runs Close() at once, so the result can be read
        // here before ShowModal has returned.
        modalTakesInput = modal.Form.ModalResult() == mrCancel;
    });
    QVERIFY(!modal.TimedOut);
    QVERIFY(blocked);
    QVERIFY(modalTakesInput);

    ClickThroughWindowSystem(other.OtherButton);
    QCOMPARE(other.OtherClicks, 2); // usable again
}

void TFormTest::showModal_escapeDoesNotClose()
{
    TModalWindow modal;
    bool stillShowing = false;
    const int result = modal.ShowModalWhile([&] {
        // The focus is set inside the loop because the window is visible only then.
        modal.Edit->setFocus();
        QTest::keyClick(modal.Edit, Qt::Key_Escape);
        QTest::keyClick(modal.CloseButton, Qt::Key_Escape);
        QCoreApplication::processEvents();
        // Must be read before the Close() below, which the test needs to end the loop without
        // waiting for the time-out.
        stillShowing = IsShowingModal(modal.Form);
        modal.Form.Close();
    });
    QVERIFY(stillShowing);
    QCOMPARE(result, mrCancel);
}

// The inner ShowModal call has to return mrNone without disturbing the outer showing, which stays
// modal until Close() and then ends with mrCancel.
void TFormTest::showModal_whileShowingModally_returnsAtOnce()
{
    TModalWindow modal;
    int secondResult = -1;
    bool stillShowing = false;
    const int result = modal.ShowModalWhile([&] {
        // A second loop would return only when the window closes, after the time-out.
        secondResult = modal.Form.ShowModal();
        stillShowing = IsShowingModal(modal.Form) &&
                       QApplication::activeModalWidget() == &modal.Form;
        modal.Form.Close();
    });
    QVERIFY(!modal.TimedOut);
    QCOMPARE(secondResult, mrNone);
    QVERIFY(stillShowing);
    QCOMPARE(result, mrCancel);
}

// Here show() is used, so there is no modal loop to end: Close() just hides the window, and the
// application must not count as terminated.
void TFormTest::closingAWindowThatIsNotTheMainWindow_hidesIt()
{
    TModalWindow window;
    window.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.Form));

    QTest::mouseClick(window.CloseButton, Qt::LeftButton);

    QVERIFY(!window.Form.isVisible());
    QVERIFY(!Application()->Terminated());
}

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file;
// without it the class's meta-object code would be missing at link time.
RUNDAL_TEST_MAIN(TFormTest)
#include "FormTest.moc"
