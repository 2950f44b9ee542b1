// The main window through real key and mouse events: the road of one press of
// "Zyklen erstellen", refused and invalid input, the keyboard, the stored
// layout, and an error escaping a handler.
#include "BoxView.h"
#include "ProgramKit.h"
#include "ProgramTexts.h"
#include "TestSupport.h"

#include <QClipboard>
#include <QFontInfo>
#include <QSignalSpy>
#include <QTimer>

#include <stdexcept>

using namespace kit;

// Both types are columns in the data tables below, which hold their values as QVariant.
Q_DECLARE_METATYPE(kit::TPress)
Q_DECLARE_METATYPE(Qt::KeyboardModifier)

class TMainWindowTest : public TWidgetSuite {
    Q_OBJECT

    // The window as start-up leaves it, seen before any test has touched it.
    struct TStartState {
        QString Focus;
        QString FieldText;
        TLists Lists;
    } FStart;

protected:
    void InitSuite() override
    {
        QVERIFY(StartProgram());
        // The values are assigned in the order the members are declared. Focus and FieldText are
        // both strings, so swapping them in the struct would still compile and mix them up.
        FStart = {FocusName(), ModulusField()->text(), ListsShown()};
    }

    void CleanupTest() override
    {
        QVERIFY(Form1->isVisible());
        QVERIFY(!Application()->Terminated());
        QTRY_VERIFY(Form1->isActiveWindow()); // takes input again
    }

private slots:
    // Compares the state saved in InitSuite first, then tries Enter in the list live.
    void startsEmptyWithFocusInCycleListWhereEnterDoesNothing()
    {
        QCOMPARE(FStart.Focus, QStringLiteral("Memo1"));
        QCOMPARE(FStart.FieldText, QStringLiteral("21"));
        QVERIFY(FStart.Lists.CycleLines.isEmpty());
        QVERIFY(FStart.Lists.StatisticsLines.isEmpty());

        QTest::mouseClick(CycleMemo()->viewport(), Qt::LeftButton);
        QCOMPARE(FocusName(), QStringLiteral("Memo1"));
        // Taken fresh and not assumed empty, so the comparison holds whatever the lists contain at
        // this point.
        const TLists before = ListsShown();
        TRecordingAlerts alerts;
        // Counts clicks on the command button itself, which shows an unwanted press even if the
        // lists came out the same.
        QSignalSpy pressed(CreateButton(), &TButton::OnClick);
        QTest::keyClick(CycleMemo(), Qt::Key_Return);
        QCOMPARE(pressed.count(), 0);
        QVERIFY(alerts.Messages.isEmpty());
        QCOMPARE(ListsShown(), before);
        QCOMPARE(FocusName(), QStringLiteral("Memo1"));
    }

