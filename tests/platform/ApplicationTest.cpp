// The application object's title, its texts for errors, its safety net around
// event handlers, and the real message boxes as a person sees them.
#include "BoxView.h"
#include "ProgramTexts.h"
#include "TestSupport.h"

#include "dialogs/MessageBox.h"
#include "kernel/Alerts.h"
#include "kernel/ErrorTexts.h"
#include "kernel/ProgramTitle.h"
#include "MathEdit.h"
#include "widgets/Controls.h"
#include "widgets/Edit.h"
#include "widgets/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <stdexcept>

namespace {

// Shows `box` and presses `key` in it once it shows; true when the key
// closed it.
bool ClosesWithKey(TMessageBox &box, Qt::Key key)
{
    // Differs from QDialog's Accepted (1) and Rejected (0), so a result of -1 can come only from
    // the deadline below.
    constexpr int NotClosed = -1;
    // exec() blocks, so the key must be queued beforehand; the timer fires once the box's own
    // event loop runs.
    QTimer::singleShot(0, &box, [&box, key] { QTest::keyClick(&box, key); });
    // Ends the wait after five seconds if the box ignores the key, so the test fails and does not
    // hang. With the box as context object, the timer is dropped when the box is destroyed.
    QTimer::singleShot(5000, &box, [&box] { box.done(NotClosed); });
    return box.exec() != NotClosed;
}

// Laying out a box of 32,767 characters takes seconds under the sanitizers
// on a busy machine.
constexpr std::chrono::milliseconds LongTextDeadline = 10 * WaitDeadline;

// The types of the events that a widget receives, in order.
class TEventTypes final : public QObject {
public:
    // The filter does not own the widget. Qt takes the filter off when either object is destroyed,
    // so the two can go in any order.
    explicit TEventTypes(QWidget *watched) { watched->installEventFilter(this); }
    // Qt asks the application's event filters before a widget's own, so an event that one of those
    // swallows does not appear in this list. Returning false passes the event on to the widget
    // unchanged.
    bool eventFilter(QObject *, QEvent *event) override
    {
        Types.append(event->type());
        return false;
    }
    QList<QEvent::Type> Types;
};

} // namespace

// The tests that hold a TRecordingAlerts read the reported messages from its list. Those whose
// names start with "real" work on the box itself, mostly from a callback registered before the
// call that opens it, since that call returns only after the box has closed.
class TApplicationTest : public TWidgetSuite {
    Q_OBJECT

private slots:
    void titleFromFileName_data();
    void titleFromFileName();
    void handlerErrorText_data();
    void handlerErrorText();
    void startupFailureText_data();
    void startupFailureText();
    void showStartupFailure_showsTheFailureBox();

    void errorInAClickHandler_isShownAndTheWindowTakesInputAgain();
    void errorInAChangeHandler_isShown();

    void realErrorBox_fromAnInvalidField();
    void realNoticeBox_hasNoIconAndTheProgramTitle();
    void realBox_wrapsALongMessage();
    void realErrorBox_forALongPastedText_isHalfTheScreenWide();
    void realErrorBox_liesOnTheScreenWithOkInView_data();
    void realErrorBox_liesOnTheScreenWithOkInView();
    void realBox_withAVeryLongCaption_liesOnTheScreen();
    void realHandlerErrorBox();
    void realBox_closesWithEnterAndWithEscape_data();
    void realBox_closesWithEnterAndWithEscape();
    void realBox_ctrlCCopiesCaptionTextAndButton();
    void realBox_shownWhileWaitingEventsAreHandled_takesKeys();
    void waitingEventsHandled_hoverAndEnterPassClicksWait();
};

void TApplicationTest::titleFromFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    // The first letter keeps its case and the rest become lower case, which is why "rundal" stays
    // as it is while "ABC" gives "Abc".
    QTest::newRow("lower case, no extension") << "rundal" << "rundal";
    QTest::newRow("cut at the first point") << "CYCLES.V2.EXE" << "Cycles";
    QTest::newRow("one point") << "CYCLES.V2" << "Cycles";
    QTest::newRow("mixed case") << "Rundal.exe" << "Rundal";
    QTest::newRow("upper case, no extension") << "ABC" << "Abc";
    // The cut at the first point leaves nothing, and the title is empty.
    QTest::newRow("point first") << ".hidden" << "";
    QTest::newRow("umlaut first") << "ÄRGER.x" << "Ärger";
    QTest::newRow("umlaut later") << "MÜLL.EXE" << "Müll";
    QTest::newRow("one letter") << "R.EXE" << "R";
}

