/*
 * Turns an action into Qt events by one of two ways. SendKey() and SendCommit() deliver to a given
 * control before they return; PostInput() leaves the events with the window's QWindow, for a later
 * turn of the event loop. Both ways take key code, text and modifiers from the same helpers, so a
 * key looks alike whichever way it goes.
 */
#include "MonkeyInput.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace monkey {

namespace {

Qt::KeyboardModifiers ModifiersOf(const TMonkeyAction &action)
{
    Qt::KeyboardModifiers modifiers;
    if (action.Holds('s'))
        modifiers |= Qt::ShiftModifier;
    if (action.Holds('c'))
        modifiers |= Qt::ControlModifier;
    if (action.Holds('a'))
        modifiers |= Qt::AltModifier;
    if (action.Holds('g'))
        modifiers |= Qt::GroupSwitchModifier;
    return modifiers;
}

// The key code and text that a keyboard sends for the action.
std::pair<Qt::Key, QString> KeyAndText(const TMonkeyAction &action)
{
    if (action.Kind == TActionKind::Type) {
        // Needs a text of at least one character; only the first decides the key code.
        const QChar c = action.Text.front();
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return {Qt::Key_unknown, action.Text}; // from an input method, not a key of its own
        if (c == u' ')
            return {Qt::Key_Space, action.Text};
        // Qt's codes for the Latin letters are those of the capitals: 'b' gives 0x42, Key_B, while
        // the text stays "b".
        const QChar code = c.unicode() < 0x80 ? c.toUpper() : c;
        return {Qt::Key(code.unicode()), action.Text};
    }
    bool known = false;
    const int key = QMetaEnum::fromType<Qt::Key>().keyToValue(qPrintable(QStringLiteral("Key_") + action.Key), &known);
    const Qt::Key code = known ? Qt::Key(key) : Qt::Key_unknown;
    QString text;
    switch (code) {
    case Qt::Key_Return: text = QStringLiteral("\r"); break;
    case Qt::Key_Escape: text = QStringLiteral("\x1b"); break;
    case Qt::Key_Backspace: text = QStringLiteral("\b"); break;
    case Qt::Key_Tab: text = QStringLiteral("\t"); break;
    case Qt::Key_Delete: text = QStringLiteral("\x7f"); break;
    default:
        // Ctrl turns a letter into its control character: C is 0x43 - 0x41 + 1 = 3. Otherwise the
        // text is the small letter. Keys without a case here, such as the arrows, carry no text.
        if (code >= Qt::Key_A && code <= Qt::Key_Z)
            text = action.Holds('c') ? QString(QChar(char16_t(code - Qt::Key_A + 1)))
                                     : QString(QChar(char16_t(code)).toLower());
        break;
    }
    return {code, text};
}

} // namespace

void SendKey(QWidget *receiver, const TMonkeyAction &action)
{
    const auto [key, text] = KeyAndText(action);
    const Qt::KeyboardModifiers modifiers = ModifiersOf(action);
    // The press is handled in full before the release goes out. If it opens a modal loop, the
    // release waits until that loop has ended.
    QTest::sendKeyEvent(QTest::Press, receiver, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, receiver, key, text, modifiers);
}

void SendCommit(QWidget *receiver, const TMonkeyAction &action)
{
    QInputMethodEvent commit;
    // X counts from the caret and Y is a length: -2 and 1 replace the first of the two characters
    // before it.
    commit.setCommitString(action.Text, action.X, action.Y);
    QCoreApplication::sendEvent(receiver, &commit);
}

void PostInput(const TMonkeyAction &action, QWidget *window, QWidget *control)
{
    // A widget has no window handle until its native window exists; nothing is posted then.
    QWindow *queue = window->windowHandle();
    if (!queue)
        return;
    if (action.Kind == TActionKind::Click) {
        if (!control)
            return;
        const QPoint centre = control->rect().center();
        // Mapping needs `window` to be the control itself or one of its ancestors.
        const QPointF local = control->mapTo(window, centre);
        const QPointF global = control->mapToGlobal(centre);
        // The queue owns posted events.
        QCoreApplication::postEvent(queue, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                           Qt::LeftButton, Qt::NoModifier));
        // The buttons are those held after the event: left at the press, none at the release.
        QCoreApplication::postEvent(queue, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        return;
    }
    const auto [key, text] = KeyAndText(action);
    // `control` plays no part for keys: the focus when the events arrive decides who gets them.
    // Press and release keep the order of posting.
    QCoreApplication::postEvent(queue, new QKeyEvent(QEvent::KeyPress, key, ModifiersOf(action), text));
    QCoreApplication::postEvent(queue, new QKeyEvent(QEvent::KeyRelease, key, ModifiersOf(action), text));
}

} // namespace monkey