    // The expected lists for 12 and 21 are written out, so they do not depend on ReportFor.
    void pressFillsBothListsAndSelectsField_data()
    {
        QTest::addColumn<QString>("modulus");
        QTest::addColumn<TPress>("press");
        QTest::addColumn<QStringList>("cycleLines");
        QTest::addColumn<QStringList>("statisticsLines");

        // Each line holds the powers of a modulo 21 up to the one before a returns. For a = 4: 4,
        // 16, then 64 mod 21 = 1, and 1 * 4 is 4 again, so the line is (4, 16, 1).
        const QStringList cycles21{
            "(1)",
            "(2, 4, 8, 16, 11, 1)",
            "(3, 9, 6, 18, 12, 15)",
            "(4, 16, 1)",
            "(5, 4, 20, 16, 17, 1)",
            "(6, 15)",
            "(7)",
            "(8, 1)",
            "(9, 18, 15)",
            "(10, 16, 13, 4, 19, 1)",
            "(11, 16, 8, 4, 2, 1)",
            "(12, 18, 6, 9, 3, 15)",
            "(13, 1)",
            "(14, 7)",
            "(15)",
            "(16, 4, 1)",
            "(17, 16, 20, 4, 5, 1)",
            "(18, 9, 15)",
            "(19, 4, 13, 16, 10, 1)",
            "(20, 1)",
        };
        // Longest cycles come first, with the number of elements in brackets. The counts 8 + 4 + 5
        // + 3 add up to the 20 lines above.
        const QStringList statistics21{"   6 (8)", "   3 (4)", "   2 (5)", "   1 (3)"};
        // An element whose powers never return to it is shown up to the first repeated value. For
        // a = 2: 2, 4, 8, then 16 mod 12 = 4 repeats. For a = 6: 36 mod 12 = 0, and 0 stays 0.
        const QStringList cycles12{
            "(1)",
            "  --- Kein Zyklus: [2, 4, 8, 4....] ---",
            "(3, 9)",
            "(4)",
            "(5, 1)",
            "  --- Kein Zyklus: [6, 0, 0....] ---",
            "(7, 1)",
            "(8, 4)",
            "(9)",
            "  --- Kein Zyklus: [10, 4, 4....] ---",
            "(11, 1)",
        };
        // The loops are counted in a last line of their own: 5 + 3 cycles and 3 loops make the 11
        // elements.
        const QStringList statistics12{"   2 (5)", "   1 (3)", "   3 Schleifen"};
        // Too long to write out. As 251 is prime, each element from 1 to 250 forms a cycle.
        const TLists report251 = ReportFor(251);

        QTest::newRow("12, Enter in the field") << "12" << TPress::ByEnterInField << cycles12 << statistics12;
        QTest::newRow("21, click") << "21" << TPress::ByClick << cycles21 << statistics21;
        QTest::newRow("21, Enter in the field") << "21" << TPress::ByEnterInField << cycles21 << statistics21;
        QTest::newRow("21, Enter on the button") << "21" << TPress::ByEnterOnButton << cycles21 << statistics21;
        QTest::newRow("12, click") << "12" << TPress::ByClick << cycles12 << statistics12;
        QTest::newRow("251, click") << "251" << TPress::ByClick << report251.CycleLines
                                    << report251.StatisticsLines;
        // Modulus 1 leaves no element between 1 and n - 1. The run is accepted all the same and
        // must clear what the run for 4 wrote.
        QTest::newRow("1 empties both lists") << "1" << TPress::ByEnterInField << QStringList()
                                              << QStringList();
    }

    // Each row starts from the lists of another modulus, so leftovers of an earlier run cannot
    // pass for the result.
    void pressFillsBothListsAndSelectsField()
    {
        QFETCH(QString, modulus);
        QFETCH(TPress, press);
        QFETCH(QStringList, cycleLines);
        QFETCH(QStringList, statisticsLines);
        TRecordingAlerts alerts;
        RunCommandFor(QStringLiteral("4")); // something else in both lists first

        TypeModulus(modulus);
        PressCreateCycles(press);

        QCOMPARE(CycleMemo()->Lines(), cycleLines);
        QCOMPARE(StatisticsMemo()->Lines(), statisticsLines);
        QVERIFY(alerts.Messages.isEmpty());
        QCOMPARE(FocusName(), QStringLiteral("IntEdit1"));
        // A finished run selects the whole field. The typing at the end of this test relies on it
        // to replace the old number.
        QCOMPARE(ModulusField()->selectedText(), modulus);

        // Later events change nothing: the lists are complete when the press returns.
        QTest::qWait(20);
        QCOMPARE(CycleMemo()->Lines(), cycleLines);
        QCOMPARE(StatisticsMemo()->Lines(), statisticsLines);

        // The next modulus typed replaces the old one.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        QCOMPARE(ModulusField()->text(), QStringLiteral("12"));
    }

    // The values lie on both sides of the accepted range: 0 is refused while 1 ran above, and 256
    // is refused while 251 ran.
    void refusedModulusLeavesListsAndFieldAlone_data()
    {
        QTest::addColumn<QString>("modulus");
        QTest::addColumn<TPress>("press");
        QTest::addColumn<QString>("notice");

        const QString notPositive = NoticeNotPositive();
        const QString tooLarge = NoticeTooLarge();
        QTest::newRow("0") << "0" << TPress::ByEnterInField << notPositive;
        QTest::newRow("-5") << "-5" << TPress::ByEnterInField << notPositive;
        QTest::newRow("-5, click") << "-5" << TPress::ByClick << notPositive;
        QTest::newRow("256") << "256" << TPress::ByEnterInField << tooLarge;
        QTest::newRow("1000") << "1000" << TPress::ByEnterInField << tooLarge;
        QTest::newRow("1000, Enter on the button") << "1000" << TPress::ByEnterOnButton << tooLarge;
    }