void TApplicationTest::titleFromFileName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    QCOMPARE(TitleFromFileName(fileName), title);
}

void TApplicationTest::handlerErrorText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    // The rows fit a comparison of the last character's code with that of the point (0x2E).
    // Characters above it get a point added, such as "/" (0x2F), digits, letters and "ß"; "!", ")"
    // and "-" lie below it and get none. An empty message stays empty.
    QTest::newRow("ends in a letter") << "Speicher reicht nicht aus" << "Speicher reicht nicht aus.";
    QTest::newRow("ends in a digit") << "abc1" << "abc1.";
    QTest::newRow("ends in a slash") << "Pfad /" << "Pfad /.";
    QTest::newRow("ends in sharp s") << "Maß" << "Maß.";
    QTest::newRow("ends in !") << "Halt!" << "Halt!";
    QTest::newRow("ends in .") << "Ende." << "Ende.";
    QTest::newRow("ends in )") << "(x)" << "(x)";
    QTest::newRow("ends in -") << "Zyklen-" << "Zyklen-";
    QTest::newRow("empty") << "" << "";
}

void TApplicationTest::handlerErrorText()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(HandlerErrorText(message), text);
}

void TApplicationTest::startupFailureText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("message without point") << "Fenster fehlt" << "Fenster fehlt.";
    QTest::newRow("message with point") << "Fenster fehlt." << "Fenster fehlt.";
    // Unlike a handler's error text, this one gets a point after "!" too; the row above shows that
    // a point already there is not doubled.
    QTest::newRow("message ending in !") << "Halt!" << "Halt!.";
    QTest::newRow("empty message") << "" << "";
}

