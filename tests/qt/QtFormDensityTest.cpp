// The Qt layer's pixels at the screen's density. The suite runs at 96, 120 and 144 dots per inch;
// only at the last do twips meet halves of a pixel.
#include "app/MainWinDefinition.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtForm.h"
#include "tests/support/DesignOutline.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <cmath>

using namespace glimmox;
using glimmox::qt::QtForm;
using glimmox::testing::DesignOutline;
using glimmox::testing::PixelBox;

namespace {

// Around the outline, a margin that must stay uncovered.
constexpr int kMargin = 2;

// Twips to pixels by this test's own arithmetic: halves to even.
int pixels(double twips, double twipsPerPixel)
{
    // nearbyint follows the current rounding mode, by default halves to even: at 10 twips a pixel,
    // 25 twips give 2 and 35 give 4.
    return static_cast<int>(std::nearbyint(twips / twipsPerPixel));
}

// Converts position and size separately, never the far edge. At 10 twips a pixel, left 15 and
// width 15 both become 2, so the box ends at 4, though 30 twips alone make 3.
QRect pixels(int left, int top, int width, int height, double tppX, double tppY)
{
    return QRect(pixels(left, tppX), pixels(top, tppY), pixels(width, tppX), pixels(height, tppY));
}

} // namespace

class QtFormDensityTest : public QObject {
    Q_OBJECT

  private slots:
    void windowAndControlsTakeTheirTwipsInPixels();
    void halfPixelsGoToEven_data();
    void halfPixelsGoToEven();
    void outlineIsItsDesignPixelForPixel();
};

void QtFormDensityTest::windowAndControlsTakeTheirTwipsInPixels()
{
    const WindowDefinition definition = MainWinDefinition();
    QtForm form(definition);
    const double tppX = form.twipsPerPixelX();
    const double tppY = form.twipsPerPixelY();
    // An inch has 1440 twips, so 96, 120 and 144 dots per inch give 15, 12 and 10 twips a pixel.
    QCOMPARE(tppX, 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchX());
    QCOMPARE(form.window()->size(),
             pixels(0, 0, definition.width, definition.height, tppX, tppY).size());
    for (const ControlDefinition& c : definition.controls)
        QCOMPARE(form.control(c.name)->geometry(),
                 pixels(c.left, c.top, c.width, c.height, tppX, tppY));
}

void QtFormDensityTest::halfPixelsGoToEven_data()
{
    QTest::addColumn<double>("pixelsAsked");
    QTest::addColumn<int>("pixelsGiven");
    QTest::newRow("a half") << 0.5 << 0;
    QTest::newRow("one and a half") << 1.5 << 2;
    QTest::newRow("two and a half") << 2.5 << 2;
    QTest::newRow("minus a half") << -0.5 << 0;
    QTest::newRow("minus two and a half") << -2.5 << -2;
    // The rows together pin the rule down: 2.5 would give 3 if halves went away from zero, and
    // -3.5 would give -3 if they went up.
    QTest::newRow("minus three and a half") << -3.5 << -4;
}

// The load sequence places the window in twips.
void QtFormDensityTest::halfPixelsGoToEven()
{
    QFETCH(double, pixelsAsked);
    QFETCH(int, pixelsGiven);
    QtForm form(MainWinDefinition());
    const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
    // Scaling by the form's own density makes each row land on a half at any density: 2.5 pixels
    // are 37.5 twips at 15 a pixel and 25 at 10.
    form.setLeft(pixelsAsked * form.twipsPerPixelX());
    form.setTop(pixelsAsked * form.twipsPerPixelY());
    // The form's zero is the primary screen's top-left corner, which need not be the desktop's
    // origin.
    QCOMPARE(form.window()->pos(), origin + QPoint(pixelsGiven, pixelsGiven));
}

void QtFormDensityTest::outlineIsItsDesignPixelForPixel()
{
    QtForm form(MainWinDefinition());
    // The mask must be read after Load, which gives the window its shape.
    form.raise(Name::MainWin, Event::Load);
    const QRegion mask = form.window()->mask();
    const DesignOutline design(form.twipsPerPixelX(), form.twipsPerPixelY());
    const PixelBox b = design.bounds();
    // The searched box is wider than the design, so that pixels spilling over its edge are
    // reported too.
    const std::vector<std::string> wrong = design.mismatches(
        [&](int x, int y) { return mask.contains(QPoint(x, y)); },
        {b.left - kMargin, b.top - kMargin, b.right + kMargin, b.bottom + kMargin});
    QString report;
    // All mismatches go into one message, because QVERIFY2 leaves the function at the first
    // failure.
    for (const std::string& line : wrong)
        report += QString::fromStdString(line) + QLatin1Char('\n');
    QVERIFY2(wrong.empty(), qPrintable(report));
}

QTEST_MAIN(QtFormDensityTest)
#include "QtFormDensityTest.moc"
