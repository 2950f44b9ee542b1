// A top-level window built from a Designer layout, with what Qt gives only to
// dialogs: a default button pressed by Enter, and modal showing with a result.
#pragma once

#include <QPoint>
#include <QWidget>

class QEventLoop;
class QPushButton;

// Modal results.
inline constexpr int mrNone = 0;
inline constexpr int mrCancel = 2;

class TForm : public QWidget {
    Q_OBJECT
    // Where the window opens, frame included; stored with the layout.
    Q_PROPERTY(QPoint formPosition READ FormPosition WRITE SetFormPosition)

public:
    explicit TForm(QWidget *parent = nullptr);
    ~TForm() override;

    QPoint FormPosition() const { return pos(); }
    void SetFormPosition(const QPoint &position) { move(position); }

    // Shows the window modally and returns once it has been closed, with the
    // modal result (mrCancel for every way of closing). The program's other
    // windows take no input meanwhile. Returns mrNone at once while the window
    // already shows modally, and mrCancel once the program is ending.
    int ShowModal();
    int ModalResult() const { return FModalResult; }

    // The close operation: ends a modal showing, ends the program for the
    // main window, and otherwise hides the window.
    void Close() { close(); }

    // The button that Enter presses: the one marked "default" in the layout.
    QPushButton *DefaultButton() const;

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Children with the dynamic property "Align" ("alTop", "alBottom",
    // "alClient") are docked to the client area's edges, in creation order.
    void ArrangeAlignedControls();

    QEventLoop *FModalLoop = nullptr;
    int FModalResult = mrNone;
};
