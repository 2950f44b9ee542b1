// A multi-line text control holding a list of lines. Its frame takes the
// focus colour while it has the keyboard focus.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextCursor>

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget *parent = nullptr);

    // The lines written are the program's output: they leave no undo history,
    // so undo and redo neither take them away nor bring them back.
    void ClearLines();
    // Appends one line, which holds no line break, at the end.
    void AppendLine(const QString &line);
    // The lines appended in between go into the document as one edit, laid
    // out once at EndUpdate: laying out each long line as it arrives costs
    // several times the whole text. Without them, each line is its own edit.
    void BeginUpdate();
    void EndUpdate();
    // An empty document holds no line.
    QStringList Lines() const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // The standard menu, in a menu that hides as the program's windows do.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Writes the lines at the document's end while an update is open.
    QTextCursor FWriter;
};
