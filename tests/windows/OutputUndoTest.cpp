// Undo and redo in the three text areas, through real keys and the real
// context menu: what the program wrote there (a run's lines, the help text) is
// its output and stays; the user's own typing after it is undone as usual.
#include "ProgramKit.h"
#include "TestSupport.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QTestEventList>

using namespace kit;

namespace {

enum class TTextArea { CycleList, StatisticsList, HelpText };

// HelpText leaves the switch for the return at the end, so the function has a result on every
// path. That memo belongs to Form2, the two lists to the main window.
TMemo *Memo(TTextArea area)
{
    switch (area) {
    case TTextArea::CycleList:
        return CycleMemo();
    case TTextArea::StatisticsList:
        return StatisticsMemo();
    case TTextArea::HelpText:
        break;
    }
    return Part<TMemo>(Form2, "Memo1");
}

// Runs `act` with the area clicked into: the two lists after a run for 21,
// the help text while the help window shows.
void WithOutputIn(TTextArea area, const std::function<void(TMemo *memo)> &act)
{
    // For the lists, `act` runs directly after the run. For the help text it runs as a callback
    // while the click on the help button is still in progress, and the window is closed
    // afterwards. A QVERIFY or QCOMPARE that fails in `act` returns from `act` alone, so the help
    // window is closed even then.
    TMemo *memo = Memo(area);
    if (area == TTextArea::HelpText) {
        WhenWindowShows(Form2, [memo, act] {
            QTest::mouseClick(memo->viewport(), Qt::LeftButton);
            act(memo);
            Form2->close();
        });
        QTest::mouseClick(HelpButton(), Qt::LeftButton);
        return;
    }
    RunCommandFor(QStringLiteral("21"));
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    act(memo);
}

// Opens the memo's context menu with a real right-click through its window.
// The menu pops up without a loop of its own, and goes once it closes.
QPointer<QMenu> OpenContextMenu(TMemo *memo)
{
    // The click goes to the QWindow, the way platform input arrives, and from there Qt makes the
    // context menu event; a mouse event handed straight to the widget would not bring one. Hence
    // the position in window coordinates.
    QWidget *window = memo->window();
    const QPoint inside = memo->viewport()->mapTo(window, memo->viewport()->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, inside);
    // Null if no popup is open or it is no QMenu, so callers check before use. The QPointer also
    // turns null once the menu is deleted, which contextMenuUndo waits for.
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Looks the action up by the object name Qt gives it, which does not depend on the language. Null
// if the menu has no such action, as in Qt's standard menu for a read-only text.
QAction *UndoAction(const QMenu *menu)
{
    return menu->findChild<QAction *>(QStringLiteral("edit-undo"));
}

// Works on its own copy, so the caller's list stays as it was: "a", "b" gives "a", "bx". The list
// must not be empty, since back() needs an element.
QStringList WithXTypedAtTheEnd(QStringList lines)
{
    lines.back() += u'x';
    return lines;
}

// Only records the clicks; simulate() plays them on a widget later, so a key sequence can be a
// column of test data.
QTestEventList Keys(std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keyList)
{
    QTestEventList keys;
    for (const auto &[key, modifiers] : keyList)
        keys.addKeyClick(key, modifiers);
    return keys;
}

} // namespace

Q_DECLARE_METATYPE(TTextArea)

class TOutputUndoTest : public TWidgetSuite {
    Q_OBJECT

protected:
    void InitSuite() override { QVERIFY(StartProgram()); }

    // After a help row the main window becomes active again only through the event loop, so this
    // waits for it before the next row clicks.
    void CleanupTest() override { QTRY_VERIFY(Form1->isActiveWindow()); }

private slots:
    void undoAndRedoLeaveTheOutput_data()
    {
        QTest::addColumn<TTextArea>("area");
        QTest::addColumn<QTestEventList>("keys");
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const QList<std::pair<const char *, TTextArea>> areas{
            {"cycle list", TTextArea::CycleList},
            {"statistics list", TTextArea::StatisticsList},
            {"help text", TTextArea::HelpText},
        };
        // Three rows for each area, nine in all. Ctrl+Z alone shows that the output is not undone,
        // the pair that redo adds nothing after it, and Ctrl+Y alone that no redo step is left
        // over from before.
        for (const auto &[name, area] : areas) {
            QTest::addRow("%s, Ctrl+Z", name) << area << Keys({{Qt::Key_Z, ctrl}});
            QTest::addRow("%s, Ctrl+Z, Ctrl+Y", name) << area << Keys({{Qt::Key_Z, ctrl}, {Qt::Key_Y, ctrl}});
            QTest::addRow("%s, Ctrl+Y", name) << area << Keys({{Qt::Key_Y, ctrl}});
        }
    }

