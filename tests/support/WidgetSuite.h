// The fixture of every widget suite. Around each test it makes sure that
// nothing the test left behind can reach into the next one: no modal window
// still open, no wait still pending, the real message boxes back in place.
// Any Qt warning fails the test, so that a mistyped connection in a layout
// file, reported only as a warning, cannot pass unnoticed.
#pragma once

#include <QObject>
#include <QString>

class TWidgetSuite : public QObject {
    Q_OBJECT

public:
    // False, with the reason on stderr, when `suite` declares Qt Test's own
    // init or cleanup slots and so would switch the fixture off; it overrides
    // the hooks below instead.
    static bool KeepsTheFixture(const QObject &suite);

    // Owner of whatever a test leaves waiting on the event loop: polls for a
    // box or window and queued calls. Each wait reports through Acted() that
    // it has done its work; all are ended at the end of the test, and one
    // that never acted fails it.
    static QObject *PendingWaits();
    static void Acted(QObject *wait);

protected:
    // Once before the first test, before each test, after each test.
    virtual void InitSuite() {}
    virtual void InitTest() {}
    virtual void CleanupTest() {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    static QString EndWhatTheTestLeft();
};