    void refusedModulusLeavesListsAndFieldAlone()
    {
        QFETCH(QString, modulus);
        QFETCH(TPress, press);
        QFETCH(QString, notice);
        TRecordingAlerts alerts;
        // Puts known lines into both lists, so that a refused run which cleared them would be
        // noticed.
        RunCommandFor(QStringLiteral("4"));
        const QStringList cyclesBefore = CycleMemo()->Lines();
        const QStringList statisticsBefore = StatisticsMemo()->Lines();

        TypeModulus(modulus);
        // Read after typing and before the press. An accepted run would select the field and so
        // move the caret; a refused one must not.
        const int caretBefore = ModulusField()->cursorPosition();
        PressCreateCycles(press);

        // The count comes first: if it is wrong, QCOMPARE returns from the test before Messages[0]
        // is read.
        QCOMPARE(alerts.Messages.size(), 1);
        QCOMPARE(alerts.Messages[0].Kind, TMessageKind::mkNotice);
        QCOMPARE(alerts.Messages[0].Caption, Application()->Title());
        QCOMPARE(alerts.Messages[0].Text, notice);
        QCOMPARE(CycleMemo()->Lines(), cyclesBefore);
        QCOMPARE(StatisticsMemo()->Lines(), statisticsBefore);
        QCOMPARE(ModulusField()->text(), modulus);
        QVERIFY(!ModulusField()->hasSelectedText());
        QCOMPARE(ModulusField()->cursorPosition(), caretBefore);
        // The focus stays where the press left it.
        QCOMPARE(FocusName(), press == TPress::ByEnterInField ? QStringLiteral("IntEdit1")
                                                              : QStringLiteral("BtnCreateCycls"));
    }

