#include "widgets/Edit.h"

#include "desktop/WindowSystem.h"
#include "kernel/Application.h"
#include "widgets/ContextMenu.h"
#include "widgets/Form.h"
#include "widgets/Keys.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

constexpr char16_t CarriageReturn = 13;
constexpr char16_t Escape = 27;

// The editing commands of a line edit: they act on the text as a whole and
// are no typed characters, whatever text the key event carries.
bool IsEditingCommand(const QKeyEvent *event)
{
    for (const QKeySequence::StandardKey command :
         {QKeySequence::Paste, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo,
          QKeySequence::Redo, QKeySequence::SelectAll})
        if (event->matches(command))
            return true;
    return false;
}

// Windows reports AltGr as Ctrl+Alt. X11 and Wayland report it by itself
// (without a modifier, or as the group switch), so there Ctrl+Alt is a chord.
bool AltGrComesAsCtrlAlt()
{
    return !IsX11() && !IsWayland();
}

// Ctrl, Alt or Super held, AltGr aside.
bool IsChord(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held == (Qt::ControlModifier | Qt::AltModifier) && AltGrComesAsCtrlAlt())
        return false;
    return held != Qt::NoModifier;
}

// The text a key event types, or none for keys that type nothing: caret
// movement, Delete, Tab, the editing commands. Key compression and synthetic
// input can put several characters into one event.
QString TypedText(const QKeyEvent *event)
{
    if (IsEditingCommand(event))
        return {};
    if (IsEnterKey(event))
        return QString(QChar(CarriageReturn));
    switch (event->key()) {
    case Qt::Key_Backspace:
        // Ctrl+Backspace deletes a word: an editing command of its own.
        if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return {};
        return QString(BackspaceCharacter);
    case Qt::Key_Escape:
        return QString(QChar(Escape));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return {};
    default:
        break;
    }
    return event->text();
}

} // namespace

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (Application())
            Application()->RunHandler([this] { Change(); });
        else
            Change();
    });
}

void TEdit::SetText(const QString &value)
{
    if (value != text())
        setText(value);
}

int TEdit::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TEdit::SetSelStart(int start)
{
    deselect();
    setCursorPosition(start);
}

void TEdit::SetSelLength(int length)
{
    setSelection(SelStart(), length);
}

void TEdit::KeyPress(QChar &key)
{
    emit OnKeyPress(this, key);
}

void TEdit::Change()
{
    emit OnChange(this);
}

bool TEdit::WindowTakesEnter(const QKeyEvent *event) const
{
    const auto *form = qobject_cast<const TForm *>(window());
    return IsPlainEnter(event) && form && form->DefaultButton();
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    // Enter goes to the window's default button before it becomes a character.
    if (WindowTakesEnter(event)) {
        event->ignore();
        return;
    }
    const QString typed = TypedText(event);
    if (typed.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A chord types no printable character, as in the line edit itself and on
    // Windows: Ctrl+1 and Alt+5 are no digits. It goes on to the window. The
    // control characters of Ctrl+letter are typed: Ctrl+H is Backspace.
    if (IsChord(event) && typed.front().isPrint()) {
        event->ignore();
        return;
    }
    if (typed.size() == 1 && !IsChord(event)) {
        QChar key = typed.front();
        KeyPress(key);
        // The line edit inserts a character that passed unchanged itself.
        if (key == typed.front()) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        InsertCharacter(key);
        event->accept();
        return;
    }
    TypeText(typed);
    event->accept();
}

bool TEdit::TypeText(const QString &text)
{
    bool typedAny = false;
    for (const QChar character : text) {
        QChar key = character;
        KeyPress(key);
        if (!key.isNull()) {
            InsertCharacter(key);
            typedAny = true;
        }
    }
    return typedAny;
}

void TEdit::InsertCharacter(QChar key)
{
    if (key == BackspaceCharacter)
        backspace();
    else if (key.isPrint())
        insert(QString(key));
}

void TEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Text committed by an input method is typed text as well. The composition
    // ends first, so that moving the caret cannot commit it a second time.
    QInputMethodEvent compositionEnded;
    QLineEdit::inputMethodEvent(&compositionEnded);
    // The range that the commit replaces is selected, so that the first
    // character that passes replaces it as a typed character replaces a
    // selection. A commit of which nothing passes leaves the text, and the
    // selection, as they were.
    const int caret = cursorPosition();
    const int anchor = !hasSelectedText()             ? caret
                       : caret == selectionStart() ? selectionEnd()
                                                   : selectionStart();
    const bool replaces = event->replacementStart() != 0 || event->replacementLength() != 0;
    if (replaces) {
        const int start = qBound(0, caret + event->replacementStart(), int(text().size()));
        setSelection(start, event->replacementLength());
    }
    if (!TypeText(event->commitString()) && replaces)
        setSelection(anchor, caret - anchor);
    // The composition that follows the commit, if any.
    QInputMethodEvent composition(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&composition);
}

void TEdit::contextMenuEvent(QContextMenuEvent *event)
{
    TContextMenu::Popup(createStandardContextMenu(), event->globalPos());
}
