#include "platform/Edit.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Modality.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

constexpr char16_t Backspace = 8;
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

// Ctrl or Meta held: the chord that the line edit itself would not insert.
bool IsChord(const QKeyEvent *event)
{
    return (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != Qt::NoModifier;
}

// The character a key event types, or a null character for keys that type
// none: caret movement, Delete, Tab, the editing commands. Every other key
// that carries text types its first character, chords and AltGr included.
QChar TypedCharacter(const QKeyEvent *event)
{
    if (IsEditingCommand(event))
        return QChar();
    switch (event->key()) {
    case Qt::Key_Backspace:
        // Ctrl+Backspace deletes a word: an editing command of its own.
        return IsChord(event) ? QChar() : QChar(Backspace);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(CarriageReturn);
    case Qt::Key_Escape:
        return QChar(Escape);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return QChar();
    default:
        break;
    }
    return event->text().isEmpty() ? QChar() : event->text().front();
}

} // namespace

TEdit::TEdit(QWidget *owner)
    : QLineEdit(owner)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        // An edit can come without input (the accessibility interface's text
        // edits); a window that a modal window blocks keeps its text.
        if (IsBlockedByModalWindow(this)) {
            const QSignalBlocker unchanged(this);
            setText(FAcceptedText);
            return;
        }
        FAcceptedText = text();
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
    const QChar typed = TypedCharacter(event);
    if (typed.isNull()) {
        QLineEdit::keyPressEvent(event);
        return;
    }

    QChar key = typed;
    KeyPress(key);
    if (key.isNull()) {
        event->accept();
        return;
    }
    // The line edit drops the printable text of Ctrl and Meta chords; a
    // character that passed the hook is inserted all the same.
    if (key == typed && !(IsChord(event) && key.isPrint())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    InsertCharacter(key);
    event->accept();
}

void TEdit::InsertCharacter(QChar key)
{
    if (key == QChar(Backspace))
        backspace();
    else if (key.isPrint())
        insert(QString(key));
}

void TEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Text committed by an input method is typed text as well: each character
    // passes the character-input hook.
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QString accepted;
    for (const QChar typed : event->commitString()) {
        QChar key = typed;
        KeyPress(key);
        if (!key.isNull() && key.isPrint())
            accepted += key;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(accepted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}