    // No TRecordingAlerts stands in for the box here, so the press opens the real one and the
    // details are read from its widgets.
    void refusedModulusInTheRealBox()
    {
        RunCommandFor(QStringLiteral("4"));
        const QStringList cyclesBefore = CycleMemo()->Lines();
        TypeModulus(QStringLiteral("0"));

        TBoxView view;
        bool modal = false;
        // The box is gone when the press returns, so all that is checked later is copied out now.
        // The action closes nothing itself, unlike those given to WhenWindowShows.
        WhenModalBoxShows([&](QWidget *box) {
            view = ViewOfBox(box);
            modal = box->isModal();
        });
        PressCreateCycles(TPress::ByEnterInField); // returns once Enter has closed the box

        QCOMPARE(view.Caption, Application()->Title());
        QCOMPARE(view.Text, NoticeNotPositive());
        QVERIFY(!view.HasIcon);
        QVERIFY(modal);
        QCOMPARE(view.ButtonTexts, QStringList{QStringLiteral("OK")});
        QCOMPARE(CycleMemo()->Lines(), cyclesBefore);
        QVERIFY(!QApplication::activeModalWidget());

        // Without a window manager nothing hands the activation back.
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    void invalidTextIsReportedThenLastValidValueRuns_data()
    {
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("cycleLines");
        QTest::addColumn<QStringList>("statisticsLines");

        // The first Backspace leaves 2, which is still valid; the second leaves nothing. The run
        // therefore uses 2, whose single element gives (1), and not 21.
        QTest::newRow("21 cleared by Backspace")
            << false << InvalidIntegerTextMessage(QString())
            << QStringList{"(1)"} << QStringList{"   1 (1)"};
        const TLists report21 = ReportFor(21);
        // The text becomes 21a in one step, so 21 remains the last valid value and its full report
        // is expected.
        QTest::newRow("a pasted behind 21")
            << true << InvalidIntegerTextMessage(QStringLiteral("21a"))
            << report21.CycleLines << report21.StatisticsLines;
    }

    // Two things happen on one press: the invalid text is reported, then the command runs with the
    // last number that was valid. The field keeps the invalid text throughout.
    void invalidTextIsReportedThenLastValidValueRuns()
    {
        QFETCH(bool, paste);
        QFETCH(QString, message);
        QFETCH(QStringList, cycleLines);
        QFETCH(QStringList, statisticsLines);
        TRecordingAlerts alerts;
        RunCommandFor(QStringLiteral("4"));
        const QStringList cyclesBefore = CycleMemo()->Lines();
        QStringList cyclesWhileBoxShows;
        // Runs while the message is being reported and copies the list at that moment. If the run
        // came first, this copy would already hold the new lines.
        alerts.OnMessage = [&](const TMessage &) { cyclesWhileBoxShows = CycleMemo()->Lines(); };

        TypeModulus(QStringLiteral("21"));
        TIntEdit *field = ModulusField();
        // Places the caret behind the digits, so that the paste appends and the two Backspaces
        // remove 1 and then 2.
        QTest::keyClick(field, Qt::Key_End);
        if (paste) {
            QApplication::clipboard()->setText(QStringLiteral("a"));
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClick(field, Qt::Key_Backspace);
        }
        const QString invalidText = field->text();
        PressCreateCycles(TPress::ByEnterInField);

        QCOMPARE(alerts.Messages.size(), 1);
        QCOMPARE(alerts.Messages[0].Kind, TMessageKind::mkError);
        QCOMPARE(alerts.Messages[0].Caption, ErrorCaption);
        QCOMPARE(alerts.Messages[0].Text, message);
        QCOMPARE(cyclesWhileBoxShows, cyclesBefore); // the box comes first
        QCOMPARE(CycleMemo()->Lines(), cycleLines);
        QCOMPARE(StatisticsMemo()->Lines(), statisticsLines);
        QCOMPARE(field->text(), invalidText);
        QCOMPARE(FocusName(), QStringLiteral("IntEdit1"));
        // The run ends like any other by selecting the field, even though the text in it is not
        // the number that was used.
        QCOMPARE(field->selectedText(), invalidText);
    }

    // One full round in each direction, ending where it began. Memo2 takes typed text, yet Tab
    // must pass through it like any other control.
    void tabOrderRunsRoundBothWays()
    {
        // Fixes the starting point, because both expected lists begin with the neighbour of Memo1.
        QTest::mouseClick(CycleMemo()->viewport(), Qt::LeftButton);
        QCOMPARE(FocusName(), QStringLiteral("Memo1"));

        const QStringList forward{"Memo2", "IntEdit1", "BtnCreateCycls", "BtnClose", "BtnHelp", "Memo1"};
        QStringList visited;
        for (int i = 0; i < forward.size(); ++i) {
            // The key goes to whichever control has the focus now, so each step starts from where
            // the last one really ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(FocusName());
        }
        QCOMPARE(visited, forward);

        const QStringList backward{"BtnHelp", "BtnClose", "BtnCreateCycls", "IntEdit1", "Memo2", "Memo1"};
        visited.clear();
        for (int i = 0; i < backward.size(); ++i) {
            // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still set.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            visited.append(FocusName());
        }
        QCOMPARE(visited, backward);
    }

    void enterWithModifierInFieldRunsNothing_data()
    {
        QTest::addColumn<Qt::KeyboardModifier>("modifier");
        QTest::newRow("Shift") << Qt::ShiftModifier;
        QTest::newRow("Ctrl") << Qt::ControlModifier;
        QTest::newRow("Alt") << Qt::AltModifier;
    }

    // Two signs are watched: the click signal of the command button and the notice that a run for
    // 0 would bring.
    void enterWithModifierInFieldRunsNothing()
    {
        QFETCH(Qt::KeyboardModifier, modifier);
        TRecordingAlerts alerts;
        TypeModulus(QStringLiteral("0")); // a run would show a notice
        QSignalSpy pressed(CreateButton(), &TButton::OnClick);

        QTest::keyClick(ModulusField(), Qt::Key_Return, modifier);

        QCOMPARE(pressed.count(), 0);
        QVERIFY(alerts.Messages.isEmpty());
        QCOMPARE(ModulusField()->text(), QStringLiteral("0"));
    }

    void enterWithModifierOnAButtonPressesNothing_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Qt::KeyboardModifier>("modifier");
        // Walks the real buttons, so it needs the program InitSuite started, and a button added to
        // MainButtons() gets its three rows without a change here.
        for (const TButton *button : MainButtons()) {
            const QString name = button->objectName();
            QTest::addRow("%s, Shift", qPrintable(name)) << name << Qt::ShiftModifier;
            QTest::addRow("%s, Ctrl", qPrintable(name)) << name << Qt::ControlModifier;
            QTest::addRow("%s, Alt", qPrintable(name)) << name << Qt::AltModifier;
        }
    }