void TApplicationTest::startupFailureText()
{
    QFETCH(QString, message);
    QFETCH(QString, lastLine);

    // Any object with a known address will do, since the text only prints the pointer.
    const int anything = 0;
    const QString text = StartupFailureText(
        QStringLiteral("std::runtime_error"), QStringLiteral("rundal"), &anything, message);

    // Upper-case hexadecimal without leading zeros; the pattern below allows the zeros in front.
    const QString address = QString::number(reinterpret_cast<quintptr>(&anything), 16).toUpper();
    // The first group takes the address with its padding, the second all that follows the first
    // line break. The dot matches line breaks as well, so a surplus line would land in the second
    // group and fail the comparison.
    const QRegularExpression format(
        QStringLiteral("^Exception std::runtime_error im Modul rundal bei (0*%1)\\.\\n(.*)$").arg(address),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = format.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    // Two digits for each byte: on a 64-bit system the address 7FFC12AB34CD has 12 digits and is
    // padded with four zeros to 16.
    QCOMPARE(match.captured(1).size(), int(sizeof(void *) * 2));
    QCOMPARE(match.captured(2), lastLine);
}

void TApplicationTest::showStartupFailure_showsTheFailureBox()
{
    TRecordingAlerts alerts;
    int exitCode = 0;
    try {
        throw std::runtime_error("Fenster fehlt");
    } catch (...) {
        // std::current_exception() yields the exception only while it is being handled, so the
        // call has to stay inside the catch block.
        exitCode = Application()->ShowStartupFailure(std::current_exception());
    }

    QCOMPARE(exitCode, 1);
    // QCOMPARE leaves the test when it fails, so front() below is not reached with an empty list.
    QCOMPARE(alerts.Messages.size(), 1);
    const TMessage &box = alerts.Messages.front();
    QCOMPARE(box.Kind, TMessageKind::mkStartupFailure);
    QCOMPARE(box.Caption, QStringLiteral("Anwendungsfehler"));
    // The module is the running program's file name with any extension, here that of the test
    // program, so it cannot be a fixed text.
    const QString moduleName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // The address between this beginning and the ending below is not known here;
    // startupFailureText() checks its form.
    QVERIFY2(box.Text.startsWith(QStringLiteral("Exception std::runtime_error im Modul %1 bei ").arg(moduleName)),
             qPrintable(box.Text));
    QVERIFY2(box.Text.endsWith(QStringLiteral(".\nFenster fehlt.")), qPrintable(box.Text));
}

void TApplicationTest::errorInAClickHandler_isShownAndTheWindowTakesInputAgain()
{
    TForm form;
    // The form is the parent of both widgets and deletes them when it goes out of scope.
    auto *edit = new TEdit(&form);
    auto *button = new TButton(&form);
    auto *layout = new QVBoxLayout(&form);
    layout->addWidget(edit);
    layout->addWidget(button);
    button->setText(QStringLiteral("Zyklen erstellen"));
    int clicks = 0;
    QObject::connect(button, &TButton::OnClick, button, [&clicks](QObject *) {
        // Counted before the throw, so the counter shows that the handler ran even though it did
        // not finish.
        ++clicks;
        throw std::runtime_error("Speicher reicht nicht aus");
    });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    TRecordingAlerts alerts;

    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(clicks, 1);
    QCOMPARE(alerts.Messages.size(), 1);
    QCOMPARE(alerts.Messages.front().Kind, TMessageKind::mkHandlerError);
    QCOMPARE(alerts.Messages.front().Caption, Application()->Title());
    QCOMPARE(alerts.Messages.front().Text, QStringLiteral("Speicher reicht nicht aus."));
    // An error in a handler must not end the program, in contrast to a failure at startup, which
    // yields an exit code.
    QVERIFY(!Application()->Terminated());

    // The window goes on taking input, and the next click meets the same net.
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("21"));
    QCOMPARE(edit->Text(), QStringLiteral("21"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    QCOMPARE(alerts.Messages.size(), 2);
}

void TApplicationTest::errorInAChangeHandler_isShown()
{
    TForm form;
    auto *edit = new TEdit(&form);
    (new QVBoxLayout(&form))->addWidget(edit);
    // The exception is thrown in the middle of the key's delivery and must be caught before it can
    // unwind through Qt's event handling.
    QObject::connect(edit, &TEdit::OnChange, edit, [](QObject *) {
        throw std::runtime_error("Zu lang: 3");
    });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    TRecordingAlerts alerts;

    QTest::keyClick(edit, Qt::Key_A);

    QCOMPARE(alerts.Texts(), QStringList{"Zu lang: 3."});
    // The character was already in the field when the handler threw, and the error does not take
    // it back.
    QCOMPARE(edit->Text(), QStringLiteral("a"));
}

void TApplicationTest::realErrorBox_fromAnInvalidField()
{
    TForm form;
    auto *field = new TIntEdit(&form);
    auto *other = new TEdit(&form);
    auto *layout = new QVBoxLayout(&form);
    layout->addWidget(field);
    layout->addWidget(other);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The valid 21 comes first because the field falls back to it: asking for the value of "21a"
    // shows the box and then returns 21.
    field->SetText(QStringLiteral("21"));
    field->SetText(QStringLiteral("21a"));
    // Moves the focus away, so that finding it in the field afterwards shows that the error
    // brought it back.
    other->setFocus();

    TBoxView look;
    // Must be registered before Value(), which does not return while the box is open. The view is
    // copied out because the box is gone by the time of the comparisons.
    WhenModalBoxShows([&look](QWidget *box) { look = ViewOfBox(box); });
    const int value = field->Value();

    QCOMPARE(value, 21);
    QCOMPARE(look.Caption, QStringLiteral("Fehler"));
    QCOMPARE(look.Text, InvalidIntegerTextMessage(QStringLiteral("21a")));
    QVERIFY(look.HasIcon);
    QCOMPARE(look.ButtonTexts, QStringList{"OK"});
    QVERIFY(look.OkIsDefault);
    QVERIFY(look.ApplicationModal);
    QVERIFY(look.FixedSizeWithCloseBoxOnly);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The offscreen platform gives the activation back to no window when the
    // box closes (a window manager gives it back to the form); the field is
    // the form's focus control and has the focus once the form is active.
    QCOMPARE(form.focusWidget(), field);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), field);
}

