// Text that no one can type: pasted into the modulus field of the real main
// window, then the command pressed. The field must refuse it in one error box,
// keep it, and the lists must keep what the last valid run put there.

#include "BoxView.h"
#include "ProgramKit.h"
#include "ProgramTexts.h"
#include "TestSupport.h"

#include <QTimer>

using namespace kit;

namespace {

// Exactly the maximum length of the field, from characters of several scripts.
QString LongMixedText()
{
    const QString pattern = QStringLiteral("21 \u0662\u0661 \u05E9\u05DC\u05D5\u05DD \u20AC\u6F22 "
                                           "\u0417\u00FC\t");
    QString text;
    while (text.size() < 32767)
        text += pattern;
    text.truncate(32767);
    return text;
}

} // namespace

Q_DECLARE_METATYPE(kit::TPress)

class TPastedTextTest : public TWidgetSuite {
    Q_OBJECT

protected:
    void InitSuite() override;
    void InitTest() override;

private slots:
    void pastedTextIsRefusedOnce_data();
    void pastedTextIsRefusedOnce();
    void realErrorBoxClosesWithEnter();

private:
    // A valid run for 21, so that the lists have content to keep.
    void RunFor21();
};

void TPastedTextTest::InitSuite()
{
    QVERIFY(StartProgram());
}

void TPastedTextTest::InitTest()
{
    RunFor21();
}

void TPastedTextTest::RunFor21()
{
    TRecordingAlerts alerts;
    ModulusField()->SetText(QStringLiteral("21"));
    QTest::keyClick(ModulusField(), Qt::Key_Return);
    QVERIFY(alerts.Messages.isEmpty());
    QCOMPARE(ListsShown(), ReportFor(21));
}

void TPastedTextTest::pastedTextIsRefusedOnce_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TPress>("press");

    const QList<std::pair<const char *, QString>> texts = {
        {"32767 digits", QString(32767, u'7')},
        {"32767 mixed characters", LongMixedText()},
        {"control characters", QStringLiteral("2\u00011\u0007\u001B\u007F\t\u0008")},
        {"null character", QStringLiteral("21") + QChar(u'\0') + QStringLiteral("5")},
        {"outside Latin-1", QStringLiteral("21 \u20AC \u03A9 \u6F22\u5B57")},
        {"outside the BMP", QStringLiteral("\U0001D7DA\U0001D7D9 \U0001F600")},
        {"Arabic", QStringLiteral("\u0627\u0644\u0639\u062F\u062F 21")},
        {"Hebrew", QStringLiteral("\u05DE\u05E1\u05E4\u05E8 21")},
        {"right-to-left override", QStringLiteral("\u202E12")},
        {"Arabic-Indic digits", QStringLiteral("\u0662\u0661")},
        {"Devanagari digits", QStringLiteral("\u0968\u0967")},
        {"fullwidth digits", QStringLiteral("\uFF12\uFF11")},
    };
    // Click and Enter alternate: a press by mouse must not stop Enter from
    // pressing the command afterwards.
    for (const auto &[name, text] : texts) {
        QTest::addRow("%s, click", name) << text << TPress::ByClick;
        QTest::addRow("%s, Enter", name) << text << TPress::ByEnterInField;
    }
}

void TPastedTextTest::pastedTextIsRefusedOnce()
{
    QFETCH(QString, text);
    QFETCH(TPress, press);
    const TLists before = ListsShown();

    TRecordingAlerts alerts;
    PasteIntoField(ModulusField(), text);
    QCOMPARE(ModulusField()->Text(), text);
    PressCreateCycles(press);

    QCOMPARE(alerts.Messages.size(), 1);
    QCOMPARE(alerts.Messages[0].Kind, TMessageKind::mkError);
    QCOMPARE(alerts.Messages[0].Caption, ErrorCaption);
    QCOMPARE(alerts.Messages[0].Text, InvalidIntegerTextMessage(text));
    QCOMPARE(alerts.Beeps, 0);
    // The run went on with the last valid value, 21, which gives the same lists.
    QCOMPARE(ListsShown(), before);
    QCOMPARE(ModulusField()->Text(), text);
    QCOMPARE(ModulusField()->selectedText(), text);
    QCOMPARE(Form1->focusWidget(), ModulusField());
}

void TPastedTextTest::realErrorBoxClosesWithEnter()
{
    const QString text = QStringLiteral("\u0662\u0661 \u0645\u0631\u062D\u0628\u0627");
    const TLists before = ListsShown();
    PasteIntoField(ModulusField(), text);

    QString caption;
    QString shownText;
    bool icon = false;
    WhenModalBoxShows([&](QWidget *box) {
        caption = box->windowTitle();
        const TBoxView view = ViewOfBox(box);
        shownText = view.Text;
        icon = view.HasIcon;
    });
    // A second box would wait for a person: count it and close it instead.
    int furtherBoxes = 0;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!caption.isEmpty() && box && box->isVisible()) {
            ++furtherBoxes;
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    guard.start(50);

    QTest::keyClick(ModulusField(), Qt::Key_Return);
    guard.stop();

    QCOMPARE(caption, ErrorCaption);
    QCOMPARE(shownText, InvalidIntegerTextMessage(text));
    QVERIFY(icon);
    QCOMPARE(furtherBoxes, 0);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(ListsShown(), before);
    QCOMPARE(ModulusField()->Text(), text);
    QCOMPARE(Form1->focusWidget(), ModulusField());
}

RUNDAL_TEST_MAIN(TPastedTextTest)

#include "PastedTextTest.moc"
