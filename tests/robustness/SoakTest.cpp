// A short soak of the real main window: 200 runs of the command with texts of
// every kind, each checked against the model of the field and a fresh
// computation of the lists. bench/ runs the same soak longer, with figures.

#include "MainWindowSoak.h"
#include "ProgramKit.h"
#include "TestSupport.h"

using namespace kit;

class TSoakTest : public TWidgetSuite {
    Q_OBJECT

protected:
    void InitSuite() override { QVERIFY(StartProgram()); }

private slots:
    void everyRunEndsAsModelled();
};

void TSoakTest::everyRunEndsAsModelled()
{
    TMainWindowSoak soak(7);
    for (int run = 0; run < 200; ++run)
        soak.RunOnce();

    const TSoakFigures &figures = soak.Figures();
    QVERIFY2(figures.Failures == 0, qPrintable(figures.FirstFailures.join(u'\n')));
    // Every kind of run occurred.
    QVERIFY(figures.AcceptedRuns > 0);
    QVERIFY(figures.RefusedModuli > 0);
    QVERIFY(figures.InvalidTexts > 0);
}

RUNDAL_TEST_MAIN(TSoakTest)

#include "SoakTest.moc"
