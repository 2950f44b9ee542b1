// Keyboard focus can be seen on every control that takes it: each control,
// reached with Tab, looks different from the same control without the focus,
// and a focused list draws a frame in the style's focus colour.
#include "ProgramKit.h"
#include "TestSupport.h"

#include <QApplication>
#include <QImage>

using namespace kit;

namespace {

QImage Picture(QWidget *control) { return control->grab().toImage(); }

bool ContainsColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// The outermost two rings of pixels: where a list draws its frame.
QImage WithoutInside(QImage image)
{
    const QRect inside = image.rect().adjusted(2, 2, -2, -2);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            image.setPixelColor(x, y, Qt::transparent);
    return image;
}

struct TFocusPictures {
    QMap<QString, QImage> Focused;
    QMap<QString, QImage> Unfocused;
};

// Walks the window's tab order once round with Tab, starting where the focus
// is, and pictures each control with and without the focus.
TFocusPictures WalkTabOrder(QWidget *window, const QStringList &controls)
{
    TFocusPictures pictures;
    for (int step = 0; step < controls.size(); ++step) {
        QWidget *focused = QApplication::focusWidget();
        pictures.Focused.insert(focused->objectName(), Picture(focused));
        for (const QString &name : controls)
            if (name != focused->objectName() && !pictures.Unfocused.contains(name))
                pictures.Unfocused.insert(name, Picture(window->findChild<QWidget *>(name)));
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return pictures;
}

void VerifyFocusShows(QWidget *window, const TFocusPictures &pictures, const QStringList &controls,
                      const QStringList &lists)
{
    const QColor focusColour = window->palette().color(QPalette::Highlight);
    for (const QString &name : controls) {
        QVERIFY2(pictures.Focused.contains(name), qPrintable(name + " never had the focus"));
        QVERIFY2(pictures.Focused[name] != pictures.Unfocused[name],
                 qPrintable(name + " looks the same with and without the focus"));
    }
    for (const QString &name : lists) {
        QVERIFY2(ContainsColour(WithoutInside(pictures.Focused[name]), focusColour),
                 qPrintable(name + " shows no frame in the focus colour"));
        QVERIFY2(!ContainsColour(WithoutInside(pictures.Unfocused[name]), focusColour),
                 qPrintable(name + " shows the focus frame without the focus"));
    }
}

} // namespace

class TFocusVisibilityTest : public TWidgetSuite {
    Q_OBJECT

    // Where start-up leaves the focus, seen before any test has moved it.
    QString FFocusAfterStart;

protected:
    void InitSuite() override
    {
        QVERIFY(StartProgram());
        FFocusAfterStart = FocusName();
    }

private slots:
    void mainWindowShowsTheFocusOnEveryControl()
    {
        const QStringList controls = TabOrder(Form1);
        QCOMPARE(FFocusAfterStart, QStringLiteral("Memo1"));
        // Without a window manager nothing hands the activation back after another window.
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        CycleMemo()->setFocus(Qt::TabFocusReason);
        QCOMPARE(FocusName(), QStringLiteral("Memo1"));
        const TFocusPictures pictures = WalkTabOrder(Form1, controls);
        VerifyFocusShows(Form1, pictures, controls, {"Memo1", "Memo2"});
        // The default button in particular: default and focused-default differ.
        QVERIFY(CreateButton()->isDefault());
    }

    void helpWindowShowsTheFocusOnEveryControl()
    {
        const QStringList controls = TabOrder(Form2);
        TFocusPictures pictures;
        WhenWindowShows(Form2, [&] {
            pictures = WalkTabOrder(Form2, controls);
            Form2->close();
        });
        QTest::mouseClick(HelpButton(), Qt::LeftButton);
        VerifyFocusShows(Form2, pictures, controls, {"Memo1"});
    }
};

RUNDAL_TEST_MAIN(TFocusVisibilityTest)
#include "FocusVisibilityTest.moc"