    void enterWithModifierOnAButtonPressesNothing()
    {
        QFETCH(QString, focus);
        QFETCH(Qt::KeyboardModifier, modifier);
        TRecordingAlerts alerts;
        TypeModulus(QStringLiteral("0")); // a run would show a notice
        auto *button = Part<TButton>(Form1, qPrintable(focus));
        // TypeModulus has just worked in the field, so the focus is moved to the button under test
        // by hand.
        button->setFocus(Qt::TabFocusReason);
        // A QSignalSpy cannot be copied, which the list requires of its elements; shared pointers
        // can.
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (TButton *button : MainButtons())
            spies.append(std::make_shared<QSignalSpy>(button, &TButton::OnClick));
        // Should the help window open all the same, it is closed again at once.
        bool helpShown = false;
        QTimer closeHelp;
        closeHelp.setSingleShot(true);
        // If the help window opened, keyClick below would wait in its modal loop. The timer fires
        // inside that loop, notes the window and ends it. Being declared after helpShown, the
        // timer is destroyed first and cannot write to a dead variable.
        connect(&closeHelp, &QTimer::timeout, Form2, [&helpShown] {
            helpShown = IsShowingModal(*Form2);
            if (helpShown)
                Form2->Close();
        });
        closeHelp.start(0);

        QTest::keyClick(button, Qt::Key_Return, modifier);
        // The Enter key of the number pad is a different key code and carries the keypad modifier,
        // so it is tried separately.
        QTest::keyClick(button, Qt::Key_Enter, modifier | Qt::KeypadModifier);

        for (const auto &spy : spies)
            QCOMPARE(spy->count(), 0);
        QVERIFY(!helpShown);
        QVERIFY(alerts.Messages.isEmpty());
        QCOMPARE(FocusName(), focus);
    }

    // Crosses the two kinds of modal window with the two windows a restore can start from.
    void minimisingTakesTheModalWindowAlong_data()
    {
        QTest::addColumn<bool>("helpWindow");
        QTest::addColumn<bool>("restoreMainWindow");
        QTest::newRow("help window, main window restored") << true << true;
        QTest::newRow("help window, restored itself") << true << false;
        QTest::newRow("notice box, main window restored") << false << true;
        QTest::newRow("notice box, restored itself") << false << false;
    }

    // Minimising the main window minimises the whole program, and restoring
    // brings the modal window back on top, still modal.
    void minimisingTakesTheModalWindowAlong()
    {
        QFETCH(bool, helpWindow);
        QFETCH(bool, restoreMainWindow);
        TypeModulus(QStringLiteral("0")); // a press shows the notice box
        QSignalSpy pressed(CreateButton(), &TButton::OnClick);

        bool minimisedTogether = false;
        bool restoredTogether = false;
        bool modalAndActive = false;
        bool clickRefused = false;
        // Serves the help window and the notice box alike. It only fills the flags, since an
        // assertion failing in here would leave the lambda with the modal window still open.
        auto minimiseAndRestore = [&](QWidget *modal) {
            Form1->showMinimized();
            minimisedTogether = Form1->isMinimized() && modal->isMinimized();
            (restoreMainWindow ? static_cast<QWidget *>(Form1) : modal)->showNormal();
            // Restoring one of the two must bring back the other, whichever showNormal() was
            // called on.
            restoredTogether = !Form1->isMinimized() && !modal->isMinimized() && modal->isVisible();
            modalAndActive = QApplication::activeModalWidget() == modal
                          && QTest::qWaitFor([modal] { return modal->isActiveWindow(); });
            // A click on the main window through the window system is still refused.
            const qsizetype pressesBefore = pressed.count();
            // Sent to the QWindow, the click passes the place where Qt holds back input for
            // blocked windows; sent to the button widget it would go round it. The position must
            // be in the form's coordinates: the button at (200, 8) has its centre at (76, 16),
            // which gives (276, 24).
            QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              CreateButton()->mapTo(Form1, CreateButton()->rect().center()));
            clickRefused = pressed.count() == pressesBefore;
        };
        if (helpWindow) {
            WhenWindowShows(Form2, [&] {
                minimiseAndRestore(Form2);
                QTest::mouseClick(Part<TButton>(Form2, "BtnClose"), Qt::LeftButton);
            });
            QTest::mouseClick(HelpButton(), Qt::LeftButton);
        } else {
            // The action does not have to close the notice box, whereas the help window above
            // needs its click on BtnClose.
            WhenModalBoxShows(minimiseAndRestore);
            PressCreateCycles(TPress::ByEnterInField);
        }

