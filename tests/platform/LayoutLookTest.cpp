// What the layouts bring along besides positions: the font they are laid out
// for, which an installed face stands in for, and their XPM pictures.
#include "TestSupport.h"

#include "desktop/XpmPictures.h"
#include "widgets/Controls.h"
#include "widgets/Form.h"
#include "widgets/Memo.h"

#include <QFontInfo>
#include <QImage>
#include <QTemporaryDir>

namespace {

// RUNDAL_PICTURES_DIR must be a plain string literal set by the build, since the compiler joins it
// to "/" here.
QString PictureFile(const char *name)
{
    return QStringLiteral(RUNDAL_PICTURES_DIR "/") + QLatin1StringView(name);
}

} // namespace

// The font tests set a font on real widgets and read back what they got; the picture tests compare
// XpmPicture with Qt's own reader or feed it broken text.
class TLayoutLookTest : public TWidgetSuite {
    Q_OBJECT

private slots:
    void layoutFont_isTheStandInAtTheLayoutsSizes_data();
    void layoutFont_isTheStandInAtTheLayoutsSizes();
    void layoutFont_inheritedStaysInherited();

    void xpmPicture_readsAsQtsFileLoadingDoes_data();
    void xpmPicture_readsAsQtsFileLoadingDoes();
    void xpmPicture_isNullForAMissingOrIncompletePicture_data();
    void xpmPicture_isNullForAMissingOrIncompletePicture();
};

void TLayoutLookTest::layoutFont_isTheStandInAtTheLayoutsSizes_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::newRow("8") << 8 << false;
    QTest::newRow("10 bold") << 10 << true;
    QTest::newRow("10") << 10 << false;
}

void TLayoutLookTest::layoutFont_isTheStandInAtTheLayoutsSizes()
{
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    TForm form;
    auto *label = new TLabel(&form);
    auto *memo = new TMemo(&form);
    QFont layoutFont;
    layoutFont.setFamilies({QStringLiteral("MS Sans Serif")});
    layoutFont.setPointSize(pointSize);
    layoutFont.setBold(bold);
    // Differs from layoutFont in the family alone, so its pixel size is what the substituted font
    // has to reach.
    QFont standIn = layoutFont;
    standIn.setFamilies({QStringLiteral("Liberation Sans")});

    // The application gives the stand-in as the font is set.
    for (QWidget *widget : {static_cast<QWidget *>(label), static_cast<QWidget *>(memo)})
        widget->setFont(layoutFont);

    for (QWidget *widget : {static_cast<QWidget *>(label), static_cast<QWidget *>(memo)}) {
        QCOMPARE(widget->font().families(), QStringList{QStringLiteral("Liberation Sans")});
        QCOMPARE(widget->font().pointSize(), pointSize);
        QCOMPARE(widget->font().bold(), bold);
        const QFontInfo shown(widget->font());
        QCOMPARE(shown.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(shown.pixelSize(), QFontInfo(standIn).pixelSize());
    }
    // A memo draws its text with the default font of its document, which is separate from the
    // widget's font and has to follow it.
    QCOMPARE(memo->document()->defaultFont().families(), QStringList{QStringLiteral("Liberation Sans")});
}

void TLayoutLookTest::layoutFont_inheritedStaysInherited()
{
    TForm form;
    QFont layoutFont;
    layoutFont.setFamilies({QStringLiteral("MS Sans Serif")});
    layoutFont.setPointSize(8);
    // Set before the label exists, so the label can get the font only by inheriting it.
    form.setFont(layoutFont);
    auto *label = new TLabel(&form);
    // Qt sets this attribute on a widget given a font of its own. If substituting the family set
    // it, the label could stop following the form, and the change from 8 to 12 points below would
    // not reach it.
    QVERIFY(!label->testAttribute(Qt::WA_SetFont));
    QCOMPARE(label->font().families(), QStringList{QStringLiteral("Liberation Sans")});

    // It follows its parent's next font, as an inherited font does.
    QFont larger = form.font();
    larger.setPointSize(12);
    form.setFont(larger);
    QCOMPARE(label->font().pointSize(), 12);
}

void TLayoutLookTest::xpmPicture_readsAsQtsFileLoadingDoes_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("help") << PictureFile("help.xpm");
    QTest::newRow("door") << PictureFile("door.xpm");
    QTest::newRow("program icon") << PictureFile("rundal.xpm");
}

void TLayoutLookTest::xpmPicture_readsAsQtsFileLoadingDoes()
{
    QFETCH(QString, file);
    const QImage expected = QPixmap(file, "XPM").toImage();
    // Without this check two null images would compare equal and an unreadable file would pass.
    QVERIFY(!expected.isNull());
    QCOMPARE(XpmPicture(file.toUtf8().constData()).toImage(), expected);
}

// The values line "2 2 1 1" promises 2 columns, 2 rows, 1 colour and 1 character per pixel. The
// rows below it break that promise: no colour or pixels at all, one pixel row instead of two, or a
// height that is no number.
void TLayoutLookTest::xpmPicture_isNullForAMissingOrIncompletePicture_data()
{
    QTest::addColumn<QByteArray>("text");
    // A null array means that no file is written, while the empty one in the next row makes a file
    // of zero bytes.
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("no strings") << QByteArray("/* XPM */\nstatic const char *x[] = {};\n");
    QTest::newRow("values line only") << QByteArray("static const char *x[] = {\"2 2 1 1\"};");
    QTest::newRow("a row short") << QByteArray("static const char *x[] = {\"2 2 1 1\", \". c #FF0000\", \"..\"};");
    QTest::newRow("no number") << QByteArray("static const char *x[] = {\"2 x 1 1\", \". c #FF0000\", \"..\", \"..\"};");
}

void TLayoutLookTest::xpmPicture_isNullForAMissingOrIncompletePicture()
{
    QFETCH(QByteArray, text);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("picture.xpm"));
    if (!text.isNull()) {
        // `out` is closed at the end of this block, so the text is on disk before XpmPicture reads
        // it.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    QVERIFY(XpmPicture(file.toUtf8().constData()).isNull());
}

RUNDAL_TEST_MAIN(TLayoutLookTest)
#include "LayoutLookTest.moc"
