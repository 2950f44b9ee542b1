#include "WidgetSuite.h"

#include "dialogs/ScreenAlerts.h"
#include "kernel/Application.h"
#include "TestSupport.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {

// Qt Test clears the patterns after each test function and around cleanup(),
// so each slot of the fixture sets it again first. Exempt are the notes of the
// offscreen platform on what it cannot do (raise a window, pass on size hints)
// and of the font database on scripts that the installed fonts cannot shape:
// they describe the test machine, not the program.
void FailOnAnyWarning()
{
    static const QRegularExpression anyButMachineNotes(
        QStringLiteral("^(?!\\s*(?:This plugin does not support |OpenType support missing for ))"),
        QRegularExpression::DotMatchesEverythingOption);
    QTest::failOnWarning(anyButMachineNotes);
}

constexpr const char *ActedProperty = "rundalWaitActed";

} // namespace

bool TWidgetSuite::KeepsTheFixture(const QObject &suite)
{
    const QMetaObject *meta = suite.metaObject();
    const int fixtureMethods = TWidgetSuite::staticMetaObject.methodCount();
    for (const char *slot : {"initTestCase()", "init()", "cleanup()"}) {
        if (meta->indexOfMethod(slot) >= fixtureMethods) {
            std::fprintf(stderr,
                         "%s declares the slot %s, which hides the fixture of TWidgetSuite; "
                         "override InitSuite, InitTest or CleanupTest instead.\n",
                         meta->className(), slot);
            return false;
        }
    }
    return true;
}

QObject *TWidgetSuite::PendingWaits()
{
    // Lives as long as the application; its children are the waits.
    static QObject *const waits = new QObject(qApp);
    return waits;
}

void TWidgetSuite::Acted(QObject *wait)
{
    wait->setProperty(ActedProperty, true);
    wait->deleteLater();
}

void TWidgetSuite::initTestCase()
{
    FailOnAnyWarning();
    InitSuite();
    if (QTest::currentTestFailed())
        return;
    const QString left = EndWhatTheTestLeft();
    if (!left.isEmpty())
        QFAIL(qPrintable(left));
}

void TWidgetSuite::init()
{
    FailOnAnyWarning();
    InitTest();
}

void TWidgetSuite::cleanup()
{
    FailOnAnyWarning();
    CleanupTest();
    const QString left = EndWhatTheTestLeft();
    if (!left.isEmpty())
        QFAIL(qPrintable(left));
}

QString TWidgetSuite::EndWhatTheTestLeft()
{
    QStringList left;

    // A box or modal window still open would take every later key stroke.
    while (QWidget *modal = QApplication::activeModalWidget()) {
        left.append(QStringLiteral("the modal window \"%1\" (%2) was still open")
                        .arg(modal->windowTitle(), QString::fromLatin1(modal->metaObject()->className())));
        modal->close();
        modal->hide();
    }

    // A wait still pending would act in the next test's window.
    const QList<QObject *> waits = PendingWaits()->children();
    const auto idle = std::count_if(waits.begin(), waits.end(),
                                    [](const QObject *wait) { return !wait->property(ActedProperty).toBool(); });
    if (idle > 0) {
        left.append(QStringLiteral("%1 wait(s) for a box, a window or the handling of events never "
                                   "came to act")
                        .arg(idle));
    }
    qDeleteAll(waits);

    if (!dynamic_cast<TScreenAlerts *>(&Application()->Alerts())) {
        left.append(QStringLiteral("the recorded alerts were still in place of the real boxes"));
        UseScreenAlerts();
    }

    return left.join(QStringLiteral("; "));
}
