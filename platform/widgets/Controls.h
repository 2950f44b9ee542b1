// Labels, panels and push buttons, as the window layouts name them.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>

class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr);
};

// A raised strip that holds other controls.
class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent = nullptr);
};

// A push button whose click runs its handler through the application's error
// safety net. A focused button takes Enter itself, but only Enter without
// Shift, Ctrl and Alt, and shows a focus rectangle, the window's default
// button too.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget *parent = nullptr);

signals:
    void OnClick(QObject *sender);

protected:
    // Outside a QDialog, QPushButton marks a focused auto-default button as
    // default and drops the mark when it loses the focus, even from the
    // window's own default button; the mark stays as the layout set it.
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // Draws the focus rectangle while the button has the focus.
    void PaintFocus(QPainter &painter);
};