void TApplicationTest::realNoticeBox_hasNoIconAndTheProgramTitle()
{
    TBoxView look;
    WhenModalBoxShows([&look](QWidget *box) { look = ViewOfBox(box); });
    ShowMessage(kit::NoticeNotPositive());

    QCOMPARE(look.Caption, Application()->Title());
    QCOMPARE(look.Text, kit::NoticeNotPositive());
    // The missing icon sets a notice apart from a handler's error, which has the same caption.
    QVERIFY(!look.HasIcon);
    QCOMPARE(look.ButtonTexts, QStringList{"OK"});
    QVERIFY(look.OkIsDefault);
    QVERIFY(look.FixedSizeWithCloseBoxOnly);
}

void TApplicationTest::realBox_wrapsALongMessage()
{
    // The space after each copy gives the label places to break the line.
    const QString longText = (kit::NoticeTooLarge() + u' ').repeated(8);
    bool wrapped = false;
    int boxWidth = 0;
    WhenModalBoxShows([&wrapped, &boxWidth](QWidget *box) {
        const QLabel *label = ViewOfBox(box).TextLabel;
        // A label higher than two lines of its font has wrapped the text at least twice; the wrap
        // setting alone would not prove that.
        wrapped = label && label->wordWrap() && label->height() > 2 * label->fontMetrics().height();
        boxWidth = box->width();
    });
    ShowMessage(longText);

    QVERIFY(wrapped);
    QVERIFY(boxWidth <= QGuiApplication::primaryScreen()->availableGeometry().width() / 2);
}

// Qt's own sizing would cap the text at 500 pixels; on a wide screen the box
// takes half of it.
void TApplicationTest::realErrorBox_forALongPastedText_isHalfTheScreenWide()
{
    TForm form;
    auto *field = new TIntEdit(&form);
    (new QVBoxLayout(&form))->addWidget(field);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    field->setFocus();
    // Twelve characters 150 times make 1800, in short words that can wrap close to the box's
    // limit.
    QGuiApplication::clipboard()->setText(QStringLiteral("ab cd ef gh ").repeated(150));
    // Selects what the field holds, so that the paste replaces it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);

    QRect frame;
    int width = 0;
    int lines = 0;
    int wordWidth = 0;
    WhenModalBoxShows([&](QWidget *box) {
        const QLabel *label = ViewOfBox(box).TextLabel;
        // Inside the callback a failed check returns only from the callback. The sizes then stay
        // 0, and the width check below fails as well.
        QVERIFY(label);
        frame = box->frameGeometry();
        width = box->width();
        lines = label->height() / label->fontMetrics().lineSpacing();
        // Measured while the label exists, in its own font; "gh " stands for one word with its
        // space.
        wordWidth = label->fontMetrics().horizontalAdvance(QStringLiteral("gh "));
    });
    // Opens the box. The field has held no valid number yet, so the value is 0.
    QCOMPARE(field->Value(), 0);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // On a screen 1920 wide with "gh " 20 wide, the box must be between 920 and 960 wide.
    const int halfScreen = screen.width() / 2;
    // The widest wrapped line falls short of the limit by less than two words.
    QVERIFY2(width <= halfScreen && width >= halfScreen - 2 * wordWidth,
             qPrintable(QStringLiteral("%1 of %2").arg(width).arg(screen.width())));
    QVERIFY(lines >= 3);
    QVERIFY(frame.height() <= screen.height());
    // Centred on the screen at its final size.
    QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
    // One pixel of tolerance, because the centre of a rectangle with an even side is rounded to a
    // whole pixel.
    QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
}

void TApplicationTest::realErrorBox_liesOnTheScreenWithOkInView_data()
{
    QTest::addColumn<QString>("pasted");
    // Tells the two ways of showing a text apart: a plain label, or a text edit that can scroll.
    QTest::addColumn<bool>("inALabel");
    QTest::newRow("short") << QStringLiteral("21a") << true;
    // One word, broken inside the word.
    QTest::newRow("long word") << QString(400, u'9') + u'x' << false;
    // 60,000 characters of words, of which the field keeps 32,767; the text scrolls.
    QTest::newRow("long text") << QStringLiteral("ab ").repeated(20000) << false;
}

