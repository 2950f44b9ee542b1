#include "MonkeyXTest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <vector>

namespace monkey {

namespace {

// The key releases that reached the program, counted where they enter it.
class TReleaseCounter final : public QObject {
public:
    int Seen = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease && event->spontaneous() && watched->isWidgetType())
            ++Seen;
        return QObject::eventFilter(watched, event);
    }
};

TReleaseCounter *Counter()
{
    static TReleaseCounter *counter = [] {
        auto *made = new TReleaseCounter;
        made->setParent(qApp);
        qApp->installEventFilter(made);
        return made;
    }();
    return counter;
}

} // namespace

} // namespace monkey

// After every use of Qt's names: Xlib's macros (KeyRelease, None, Bool) clash with them.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace monkey {

namespace {

// Every character that the generator types with one key.
const char16_t TypedCharacters[] = u"0123456789+-abcdefghijklmnopqrstuvwxyzABCDEFXYZ$ "
                                   u"@€{}[]\\~|µ²³.,;:!?%&/()=_#'*<>^°§\"äöüÄÖÜß";

KeySym KeySymOf(char16_t c)
{
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF))
        return KeySym(c);
    return KeySym(0x01000000 | c);
}

KeySym KeySymOfAction(const TMonkeyAction &action)
{
    if (action.Kind == TActionKind::Type)
        return KeySymOf(action.Text.front().unicode());
    if (action.Key == QStringLiteral("Backspace"))
        return XK_BackSpace;
    if (action.Key == QStringLiteral("Backtab"))
        return XK_Tab;
    if (action.Key.size() == 1)
        return XStringToKeysym(qPrintable(action.Key.toLower()));
    return XStringToKeysym(qPrintable(action.Key));
}

// A key that carries `sym` on its plain and its shifted level, so that the
// character comes with Shift held as well, as minus does from the keypad:
// a key that has it so already, or else a key that had no symbol at all,
// given `sym` for the moment. 0 where there is neither.
KeyCode KeyCodeOnBothLevels(Display *display, KeySym sym)
{
    int minCode = 0;
    int maxCode = 0;
    XDisplayKeycodes(display, &minCode, &maxCode);
    static KeyCode borrowed = 0;
    for (int code = minCode; code <= maxCode; ++code) {
        const KeySym plain = XkbKeycodeToKeysym(display, KeyCode(code), 0, 0);
        if (plain == sym && XkbKeycodeToKeysym(display, KeyCode(code), 0, 1) == sym)
            return KeyCode(code);
        if (!borrowed && plain == NoSymbol)
            borrowed = KeyCode(code);
    }
    if (!borrowed)
        return 0;
    KeySym symbols[] = {sym, sym};
    XChangeKeyboardMapping(display, borrowed, 2, symbols, 1);
    XSync(display, False);
    return borrowed;
}

Display *ProgramDisplay()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

} // namespace

bool PrepareRealKeyboard()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    int minCode = 0;
    int maxCode = 0;
    XDisplayKeycodes(display, &minCode, &maxCode);
    int perCode = 0;
    KeySym *map = XGetKeyboardMapping(display, KeyCode(minCode), maxCode - minCode + 1, &perCode);
    int spare = maxCode;
    for (const char16_t c : TypedCharacters) {
        const KeySym sym = KeySymOf(c);
        if (c == 0 || XKeysymToKeycode(display, sym) != 0)
            continue;
        // A key code without any symbol takes the character alone, as the
        // third level of a German keyboard types it: without a modifier.
        while (spare >= minCode && map[(spare - minCode) * perCode] != NoSymbol)
            --spare;
        if (spare < minCode)
            break;
        KeySym symbols[] = {sym, sym};
        XChangeKeyboardMapping(display, spare, 2, symbols, 1);
        map[(spare - minCode) * perCode] = sym;
    }
    XFree(map);
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}

bool IsRealKeyStroke(const TMonkeyAction &action)
{
    if (action.Kind == TActionKind::Key)
        return true;
    return action.Kind == TActionKind::Type && action.Text.size() == 1 && action.Text.front().unicode() >= 0x20;
}

void SendRealKey(const TMonkeyAction &action)
{
    Display *display = ProgramDisplay();
    TReleaseCounter *counter = Counter();
    const KeySym sym = KeySymOfAction(action);
    const bool typedWithShift = action.Kind == TActionKind::Type && action.Holds('s');
    const KeyCode code = !display       ? 0
                         : typedWithShift ? KeyCodeOnBothLevels(display, sym)
                                          : XKeysymToKeycode(display, sym);
    if (!code)
        return;
    // A character on the shifted level of its key needs Shift, as on a keyboard.
    const bool shifted = action.Holds('s') || action.Key == QStringLiteral("Backtab") ||
                         (XkbKeycodeToKeysym(display, code, 0, 0) != sym && XkbKeycodeToKeysym(display, code, 0, 1) == sym);
    std::vector<KeyCode> held;
    if (shifted)
        held.push_back(XKeysymToKeycode(display, XK_Shift_L));
    if (action.Holds('c'))
        held.push_back(XKeysymToKeycode(display, XK_Control_L));
    if (action.Holds('a'))
        held.push_back(XKeysymToKeycode(display, XK_Alt_L));
    const int seen = counter->Seen;
    for (const KeyCode modifier : held)
        XTestFakeKeyEvent(display, modifier, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier)
        XTestFakeKeyEvent(display, *modifier, False, CurrentTime);
    XSync(display, False);
    // The releases of the key and its modifiers reach the focused window of
    // the program; where the window manager gave the focus elsewhere, none come.
    const int expected = seen + 1 + int(held.size());
    (void)QTest::qWaitFor([&] { return counter->Seen >= expected; }, 2000);
}

} // namespace monkey