        QVERIFY(minimisedTogether);
        QVERIFY(restoredTogether);
        QVERIFY(modalAndActive);
        QVERIFY(clickRefused);
        QVERIFY(!Form1->isMinimized());
        // CleanupTest waits for the main window to become active, so the activation is asked for
        // here.
        Form1->activateWindow();
    }

    // The command button is the form's default button, but a focused button must take Enter for
    // itself.
    void enterOnHelpButtonOpensHelpInsteadOfCommand()
    {
        TRecordingAlerts alerts;
        // With 0 in the field, a run started by mistake would show up as a notice.
        TypeModulus(QStringLiteral("0"));
        // From the field, three Tabs pass BtnCreateCycls and BtnClose and arrive at BtnHelp.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("BtnHelp"));
        QSignalSpy pressed(CreateButton(), &TButton::OnClick);

        bool helpShown = false;
        WhenWindowShows(Form2, [&] {
            helpShown = Form2->isVisible() && QApplication::activeModalWidget() == Form2;
            QTest::mouseClick(Part<TButton>(Form2, "BtnClose"), Qt::LeftButton);
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        QVERIFY(helpShown);
        QVERIFY(!Form2->isVisible());
        QCOMPARE(pressed.count(), 0);
        QVERIFY(alerts.Messages.isEmpty());
    }

    void escapePressesNothing_data()
    {
        QTest::addColumn<QString>("focus");
        // One row for each control in the tab order, named after it, so lists and field are
        // covered along with the buttons.
        for (const QString &name : TabOrder(Form1))
            QTest::newRow(qPrintable(name)) << name;
    }

    // Escape must press no button, whichever control has the focus. That includes BtnClose of this
    // window, which has no role as a cancel button.
    void escapePressesNothing()
    {
        QFETCH(QString, focus);
        TRecordingAlerts alerts;
        TypeModulus(QStringLiteral("0"));
        auto *control = Form1->findChild<QWidget *>(focus);
        control->setFocus(Qt::TabFocusReason);
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (TButton *button : MainButtons())
            spies.append(std::make_shared<QSignalSpy>(button, &TButton::OnClick));

        QTest::keyClick(control, Qt::Key_Escape);

        for (const auto &spy : spies)
            QCOMPARE(spy->count(), 0);
        QVERIFY(alerts.Messages.isEmpty());
        QCOMPARE(FocusName(), focus);
    }

    // The two lists differ on purpose in the stored layout: the left one is read-only, the right
    // one accepts notes, which last until the next accepted run rewrites it.
    void cycleListRefusesTypingStatisticsListKeepsIt()
    {
        RunCommandFor(QStringLiteral("4"));
        const TLists report4 = ReportFor(4);

        QTest::mouseClick(CycleMemo()->viewport(), Qt::LeftButton);
        // Typing, Backspace and Delete are tried together, because a list that refused letters
        // might still let text be removed.
        QTest::keyClicks(CycleMemo(), QStringLiteral("99"));
        QTest::keyClick(CycleMemo(), Qt::Key_Backspace);
        QTest::keyClick(CycleMemo(), Qt::Key_Delete);
        QCOMPARE(CycleMemo()->Lines(), report4.CycleLines);

        QTest::mouseClick(StatisticsMemo()->viewport(), Qt::LeftButton);
        // Ctrl+End and Return open a new line behind the statistics, so the note is exactly one
        // extra entry in Lines().
        QTest::keyClick(StatisticsMemo(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(StatisticsMemo(), Qt::Key_Return);
        QTest::keyClicks(StatisticsMemo(), QStringLiteral("Notiz"));
        const QStringList noted = report4.StatisticsLines + QStringList{"Notiz"};
        QCOMPARE(StatisticsMemo()->Lines(), noted);

        {
            TRecordingAlerts alerts; // a refused run keeps the note
            RunCommandFor(QStringLiteral("0"));
            QCOMPARE(alerts.Messages.size(), 1);
        }
        QCOMPARE(StatisticsMemo()->Lines(), noted);

        RunCommandFor(QStringLiteral("4"));
        // The accepted run writes the list anew instead of adding to it, so the note is gone.
        QCOMPARE(StatisticsMemo()->Lines(), report4.StatisticsLines);
    }

    void windowFromStoredLayout()
    {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Modulo-Potenz-Zyklen"));
        QCOMPARE(Form1->width(), 651);
        // frameGeometry() includes the title bar and border, so this is the corner of the whole
        // window on the screen.
        QCOMPARE(Form1->frameGeometry().topLeft(), QPoint(276, 108));
        QCOMPARE(Form1->font().pointSize(), 8);
        QVERIFY(!Form1->font().bold());

        QCOMPARE(Part<TLabel>(Form1, "Label1")->text(), QStringLiteral("Modul : "));
        // The alignment holds horizontal and vertical flags together, so one bit is tested instead
        // of comparing the value.
        QVERIFY(Part<TLabel>(Form1, "Label1")->alignment() & Qt::AlignRight);
        QCOMPARE(Part<TLabel>(Form1, "Label2")->text(), QStringLiteral("Zyklen der Modulo-Potenzen : "));
        QCOMPARE(Part<TLabel>(Form1, "Label3")->text(), QStringLiteral("Zyklenlängen : "));
        QCOMPARE(CreateButton()->text(), QStringLiteral("Zyklen erstellen"));

        // Enter in the field presses this button and no other.
        QCOMPARE(Form1->DefaultButton(), CreateButton());
        for (const char *name : {"BtnHelp", "BtnClose"}) {
            auto *button = Part<TBitBtn>(Form1, name);
            QVERIFY(!button->isDefault());
            // With no text, the glyph is all these two buttons show.
            QVERIFY(button->text().isEmpty());
            QCOMPARE(button->Glyph().size(), QSize(32, 16));
        }

        TMemo *cycles = CycleMemo();
        QVERIFY(cycles->isReadOnly());
        // Without wrapping, a long cycle stays on one line and needs the horizontal bar. The
        // statistics list wraps and has that bar switched off.
        QCOMPARE(cycles->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(cycles->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        QVERIFY(cycles->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        TMemo *statistics = StatisticsMemo();
        QVERIFY(!statistics->isReadOnly());
        QCOMPARE(statistics->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(statistics->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(statistics->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        // QFontInfo describes the font really in use after matching, while font() gives only what
        // was asked for.
        for (const TMemo *memo : {cycles, statistics})
            QVERIFY(!QFontInfo(memo->font()).fixedPitch());

        // The search goes down through all levels, so inner parts such as the viewports of the
        // memos are checked too.
        for (const QWidget *control : Form1->findChildren<QWidget *>())
            QVERIFY2(control->toolTip().isEmpty(), qPrintable(control->objectName()));
    }

    // The row name doubles as the object name under which the test finds the control, so renaming
    // a row changes what is tested.
    void controlGeometryAndFont_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("bold");

        // Positions count from the named parent. Controls on Panel1 are therefore placed within
        // the strip, those on TForm1 within the window.
        QTest::newRow("Panel1") << "TForm1" << QRect(0, 0, 651, 49) << 8 << false;
        QTest::newRow("Label1") << "Panel1" << QRect(8, 12, 65, 25) << 10 << true;
        QTest::newRow("IntEdit1") << "Panel1" << QRect(88, 12, 81, 21) << 8 << false;
        QTest::newRow("BtnCreateCycls") << "Panel1" << QRect(200, 8, 153, 33) << 10 << true;
        QTest::newRow("BtnHelp") << "Panel1" << QRect(568, 8, 33, 33) << 8 << false;
        QTest::newRow("BtnClose") << "Panel1" << QRect(608, 8, 33, 33) << 8 << false;
        QTest::newRow("Label2") << "TForm1" << QRect(8, 56, 161, 25) << 8 << false;
        QTest::newRow("Label3") << "TForm1" << QRect(528, 56, 81, 25) << 8 << false;
        QTest::newRow("Memo1") << "TForm1" << QRect(8, 80, 505, 353) << 8 << false;
        QTest::newRow("Memo2") << "TForm1" << QRect(528, 80, 105, 353) << 8 << false;
    }

    void controlGeometryAndFont()
    {
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(int, pointSize);
        QFETCH(bool, bold);
        const auto *control = Form1->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
        // Stops here when no control has that name, before the pointer is used.
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->font().pointSize(), pointSize);
        QCOMPARE(control->font().bold(), bold);
    }

    void resizingChangesOnlyTheTopStrip_data()
    {
        QTest::addColumn<QSize>("size");
        // At width 400 both glyph buttons, at x = 568 and 608, lie beyond the right edge and still
        // must not move.
        QTest::newRow("narrower and lower") << QSize(400, 300);
        QTest::newRow("wider and higher") << QSize(900, 700);
    }

    void resizingChangesOnlyTheTopStrip()
    {
        QFETCH(QSize, size);
        const QSize designed = Form1->size();
        QHash<QString, QRect> before;
        // Takes the form's own children and those of Panel1. Deeper parts, such as the viewports
        // of the memos, are left out.
        for (const QWidget *control : Form1->findChildren<QWidget *>())
            if (control->parentWidget() == Form1 || control->parentWidget()->objectName() == u"Panel1")
                before.insert(control->objectName(), control->geometry());

        Form1->resize(size);
        QTRY_COMPARE(Form1->size(), size);

        const auto *panel = Part<TPanel>(Form1, "Panel1");
        // Only the width follows the window: 900 gives a strip of 900 x 49, and 400 one of 400 x
        // 49.
        QCOMPARE(panel->geometry(), QRect(0, 0, size.width(), 49));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (it.key() != u"Panel1")
                QCOMPARE(Form1->findChild<QWidget *>(it.key())->geometry(), it.value());
        // Pins the two buttons to fixed numbers, apart from the comparison with the positions
        // saved at the start.
        QCOMPARE(Part<TBitBtn>(Form1, "BtnHelp")->x(), 568);
        QCOMPARE(Part<TBitBtn>(Form1, "BtnClose")->x(), 608);

        Form1->resize(designed);
        // Waits until the old width has reached the panel, because the next row takes the form's
        // size at its start as the designed one.
        QTRY_COMPARE(panel->width(), designed.width());
    }

    void errorEscapingHandlerIsShownAndWindowRunsOn()
    {
        TRecordingAlerts alerts;
        // Adds a second slot to the button's click that throws. The connection is kept because a
        // lambda can be disconnected only through it.
        const QMetaObject::Connection failing = connect(CreateButton(), &TButton::OnClick, this, [] {
            throw std::runtime_error("Speicher reicht nicht aus");
        });
        // 21 is a valid modulus, so the command itself reports nothing and the one message must
        // come from the exception.
        TypeModulus(QStringLiteral("21"));
        QTest::mouseClick(CreateButton(), Qt::LeftButton);
        // Must come before the run for 12, which would otherwise throw again.
        disconnect(failing);

        QCOMPARE(alerts.Messages.size(), 1);
        QCOMPARE(alerts.Messages[0].Kind, TMessageKind::mkHandlerError);
        QCOMPARE(alerts.Messages[0].Caption, Application()->Title());
        // The text shown is that of the exception with a full stop added.
        QCOMPARE(alerts.Messages[0].Text, QStringLiteral("Speicher reicht nicht aus."));

        // The window takes input again: a second run works.
        RunCommandFor(QStringLiteral("12"));
        QCOMPARE(CycleMemo()->Lines(), ReportFor(12).CycleLines);
        QCOMPARE(StatisticsMemo()->Lines(), ReportFor(12).StatisticsLines);
        // Still the one message from before, so the second run reported nothing.
        QCOMPARE(alerts.Messages.size(), 1);
    }
};

RUNDAL_TEST_MAIN(TMainWindowTest)
#include "MainWindowTest.moc"
