#include "platform/Edit.h"

#include "platform/Application.h"
#include "platform/Form.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

constexpr char16_t Backspace = 8;
constexpr char16_t CarriageReturn = 13;
constexpr char16_t Escape = 27;

// Editing shortcuts (paste, undo, select all, …) are commands, not characters.
bool IsShortcut(const QKeyEvent *event)
{
    return (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != Qt::NoModifier;
}

// The character a key event types, or a null character for keys that type none
// (caret movement, Delete, function keys, shortcuts).
QChar TypedCharacter(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
        return IsShortcut(event) ? QChar() : QChar(Backspace);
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
    if (IsShortcut(event) || event->text().isEmpty())
        return QChar();
    const QChar first = event->text().front();
    return first.isPrint() ? first : QChar();
}

} // namespace

TEdit::TEdit(QWidget *owner)
    : QLineEdit(owner)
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
    if (key == typed)
        QLineEdit::keyPressEvent(event);
    else
        InsertCharacter(key);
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
