// Input that waits while the create-cycles command runs. The command lets
// pending events through once, after emptying the lists; keyboard and mouse
// input waiting there must be handled only after the command has finished, so
// that a second run never interleaves its lines with the first.

#include "WaitingInput.h"
#include "ProgramKit.h"
#include "TestSupport.h"

#include <QTimer>

using namespace kit;
using namespace robustness;

namespace {

enum class TWaiting { SecondClick, EnterInField, TypedDigit, HelpClick };

} // namespace

Q_DECLARE_METATYPE(TWaiting)

class TReentrancyTest : public TWidgetSuite {
    Q_OBJECT

protected:
    void InitSuite() override { QVERIFY(StartProgram()); }

private slots:
    void inputWaitingDuringRun_data();
    void inputWaitingDuringRun();
};

void TReentrancyTest::inputWaitingDuringRun_data()
{
    QTest::addColumn<TWaiting>("waiting");
    QTest::addColumn<int>("finalModulus");
    QTest::addColumn<QString>("finalText");

    // A second press reads the field after the first run has ended; the field
    // says 12 by then.
    QTest::newRow("second click") << TWaiting::SecondClick << 12 << QStringLiteral("12");
    QTest::newRow("Enter in the field") << TWaiting::EnterInField << 12 << QStringLiteral("12");
    // The digit replaces the text that the finished run selected.
    QTest::newRow("typed digit") << TWaiting::TypedDigit << 21 << QStringLiteral("5");
    QTest::newRow("help click") << TWaiting::HelpClick << 21 << QStringLiteral("21");
}

void TReentrancyTest::inputWaitingDuringRun()
{
    QFETCH(TWaiting, waiting);
    QFETCH(int, finalModulus);
    QFETCH(QString, finalText);
    TRecordingAlerts alerts;
    ModulusField()->SetText(QStringLiteral("21"));

    bool ranInside = false;
    TLists listsInside{{QStringLiteral("not seen")}, {}};
    WhenEventsAreHandled([&] {
        ranInside = true;
        listsInside = ListsShown();
        if (waiting == TWaiting::SecondClick || waiting == TWaiting::EnterInField)
            ModulusField()->SetText(QStringLiteral("12"));
    });
    switch (waiting) {
    case TWaiting::SecondClick:
        PostClick(CreateButton());
        break;
    case TWaiting::EnterInField:
        PostKey(Form1, Qt::Key_Return);
        break;
    case TWaiting::TypedDigit:
        PostKey(Form1, Qt::Key_5, QStringLiteral("5"));
        break;
    case TWaiting::HelpClick:
        PostClick(HelpButton());
        break;
    }

    // Closes the help window when it shows, noting what the lists held then.
    int helpShown = 0;
    TLists listsWhenHelpShown;
    QTimer helpCloser;
    QObject::connect(&helpCloser, &QTimer::timeout, [&] {
        if (!IsShowingModal(*Form2))
            return;
        ++helpShown;
        listsWhenHelpShown = ListsShown();
        Form2->Close();
    });
    helpCloser.start(10);

    QTest::keyClick(ModulusField(), Qt::Key_Return);
    // What still waits now runs.
    QTRY_COMPARE_WITH_TIMEOUT(ModulusField()->Text(), finalText, 1000);
    QTest::qWait(50);
    helpCloser.stop();

    QVERIFY(ranInside);
    QCOMPARE(listsInside, TLists{});
    // No line twice, none from another run in between.
    QCOMPARE(CycleMemo()->Lines(), ReportFor(finalModulus).CycleLines);
    QCOMPARE(StatisticsMemo()->Lines(), ReportFor(finalModulus).StatisticsLines);
    QCOMPARE(ModulusField()->Text(), finalText);
    QVERIFY(alerts.Messages.isEmpty());
    QCOMPARE(alerts.Beeps, 0);
    if (waiting == TWaiting::HelpClick) {
        QCOMPARE(helpShown, 1);
        // The help window showed after the run had filled both lists.
        QCOMPARE(listsWhenHelpShown.StatisticsLines, ReportFor(21).StatisticsLines);
        QVERIFY(!Form2->isVisible());
    }
}

RUNDAL_TEST_MAIN(TReentrancyTest)

#include "ReentrancyTest.moc"
