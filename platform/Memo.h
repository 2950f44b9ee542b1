// A multi-line text control holding a list of lines.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget *owner = nullptr);

    void ClearLines();
    void AppendLine(const QString &line);
    QStringList Lines() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
