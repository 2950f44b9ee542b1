// A single-line edit with two hooks for subclasses: one that sees every typed
// character before it is inserted, and one that runs after every change of text.
#pragma once

#include <QLineEdit>

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget *parent = nullptr);

    QString Text() const { return text(); }
    // Replaces the whole text; assigning the text already there notifies nothing.
    void SetText(const QString &value);

    // Start of the selection, or the caret when nothing is selected.
    int SelStart() const;
    // Puts the caret at `start` with nothing selected.
    void SetSelStart(int start);
    int SelLength() const { return selectedText().size(); }
    // Selects `length` characters from the selection start on.
    void SetSelLength(int length);
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

    // Set by a form designer hosting the control; the running program never sets it.
    bool DesignMode() const { return FDesignMode; }
    void SetDesignMode(bool on) { FDesignMode = on; }

signals:
    // A character about to be inserted; a handler may change it, a null
    // character discards it.
    void OnKeyPress(QObject *sender, QChar &key);
    void OnChange(QObject *sender);

protected:
    // Character-input hook: called for each typed character before it is
    // inserted. Raises OnKeyPress.
    virtual void KeyPress(QChar &key);
    // Text-changed hook: called after every change of the text. Raises OnChange.
    virtual void Change();

    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    // The standard menu, in a menu that hides as the program's windows do.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool WindowTakesEnter(const QKeyEvent *event) const;
    // Each character passes the character-input hook and is typed before the
    // next one meets it, as if typed one by one. Returns whether any passed.
    bool TypeText(const QString &text);
    void InsertCharacter(QChar key);

    bool FDesignMode = false;
};