    void undoAndRedoLeaveTheOutput()
    {
        QFETCH(TTextArea, area);
        QFETCH(QTestEventList, keys);
        TRecordingAlerts alerts;

        WithOutputIn(area, [&keys](TMemo *memo) {
            const QStringList output = memo->Lines();
            // With an empty area the comparison below would hold whatever the keys did.
            QVERIFY(!output.isEmpty());
            keys.simulate(memo);
            QCOMPARE(memo->Lines(), output);
        });

        // WithOutputIn starts no run for the help text, so in those rows the statistics must
        // already hold the report for 21, as the list rows ahead of them leave it.
        QCOMPARE(StatisticsMemo()->Lines(), ReportFor(21).StatisticsLines);
        QVERIFY(alerts.Messages.isEmpty());
    }

    void typingUndoneBeforeARunDoesNotComeBack()
    {
        // Leaves "xyz" as a step that can be redone. The run that follows in WithOutputIn has to
        // drop it, or Ctrl+Y would put the letters back among the report's lines.
        QTest::mouseClick(StatisticsMemo()->viewport(), Qt::LeftButton);
        QTest::keyClicks(StatisticsMemo(), QStringLiteral("xyz"));
        QTest::keyClick(StatisticsMemo(), Qt::Key_Z, Qt::ControlModifier);

        WithOutputIn(TTextArea::StatisticsList, [](TMemo *memo) {
            QTest::keyClick(memo, Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(memo->Lines(), ReportFor(21).StatisticsLines);
        });
    }

    void ownTypingAfterTheOutputIsUndoneAndRedone_data()
    {
        QTest::addColumn<TTextArea>("area");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("cycle list") << TTextArea::CycleList << true;
        QTest::newRow("statistics list") << TTextArea::StatisticsList << false;
        QTest::newRow("help text") << TTextArea::HelpText << false;
    }

    void ownTypingAfterTheOutputIsUndoneAndRedone()
    {
        QFETCH(TTextArea, area);
        QFETCH(bool, readOnly);

        WithOutputIn(area, [readOnly](TMemo *memo) {
            const QStringList output = memo->Lines();
            // In the read-only cycle list the key changes nothing, so `typed` equals `output` and
            // every comparison below expects the unchanged lines.
            const QStringList typed = readOnly ? output : WithXTypedAtTheEnd(output);
            // The click in WithOutputIn put the cursor somewhere inside the text;
            // WithXTypedAtTheEnd expects the letter after the last line.
            QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(memo, Qt::Key_X);
            QCOMPARE(memo->Lines(), typed);

            QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(memo->Lines(), output);
            // The first undo took back the "x". This one finds no typing left and must not go on
            // to the output itself.
            QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(memo->Lines(), output);
            QTest::keyClick(memo, Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(memo->Lines(), typed);
            QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier); // the help text as it was
            QCOMPARE(memo->Lines(), output);
        });
    }

    void contextMenuUndo_data()
    {
        QTest::addColumn<TTextArea>("area");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("cycle list") << TTextArea::CycleList << true;
        QTest::newRow("statistics list") << TTextArea::StatisticsList << false;
        QTest::newRow("help text") << TTextArea::HelpText << false;
    }

    void contextMenuUndo()
    {
        QFETCH(TTextArea, area);
        QFETCH(bool, readOnly);

        WithOutputIn(area, [readOnly](TMemo *memo) {
            const QStringList output = memo->Lines();
            // Right after the output there is nothing to undo.
            QPointer<QMenu> menu = OpenContextMenu(memo);
            QVERIFY(menu);
            const QAction *undo = UndoAction(menu);
            // A read-only area may offer no undo action at all; an editable one has it, but
            // disabled.
            QVERIFY(!undo || !undo->isEnabled());
            menu->close();
            QCOMPARE(memo->Lines(), output);
            if (readOnly)
                return;

            // The user's own typing is offered, and choosing "Rückgängig" by
            // keyboard undoes it.
            QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(memo, Qt::Key_X);
            QCOMPARE(memo->Lines(), WithXTypedAtTheEnd(output));
            menu = OpenContextMenu(memo);
            QVERIFY(menu);
            // A check that fails below returns at once and would leave the popup open for the
            // tests after it. Once the menu has been deleted, the captured pointer is null and the
            // guard does nothing.
            const auto closeMenu = qScopeGuard([menu] {
                if (menu)
                    menu->close();
            });
            // Down selects the first entry that can be chosen, which is undo now that there is
            // typing to take back.
            QTest::keyClick(menu, Qt::Key_Down);
            QVERIFY(menu->activeAction());
            QCOMPARE(menu->activeAction(), UndoAction(menu));
            QString chosen = menu->activeAction()->text();
            // The text can hold an "&" for the mnemonic and a shortcut after the label, so the
            // first is removed and only the beginning compared. remove() changes the string in
            // place, hence the copy.
            QVERIFY2(chosen.remove(u'&').startsWith(QStringLiteral("Rückgängig")), qPrintable(chosen));
            QTest::keyClick(menu, Qt::Key_Return);
            // The menu is deleted through the event loop, some time after the key, so its end is
            // polled for.
            QTRY_VERIFY(!menu);
            QCOMPARE(memo->Lines(), output);
        });
    }
};

RUNDAL_TEST_MAIN(TOutputUndoTest)
#include "OutputUndoTest.moc"