void TApplicationTest::realErrorBox_liesOnTheScreenWithOkInView()
{
    QFETCH(QString, pasted);
    QFETCH(bool, inALabel);
    TForm form;
    auto *field = new TIntEdit(&form);
    (new QVBoxLayout(&form))->addWidget(field);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    field->setFocus();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);

    QRect frame, ok;
    int width = 0;
    QString text, copied;
    bool labelShown = false, scrolledByKey = false;
    WhenModalBoxShows([&](QWidget *box) {
        const TBoxView view = ViewOfBox(box);
        QVERIFY(view.Ok);
        frame = box->frameGeometry();
        width = box->width();
        const QAbstractButton *button = view.Ok;
        // In screen coordinates, for the comparison with the screen and the window's frame after
        // the box has closed.
        ok = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        // In the box's coordinates: the button must lie wholly inside the box, not cut off at its
        // edge.
        QVERIFY(button->isVisible() && box->rect().contains(QRect(button->mapTo(box, QPoint(0, 0)), button->size())));
        text = view.Text;
        labelShown = view.TextLabel != nullptr;
        if (const auto *longText = box->findChild<QTextEdit *>()) {
            const QScrollBar *scrollBar = longText->verticalScrollBar();
            const int before = scrollBar->value();
            // The key goes to the box, not to the text edit, since a person need not click into
            // the text to scroll it.
            QTest::keyClick(box, Qt::Key_PageDown);
            // A maximum of 0 means that the whole text is in view and there is nothing to scroll,
            // which counts as success.
            scrolledByKey = scrollBar->maximum() == 0 || scrollBar->value() > before;
        }
        // Replaces the pasted text on the clipboard, so what is read next comes from the box.
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
    }, LongTextDeadline);
    QCOMPARE(field->Value(), 0);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y())
                                                    .arg(frame.width()).arg(frame.height())));
    // Half the screen for the box; the window's frame comes on top.
    QVERIFY2(width <= screen.width() / 2, qPrintable(QString::number(width)));
    QVERIFY(screen.contains(ok) && frame.contains(ok));
    QCOMPARE(labelShown, inALabel);
    // A text in a label has no scroll bar, so the key is judged only for the rows with a text
    // edit.
    QVERIFY(inALabel || scrolledByKey);
    // For a pasted text of up to 32,767 characters left() returns all of it, so the short rows are
    // compared in full.
    QVERIFY(text.contains(pasted.left(32767)));
    // The copied text must stand on lines of its own, with other lines before and after it.
    QVERIFY(copied.contains(u'\n' + text + u'\n'));
}

// A program file of 250 letters gives a caption wider than any screen; the
// title bar shortens it, and the box stays half the screen wide.
void TApplicationTest::realBox_withAVeryLongCaption_liesOnTheScreen()
{
    TMessageBox box({TMessageKind::mkNotice, QString(250, u'R'), kit::NoticeNotPositive()});
    // show() returns at once, unlike exec(), so the checks can follow directly and need no
    // callback.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    const QRect screen = box.screen()->availableGeometry();
    QVERIFY2(box.width() <= screen.width() / 2, qPrintable(QString::number(box.width())));
    // Comparing with an empty list makes a failure print the first fault found.
    QCOMPARE(BoxFaults(&box), QStringList());
    box.close();
}

void TApplicationTest::realHandlerErrorBox()
{
    TBoxView look;
    WhenModalBoxShows([&look](QWidget *box) { look = ViewOfBox(box); });
    // RunHandler catches the exception and shows the box itself, so no widget or event is needed
    // to get there.
    Application()->RunHandler([] { throw std::runtime_error("Speicher reicht nicht aus"); });

    QCOMPARE(look.Caption, Application()->Title());
    QCOMPARE(look.Text, QStringLiteral("Speicher reicht nicht aus."));
    QVERIFY(look.HasIcon);
    QCOMPARE(look.ButtonTexts, QStringList{"OK"});
    QVERIFY(look.FixedSizeWithCloseBoxOnly);
}

