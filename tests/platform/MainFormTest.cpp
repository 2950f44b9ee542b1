// Closing the main window ends the program's event loop. Each way of closing
// ends the loop for good, so ctest runs each in a process of its own.
#include "TestSupport.h"

#include "widgets/Controls.h"
#include "widgets/Form.h"

#include <QVBoxLayout>

namespace {

class TClosingForm : public TForm {
public:
    TClosingForm()
        : CloseButton(new TButton(this))
    {
        (new QVBoxLayout(this))->addWidget(CloseButton);
        QObject::connect(CloseButton, &TButton::OnClick, this, [this] {
            Close();
            // The handler runs to its end; the loop ends afterwards.
            TerminatedInHandler = Application()->Terminated();
            HandlerFinished = true;
        });
    }

    TButton *CloseButton;
    bool TerminatedInHandler = false;
    bool HandlerFinished = false;
};

// The windows, owned by the application object, as the program holds them.
TClosingForm *MainWindow = nullptr;
TClosingForm *OtherWindow = nullptr;

} // namespace

class TMainFormTest : public TWidgetSuite {
    Q_OBJECT

protected:
    void InitSuite() override;

private slots:
    void otherWindowClose_onlyHidesIt();
    void closeButton_endsTheEventLoop();
    void closeBox_endsTheEventLoop();
};

void TMainFormTest::InitSuite()
{
    Application()->CreateForm(MainWindow);
    Application()->CreateForm(OtherWindow);
    QCOMPARE(Application()->MainForm(), MainWindow);
    QVERIFY(!Application()->Terminated());
}

void TMainFormTest::otherWindowClose_onlyHidesIt()
{
    OtherWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(OtherWindow));
    QTest::mouseClick(OtherWindow->CloseButton, Qt::LeftButton);
    OtherWindow->show();
    OtherWindow->QWidget::close();

    QVERIFY(OtherWindow->HandlerFinished);
    QVERIFY(!OtherWindow->isVisible());
    QVERIFY(!Application()->Terminated());
}

void TMainFormTest::closeButton_endsTheEventLoop()
{
    bool shownByRun = false;
    QVERIFY(RunEventLoopUntilItEnds([&shownByRun] {
        shownByRun = MainWindow->isVisible();
        QTest::mouseClick(MainWindow->CloseButton, Qt::LeftButton);
    }));

    QVERIFY(shownByRun);
    QVERIFY(MainWindow->HandlerFinished);
    QVERIFY(MainWindow->TerminatedInHandler);
    QVERIFY(Application()->Terminated());
}

void TMainFormTest::closeBox_endsTheEventLoop()
{
    QVERIFY(RunEventLoopUntilItEnds([] { MainWindow->QWidget::close(); }));

    QVERIFY(!MainWindow->HandlerFinished);
    QVERIFY(Application()->Terminated());
}

RUNDAL_TEST_MAIN(TMainFormTest)
#include "MainFormTest.moc"