void TApplicationTest::realBox_closesWithEnterAndWithEscape_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TApplicationTest::realBox_closesWithEnterAndWithEscape()
{
    QFETCH(int, key);
    TMessageBox box({TMessageKind::mkError, QStringLiteral("Fehler"), QStringLiteral("kaputt")});

    // False means that the key did nothing and the five-second deadline ended the box.
    QVERIFY(ClosesWithKey(box, Qt::Key(key)));
    QVERIFY(!box.isVisible());
}

void TApplicationTest::realBox_ctrlCCopiesCaptionTextAndButton()
{
    // Without this, a copy left over from an earlier test could satisfy the checks.
    QGuiApplication::clipboard()->clear();
    QString copied;
    WhenModalBoxShows([&copied](QWidget *box) {
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        QVERIFY(box->isVisible()); // copying does not close the box
    });
    ShowErrorBox(InvalidIntegerTextMessage(QStringLiteral("x")));

    // The leading line break in each search demands that the part starts a line, with some line
    // before the caption.
    const qsizetype caption = copied.indexOf(QStringLiteral("\nFehler\n"));
    // A missing part gives -1, which cannot be greater than the position before it, so the chain
    // of comparisons below also catches absence.
    const qsizetype text = copied.indexOf(u'\n' + InvalidIntegerTextMessage(QStringLiteral("x")) + u'\n');
    const qsizetype button = copied.indexOf(QStringLiteral("\nOK"));
    QVERIFY2(caption >= 0 && text > caption && button > text, qPrintable(copied));
}

// Keys held back while a command lets waiting events through must still reach
// a box that opens at that point, or nobody could ever close it.
void TApplicationTest::realBox_shownWhileWaitingEventsAreHandled_takesKeys()
{
    bool boxClosed = false;
    // Runs from within ProcessMessages() below. RunHandler returns only once its box is closed, so
    // the flag turns true only if the box could be closed.
    WhenEventsAreHandled([&boxClosed] {
        Application()->RunHandler([] { throw std::runtime_error("Halt"); });
        boxClosed = true;
    });
    // The callback has nothing to look at; what matters is that the box which WhenModalBoxShows
    // waits for can be closed at this point.
    WhenModalBoxShows([](QWidget *) {});

    Application()->ProcessMessages();

    QVERIFY(boxClosed);
    QVERIFY(!QApplication::activeModalWidget());
}

// While a handler lets the waiting events through, the pointer entering a
// button is answered at once (its look follows the pointer), but the click
// waits until the handler's waiting point is over.
void TApplicationTest::waitingEventsHandled_hoverAndEnterPassClicksWait()
{
    TForm form;
    auto *button = new TButton(&form);
    // Makes Qt send the button hover events, which the test looks for besides the enter event.
    button->setAttribute(Qt::WA_Hover);
    (new QVBoxLayout(&form))->addWidget(button);
    int clicks = 0;
    QObject::connect(button, &TButton::OnClick, button, [&clicks](QObject *) { ++clicks; });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Puts the pointer near the form's corner, away from the button, so the later move counts as
    // entering it. The filter is attached after this, so earlier events do not mix in.
    QTest::mouseMove(&form, QPoint(1, 1));
    const TEventTypes seen(button);

    QList<QEvent::Type> seenWhileHeld;
    // -1 is no possible count, so the check for 0 fails if the queued function did not run.
    int clicksWhileHeld = -1;
    // Queued, so it does not run here but inside ProcessMessages(), while clicks are held back.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            QTest::mouseMove(button);
            QTest::mouseClick(button, Qt::LeftButton);
            // A copy taken at this moment; the list goes on growing when the held click is
            // delivered later.
            seenWhileHeld = seen.Types;
            clicksWhileHeld = clicks;
        },
        Qt::QueuedConnection);
    Application()->ProcessMessages();

    QVERIFY(seenWhileHeld.contains(QEvent::Enter));
    QVERIFY(seenWhileHeld.contains(QEvent::HoverEnter));
    QVERIFY(!seenWhileHeld.contains(QEvent::MouseButtonPress));
    QCOMPARE(clicksWhileHeld, 0);
    // Lets the event loop run until the held click arrives; it is delayed, not lost.
    QTRY_COMPARE(clicks, 1);
}

RUNDAL_TEST_MAIN(TApplicationTest)
#include "ApplicationTest.moc"
