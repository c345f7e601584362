/*
 * Saves and prints the view in seven formats, reads the results back and compares them with what
 * the screen shows. The fixture fixes the view at 640 x 400 pixels and the quality at 2, and the
 * pixel limits of the tests rest on that size. A picture is usually made by queueing a file name,
 * triggering the save action and reading the file, after which it is scaled to the view and its
 * differing pixels are counted. Other tests make the save fail and check the message, the old file
 * and the absence of leftovers.
 */
#include "view/Pictures.h"
#include "app/support/PictureFiles.h"
#include "app/support/WindowTest.h"
#include "base/MemoryGuard.h"
#include "formats/OutputFiles.h"
#include "support/ShownModel.h"
#include "view/LargeFrame.h"

#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QTextCodec>

#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <numbers>
#include <sys/resource.h>

namespace {

using testing::AllOf;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;

const QStringList kVectorSuffixes{".svg", ".pdf", ".ps", ".eps"};
// The order matters: one test leaves out the first entry by position, and another picks a cause of
// failure by index.
const QStringList kSuffixes = QStringList{".jpg", ".png", ".bmp"} + kVectorSuffixes;

/// While it lives, the process has the locale that a Russian desktop gives it.
class RussianLocale {
public:
    RussianLocale()
    {
        // Compiles the locale into the temporary folder. This and LOCPATH must come before
        // setlocale(), which looks the locale up there and otherwise leaves the old one in force.
        runTool("localedef", {"-i", "ru_RU", "-f", "UTF-8", m_folder.filePath("ru_RU.UTF-8")});
        qputenv("LOCPATH", QFile::encodeName(m_folder.path()));
        std::setlocale(LC_ALL, "ru_RU.UTF-8");
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    }
    // The temporary folder is a member, so it is removed after this body, when the locale inside
    // it is no longer in use.
    ~RussianLocale()
    {
        qunsetenv("LOCPATH");
        std::setlocale(LC_ALL, m_earlier.c_str());
        QTextCodec::setCodecForLocale(nullptr);
    }

private:
    QTemporaryDir m_folder;
    // A null name asks for the locale without changing it. The initialiser runs before the
    // constructor's body, so this is the locale from before the switch, and the string keeps a
    // copy because later calls may overwrite the returned text.
    std::string m_earlier = std::setlocale(LC_ALL, nullptr);
};

class Pictures : public WindowTest {
protected:
    void SetUp() override
    {
        // Must come first, as the view and its settings are used right after it.
        start();
        view().setFixedSize(640, 400); // Wider than a sheet of A4.
        settings().printingQuality = 2;
    }

    DrawSettings& settings() const { return view().drawSettings; }

    /// A turned box whose few faces run through the whole colour scale.
    void showFunction()
    {
        open("grid.dat", kGridDat);
        drag(view(), {300, 200}, {340, 225});
        trigger("actionViewFacesFunction");
    }

    /// A sphere of 40 x 20 squares, two triangles each, turned a little: its far half hides
    /// behind the near one.
    void openSphere()
    {
        constexpr int kColumns = 40;
        constexpr int kRows = 20;
        // 41 x 21 = 861 points and 1600 triangles. The points of the last column repeat those of
        // the first, so that the squares need no wrapping.
        std::string file = "OFF\n" + std::to_string((kColumns + 1) * (kRows + 1)) + " " +
                           std::to_string(2 * kColumns * kRows) + " 0\n";
        for (int row = 0; row <= kRows; ++row)
            for (int column = 0; column <= kColumns; ++column) {
                const double longitude = 2 * std::numbers::pi * column / kColumns;
                // Runs from -90 degrees in row 0 to 90 degrees in row 20. The factor 1.0 prevents
                // a division of integers, which would give 0 for all rows but the last.
                const double latitude = std::numbers::pi * (1.0 * row / kRows - 0.5);
                file += QString("%1 %2 %3\n")
                            .arg(std::cos(latitude) * std::cos(longitude))
                            .arg(std::cos(latitude) * std::sin(longitude))
                            .arg(std::sin(latitude))
                            .toStdString();
            }
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                // In row 1, column 2 the corner is 43 and the point above it 84, so the square
                // gives the triangles 43 44 84 and 44 85 84. Both run the same way round.
                const int corner = row * (kColumns + 1) + column;
                const int above = corner + kColumns + 1;
                file += QString("3 %1 %2 %3\n3 %2 %4 %3\n")
                            .arg(corner)
                            .arg(corner + 1)
                            .arg(above)
                            .arg(above + 1)
                            .toStdString();
            }
        open("sphere.off", file);
        turnWheel(view(), 3); // It opens with the sphere around its box inside the view.
        drag(view(), {300, 200}, {330, 240});
    }

    void save(const QString& name)
    {
        // Queued first, because the action does not return until its dialog has been answered.
        dialogs.chooseFile(files.path(name));
        trigger("actionSaveAsImage");
    }

    QImage saved(const QString& name)
    {
        save(name);
        return readPicture(files.path(name));
    }

    void chooseWithFilter(const QString& name, const QString& filter)
    {
        // The names are captured by value, as the answer runs after this method has returned.
        dialogs.answer([=, this](QDialog& dialog) {
            auto& chooser = dynamic_cast<QFileDialog&>(dialog);
            // Picks the first filter that contains the given text; value(0) gives an empty string
            // instead of failing when none does.
            chooser.selectNameFilter(chooser.nameFilters().filter(filter).value(0));
            child<QWidget>(dialog, "fileNameEdit").setProperty("text", files.path(name));
            dialog.accept();
        });
    }

    // Brings pictures of any size to the pixels of the view. It hides a wrong size or shape, so a
    // test that cares about those has to check them before scaling.
    QImage atViewSize(const QImage& picture) const
    {
        return picture.scaled(view().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    /// Outlines may differ by a pixel, which is up to a hundredth of the picture.
    void expectShowsFrame(const QImage& picture)
    {
        // Ends this helper alone; the calling test goes on with its next step.
        ASSERT_FALSE(picture.isNull());
        EXPECT_LT(countDifferences(atViewSize(picture), frame(), 32), 640 * 400 / 100);
    }

    void expectEveryFormatShowsFrame(const QString& name)
    {
        for (const QString& suffix : kSuffixes) {
            SCOPED_TRACE(qPrintable(suffix));
            const QImage picture = saved(name + suffix);
            // Vector pictures are read at the size of the view and the others are twice as large,
            // 1280 x 800. The 2 is the quality set in SetUp, so a test that changes the quality
            // cannot use this helper.
            EXPECT_EQ(picture.size(), view().size() * (kVectorSuffixes.contains(suffix) ? 1 : 2));
            expectShowsFrame(picture);
        }
    }

    /// Prints to a file from the preview.
    void expectPageShowsFrame(const QString& name)
    {
        // Sends the output to a file and emits the preview's own signal, so the page is painted by
        // the same handler that fills the preview.
        dialogs.answer([&](QDialog& dialog) {
            auto& preview = dynamic_cast<QPrintPreviewDialog&>(dialog);
            preview.printer()->setOutputFileName(files.path(name));
            emit preview.paintRequested(preview.printer());
        });
        trigger("actionPrint");
        const QImage page = readPicture(files.path(name));
        // The paper is white around the picture, so what is not white is the picture.
        const QRect picture = drawnArea(page, Qt::white);
        EXPECT_GT(page.width(), page.height());
        EXPECT_GT(picture.width(), page.width() * 0.9);
        // The page must keep the shape of the view: a picture 1000 pixels wide has to be 625 high,
        // give or take 2.
        EXPECT_NEAR(picture.height(), picture.width() * 400.0 / 640, 2);
        EXPECT_LE((picture.center() - page.rect().center()).manhattanLength(), 2);
        expectShowsFrame(page.copy(picture));
    }
};

TEST_F(Pictures, EveryFormatAndThePageShowTheFunctionAsTheScreenDoes)
{
    showFunction();
    const QImage before = frame();
    // Guards the comparisons below, which two nearly empty pictures would pass as well.
    ASSERT_GT(drawnPixels(), 50000);
    expectEveryFormatShowsFrame("exact");
    settings().isBSPenable = false;
    expectShowsFrame(saved("quick.pdf"));
    expectPageShowsFrame("page.pdf");
    // Asks for a new drawing, so that the comparison shows whether saving and printing left the
    // view's state as it was.
    view().update();
    EXPECT_EQ(countDifferences(frame(), before), 0);
}

TEST_F(Pictures, FacesShadedFlatOnScreenAreEvenInVectorPictures)
{
    const auto turnedGrid = [this] {
        open("grid.dat", kGridDat);
        drag(view(), {300, 200}, {340, 225});
    };
    const std::array<std::pair<const char*, std::function<void()>>, 3> cases{{
        {"grid", turnedGrid},
        {"mesh",
         [this] {
             // The setting is not put back, so the case after this one runs with it too.
             settings().shade_type = false;
             view().applySettings();
             open("cube.off", kCubeOff);
             drag(view(), {300, 200}, {340, 225});
         }},
        {"black and white",
         [&] {
             turnedGrid();
             trigger("actionViewFacesHidden");
         }},
    }};
    for (const auto& [name, show] : cases) {
        show();
        ASSERT_GT(drawnPixels(), 20000) << name;
        for (const QString suffix : {".svg", ".eps"}) {
            const QImage picture = saved(QString(name) + suffix);
            // Allows 1600 differing pixels, fewer than the 2560 of expectShowsFrame. No scaling is
            // needed, since vector pictures are read at the size of the view.
            EXPECT_LT(countDifferences(picture, frame(), 16), 640 * 400 / 160)
                << name << qPrintable(suffix);
        }
        // The next case must find an empty scene, or both models would be drawn together.
        trigger("actionRemove");
    }
}

TEST_F(Pictures, ADenseSurfaceIsWholeAtAnyZoom)
{
    // Some 250,000 triangles, most of them far smaller than a pixel.
    auto mesh = makeTriangles(500, 250);
    // Wraps the flat lattice round a unit sphere, x giving the longitude and y the latitude. The
    // point (250, 125) gets longitude pi and latitude 0 and lands on (-1, 0, 0). Both angles are
    // taken before p is overwritten.
    for (_DREAL3& p : mesh->points) {
        const double longitude = p.x / 500 * 2 * std::numbers::pi;
        const double latitude = (p.y / 250 - 0.5) * std::numbers::pi;
        p = {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
             std::sin(latitude)};
    }
    auto shown = makeShownModel(std::move(mesh));
    // Has to happen before the next line, which gives the model away.
    view().placeNewModel(*shown);
    view().addModel(std::move(shown), GLWidget::Centering::Center);
    const QImage screen = frame();
    // The pixels well inside the outline that the screen shows.
    std::vector<QPoint> inside;
    // A pixel counts as inside when the 5 x 5 square around it holds no background. The margin of
    // 2 keeps that square within the image.
    for (int y = 2; y < screen.height() - 2; ++y)
        for (int x = 2; x < screen.width() - 2; ++x)
            if (countPixels(screen.copy(x - 2, y - 2, 5, 5), background()) == 0)
                inside.emplace_back(x, y);
    ASSERT_GT(countOf(inside), 30000);
    for (const QString suffix : {".svg", ".pdf"}) {
        save("dense" + suffix);
        for (const int scale : {1, 2, 4}) {
            const QImage picture = readPicture(files.path("dense" + suffix), scale);
            ASSERT_EQ(picture.size(), screen.size() * scale) << qPrintable(suffix);
            int holes = 0;
            // A pixel of the screen becomes a square of scale x scale pixels in the enlarged
            // picture, and each of them that shows background is a hole.
            for (const QPoint& pixel : inside)
                holes += countPixels(picture.copy(QRect(pixel * scale, QSize(scale, scale))),
                                     background(), 24);
            // One pixel in a thousand may be a hole: with 30,000 inside pixels at scale 4 that is
            // 480 of 480,000.
            EXPECT_LE(holes, countOf(inside) * scale * scale / 1000) << qPrintable(suffix) << scale;
        }
    }
}

/// The pixels of that colour in the picture that have none of it near them on the screen: the
/// readers of the formats may draw lines wider, but not where the screen has none.
int strayPixels(const QImage& picture, const QImage& screen, const QColor& color)
{
    int stray = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            stray += isNear(picture.pixel(x, y), color, 60) &&
                     countPixels(screen.copy(x - 2, y - 2, 5, 5), color, 100) == 0;
    return stray;
}

TEST_F(Pictures, LinesHiddenOnScreenAreHiddenInPictures)
{
    // Thick enough for the screen to show them in their own colour, not blended with their edges.
    settings().axisThickness = 3;
    settings().isoline_width = 3;
    settings().colors.axis = "#ff00ff";
    settings().colors.isolines = "#000000";
    view().applySettings();
    // A closed box of tetrahedra around the middle of the view, where the axes cross: its faces
    // are of many triangles, some of them far behind the middle of a long line in front of them.
    auto box = makeTetrahedra(4, 2, 1);
    addVertexField(*box, [](const _DREAL3& p) { return p.x + 0.5 * p.y * p.z; });
    auto shown = makeShownModel(std::move(box));
    view().placeNewModel(*shown);
    view().addModel(std::move(shown), GLWidget::Centering::Center);
    trigger("actionViewFacesFunction");
    trigger("actionViewColorLines");
    trigger("actionShowAxes");
    for (const QPoint turn : {QPoint(40, 40), QPoint(20, -40)}) {
        drag(view(), {300, 200}, QPoint(300, 200) + turn);
        const QImage screen = frame();
        // Both kinds of line must be visible on the screen, or there would be nothing to compare.
        for (const QColor& color : {QColor(Qt::magenta), QColor(Qt::black)})
            ASSERT_GT(countPixels(screen, color, 60), 100) << qPrintable(color.name());
        for (const QString& suffix : kSuffixes) {
            // The turns differ in y, 40 and -40, so the second round writes new files and no
            // question about replacing one comes up.
            const QString name = QString("axes%1%2").arg(turn.y()).arg(suffix);
            const QImage picture = atViewSize(saved(name));
            for (const QColor& color : {QColor(Qt::magenta), QColor(Qt::black)})
                EXPECT_LT(strayPixels(picture, screen, color), 40)
                    << qPrintable(name + color.name());
        }
    }
}

TEST_F(Pictures, AValueThatIsNotFiniteTakesTheColourOfTheMinimumEverywhere)
{
    // The middle of the lower face takes the minimum, 0, or a value that is not a number.
    const auto withMiddle = [](const char* value) {
        std::string file = kGridDat;
        // The 8 characters replaced are the point's line with its line break; the coordinates stay
        // and the value at the end changes.
        return file.replace(file.find("1 1 0 1\n"), 8, std::string("1 1 0 ") + value + "\n");
    };
    const auto show = [&](const char* value) {
        open(QString("%1.dat").arg(value), withMiddle(value));
        drag(view(), {300, 200}, {340, 165});
        trigger("actionViewFacesFunction");
        // The screen comes first, then the three files, and the comparison below goes by this
        // order.
        std::vector<QImage> shown{frame()};
        for (const char* suffix : {".png", ".svg", ".pdf"})
            shown.push_back(saved(QString(value) + suffix));
        trigger("actionRemove");
        return shown;
    };
    // The pictures with the value 0 are the reference for all three odd values.
    const std::vector<QImage> lowest = show("0");
    for (const char* value : {"nan", "inf", "-inf"}) {
        const std::vector<QImage> odd = show(value);
        // At most 255 pixels may differ, a tenth of what expectShowsFrame allows.
        for (std::size_t output = 0; output < odd.size(); ++output)
            EXPECT_LT(countDifferences(odd[output], lowest[output], 32), 640 * 400 / 1000)
                << value << " in output " << output;
    }
}

/// A plate of 41 x 41 points 0.01 apart, bent a little, with its first point at `corner`.
std::string curvedPlateOff(const _DREAL3& corner)
{
    constexpr int kSide = 41;
    std::string file = "OFF\n" + std::to_string(kSide * kSide) + " " +
                       std::to_string((kSide - 1) * (kSide - 1)) + " 0\n";
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column) {
            const double x = 0.01 * column;
            const double y = 0.01 * row;
            // The height is 0 in the middle of the plate and 0.04 at its corners, enough to make
            // the light vary over it.
            const double bend = ((x - 0.2) * (x - 0.2) + (y - 0.2) * (y - 0.2)) / 2;
            // Six fixed decimals keep neighbours apart: the default format has six digits in all
            // and would write both 1000000 and 1000000.01 as 1e+06.
            file += QString("%1 %2 %3\n")
                        .arg(corner.x + x, 0, 'f', 6)
                        .arg(corner.y + y, 0, 'f', 6)
                        .arg(corner.z + bend, 0, 'f', 6)
                        .toStdString();
        }
    for (int row = 0; row + 1 < kSide; ++row)
        for (int column = 0; column + 1 < kSide; ++column) {
            const int at = row * kSide + column;
            // The corners are named round the square: for row 1, column 0 they are 41, 42, 83 and
            // 82.
            file += QString("4 %1 %2 %3 %4\n")
                        .arg(at)
                        .arg(at + 1)
                        .arg(at + kSide + 1)
                        .arg(at + kSide)
                        .toStdString();
        }
    return file;
}

/// The mean of each channel over the pixels that are not the background.
std::array<double, 3> meanColor(const QImage& picture, const QColor& background)
{
    std::array<double, 3> sum{};
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (isNear(pixel, background))
                continue;
            sum[0] += qRed(pixel);
            sum[1] += qGreen(pixel);
            sum[2] += qBlue(pixel);
            ++count;
        }
    for (double& channel : sum)
        channel /= std::max(count, 1);
    return sum;
}

TEST_F(Pictures, AModelFarFromTheOriginIsLitAsAtTheOrigin)
{
    // The screen first, then each format.
    const auto colors = [&](const char* name, const _DREAL3& corner) {
        open(QString("%1.off").arg(name), curvedPlateOff(corner));
        // A plate outside the view would leave nothing to average, so a tenth of the view must be
        // covered.
        EXPECT_GT(drawnPixels(), 640 * 400 / 10);
        std::vector<std::array<double, 3>> means{meanColor(frame(), background())};
        // The pictures are not scaled first, since a mean does not depend on their size.
        for (const QString& suffix : kSuffixes)
            means.push_back(meanColor(saved(name + suffix), background()));
        trigger("actionRemove");
        return means;
    };
    const auto near = colors("near", {});
    // Near 2e6 neighbouring single precision numbers are 0.125 apart, more than twelve steps of
    // the plate. The plate keeps its shape just if its place is subtracted in double precision.
    const auto far = colors("far", {1e6, 2e6, -5e5});
    for (std::size_t output = 0; output < near.size(); ++output)
        for (std::size_t channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(far[output][channel], near[output][channel], 10)
                << "channel " << channel << " of "
                << (output == 0 ? "the screen" : qPrintable(kSuffixes[int(output) - 1]));
}

TEST_F(Pictures, AModelFarFromTheOriginIsPlacedAsAtTheOrigin)
{
    // With its box, which shows where the model was measured.
    const auto shown = [&](const char* name, const _DREAL3& corner) {
        open(QString("%1.off").arg(name), curvedPlateOff(corner));
        trigger("actionViewBoundingBox");
        const QImage picture = frame();
        trigger("actionRemove");
        return picture;
    };
    const QImage near = shown("near", {});
    // Rounded coordinates would move the plate or its box by far more than the 255 pixels that may
    // differ.
    EXPECT_LT(countDifferences(shown("far", {1e6, 2e6, -5e5}), near, 16), 640 * 400 / 1000);
}

TEST_F(Pictures, APngIsCompressed)
{
    showFunction();
    const QImage picture = saved("small.png");
    expectShowsFrame(picture);
    // Unpacked, it would take three bytes a pixel.
    EXPECT_LT(QFileInfo(files.path("small.png")).size(), picture.width() * picture.height() / 4);
}

TEST_F(Pictures, ARussianNameAndADecimalCommaDoNoHarm)
{
    const RussianLocale russian;
    // Without this check the test would pass unnoticed on a system where the Russian locale did
    // not take effect.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    showFunction();
    expectEveryFormatShowsFrame("Рисунок");
    expectPageShowsFrame("Страница.pdf");
    // Saving and printing may use a decimal point inside, but must give the process its comma
    // back.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
}

TEST_F(Pictures, LinesAndPointsKeepTheirThickness)
{
    open("triangle.off", kTriangleOff);
    trigger("actionViewSurfaceEdges");
    trigger("actionViewPoint");
    settings().colors.points = "#ff0000";
    settings().lineThickness = 6;
    settings().pointThickness = 30;
    view().applySettings();
    // The offset goes left and down from the corner, off the triangle but within the point, whose
    // half width is 15. The colour is read from the screen, so the checks hold however the point
    // is shaded.
    const QColor point = frame().pixelColor(positionOf({0, 0, 0}) + QPoint(-7, 7));
    ASSERT_FALSE(isNear(point, background()));
    for (const QString& suffix : kSuffixes) {
        const QImage picture = atViewSize(saved("thick" + suffix));
        for (const QColor& color : {QColor(Qt::black), point}) {
            // Roughly: points may be round or square, and faces cover lines differently.
            const int onScreen = countPixels(frame(), color, 40);
            // A line that kept its width in pixels while the picture doubled would lose about half
            // its area when scaled back.
            EXPECT_THAT(countPixels(picture, color, 40), AllOf(Gt(onScreen / 2), Lt(onScreen * 2)))
                << qPrintable(suffix + color.name());
        }
    }
}

TEST_F(Pictures, EveryLineGrowsWithTheQuality)
{
    // Pictures are now 2560 x 1600. A line that did not grow would shrink to a quarter of its
    // width on scaling back and blend into its surroundings.
    settings().printingQuality = 4;
    settings().axisThickness = 3;
    settings().colors.axis = "#ff00ff";
    settings().colors.isolines = "#000000";
    settings().colors.selection = "#ffffff";
    view().applySettings();
    showFunction();
    trigger("actionViewColorLines");
    trigger("actionShowAxes");
    trigger("actionViewBoundingBox");
    trigger("actionRuler");
    // With the ruler on, two clicks with Shift held measure the distance between two corners of
    // the model.
    for (const _DREAL3& point : {_DREAL3{0, 0, 0}, _DREAL3{2, 2, 1}})
        click(view(), positionOf(point), Qt::ShiftModifier);
    const QImage screen = frame();
    // The colours of the faces run from blue through green to red.
    for (const QString& suffix : {QString(".png"), QString(".bmp")}) {
        const QImage picture = atViewSize(saved("lines" + suffix));
        for (const QColor& color : {QColor(Qt::magenta), QColor(Qt::black), QColor(Qt::white)}) {
            const int onScreen = countPixels(screen, color, 60);
            // Each colour must be well present on the screen, as the limits below are fractions of
            // its count.
            ASSERT_GT(onScreen, 100) << qPrintable(color.name());
            EXPECT_THAT(countPixels(picture, color, 60),
                        AllOf(Gt(onScreen * 2 / 3), Lt(onScreen * 3 / 2)))
                << qPrintable(suffix + color.name());
        }
    }
}

TEST_F(Pictures, TextsStandWhereTheScreenHasThem)
{
    settings().colors.axis = "#ff00ff";
    open("triangle.off", kTriangleOff);
    trigger("actionShowAxes");
    trigger("actionRuler");
    for (const _DREAL3& point : {_DREAL3{0, 0, 0}, _DREAL3{0, 4, 0}})
        click(view(), positionOf(point), Qt::ShiftModifier);

    // Beside the middle of the measured line, which runs from (0, 0, 0) to (0, 4, 0).
    const QRect distance(positionOf({0, 2, 0}) + QPoint(6, -20), QSize(60, 18));
    // Counted from the middle of the view, (320, 200), where the axes cross.
    const QRect letterX(QPoint(320 + 185, 200 - 22), QSize(16, 12));
    // Leaves out .jpg, the first suffix.
    for (const QString& suffix : kSuffixes.mid(1)) {
        const QImage picture = atViewSize(saved("texts" + suffix));
        EXPECT_GT(countPixels(picture.copy(distance), Qt::white, 40), 30) << qPrintable(suffix);
        EXPECT_GT(countPixels(picture.copy(letterX), Qt::magenta, 60), 10) << qPrintable(suffix);
    }
    // The PDF must hold the labels as text that can be extracted, not as shapes. The measured
    // length is 4, hence "S = 4".
    EXPECT_THAT(runTool("pdftotext", {"-raw", files.path("texts.pdf"), "-"}).toStdString(),
                AllOf(HasSubstr("S = 4"), HasSubstr("X"), HasSubstr("Y")));
}

TEST_F(Pictures, AClosedSurfaceWithItsEdgesIsAsOnScreen)
{
    openSphere();
    ASSERT_GT(drawnPixels(), 50000);
    for (const QString& suffix : kVectorSuffixes) {
        SCOPED_TRACE(qPrintable(suffix));
        expectShowsFrame(saved("sphere" + suffix));
    }
    // The readers of the other formats draw thin lines wider.
    trigger("actionViewSurfaceEdges");
    // Taken after the edges are switched on, so it counts what the screen shows of them.
    const int onScreen = countPixels(frame(), Qt::black, 60);
    EXPECT_THAT(countPixels(saved("edges.svg"), Qt::black, 60),
                AllOf(Gt(onScreen * 2 / 3), Lt(onScreen * 3 / 2)));
}

// The formats blend only by alpha, which cannot brighten what lies behind as the screen does.
TEST_F(Pictures, ATransparentModelBlendsAsOnScreen)
{
    openSphere();
    trigger("actionViewTransparent");
    for (const QString& suffix : {QString(".svg"), QString(".pdf")}) {
        SCOPED_TRACE(qPrintable(suffix));
        const QImage picture = atViewSize(saved("sphere" + suffix));
        // The colours may lie further apart than in expectShowsFrame, 48 against 32, but no more
        // pixels may differ.
        EXPECT_LT(countDifferences(picture, frame(), 48), 640 * 400 / 100);
    }
}

TEST_F(Pictures, WhatLiesBehindATransparentFaceShowsThroughIt)
{
    // A small triangle behind a large one.
    open("two.off", "OFF\n6 2 0\n0 0 1\n4 0 1\n0 4 1\n1 1 0\n2 1 0\n1 2 0\n3 0 1 2\n3 3 4 5\n");
    trigger("actionViewTransparent");
    const auto showsThrough = [this](const QString& name) {
        const QImage picture = saved(name);
        // The point (1.3, 1.3) lies in front of the small triangle, (0.5, 0.5) does not, and both
        // are on the one flat large face. A difference in colour can therefore come from the small
        // triangle alone. Positions of the view fit the picture because vector pictures are read
        // at its size.
        return !isNear(picture.pixelColor(positionOf({1.3, 1.3, 0})),
                       picture.pixelColor(positionOf({0.5, 0.5, 0})), 15);
    };
    EXPECT_TRUE(showsThrough("exact.svg"));
    EXPECT_TRUE(showsThrough("exact.pdf"));
    settings().isBSPenable = false;
    // Without the BSP the faces behind do not show through, which is the price of the quick way.
    EXPECT_FALSE(showsThrough("quick.pdf"));
}

TEST_F(Pictures, AViewWithNothingToDrawGivesTheBackground)
{
    open("cube.off", kCubeOff);
    // The scene still has a model, but none of it is drawn.
    model().setVisible(false);
    expectEveryFormatShowsFrame("empty");
}

TEST_F(Pictures, ASceneBeyondTheFirstFeedbackBufferIsWhole)
{
    // A triangle takes 23 values. The last one covers the others.
    constexpr int kHidden = 450'000;
    // The small triangle is repeated and the large one written last, so a picture that is cut
    // short lacks the large one and differs clearly from the screen.
    const QByteArray file = "OFF\n6 " + QByteArray::number(kHidden + 1) +
                            " 0\n0 0 1\n4 0 1\n0 4 1\n1 1 0\n1.01 1 0\n1 1.01 0\n" +
                            QByteArray("3 3 4 5\n").repeated(kHidden) + "3 0 1 2\n";
    open("many.off", file.toStdString());
    // Makes sure that loading kept the repeated triangles; merged ones would never fill the
    // buffer.
    ASSERT_EQ(countOf(model().blocks().front()->triangles), kHidden + 1);
    settings().isBSPenable = false;
    expectShowsFrame(saved("many.pdf"));
}

TEST_F(Pictures, AQualityBeyondReachGivesTheLargestFactorThatWorks)
{
    showFunction();
    settings().printingQuality = 0;
    // A quality of 0 counts as 1 and gives a picture of the view's own size.
    EXPECT_EQ(largeFrame(view()).size(), view().size());

    // The full factor would mean 40,960 x 25,600 pixels, so a smaller one has to be found.
    settings().printingQuality = 64;
    const QImage picture = largeFrame(view());
    const int factor = picture.width() / view().width();
    EXPECT_THAT(factor, AllOf(Gt(4), Lt(64)));
    // Both sides must have grown by the same whole factor, so the picture is complete and not cut
    // off at some limit.
    EXPECT_EQ(picture.size(), view().size() * factor);
    expectShowsFrame(picture.scaled(view().size()));
}

TEST_F(Pictures, TheSuffixInAnyCaseOrElseTheFilterGivesTheFormat)
{
    showFunction();
    // Each case holds the typed name, the chosen filter and the file expected. A known suffix wins
    // over the filter in any case of letters; a missing or unknown one gets the filter's added, so
    // "e.txt" with "*.bmp" becomes "e.txt.bmp".
    const std::array<std::array<QString, 3>, 5> cases{{{"a.PNG", "*.svg", "a.PNG"},
                                                       {"b.Eps", "*.png", "b.Eps"},
                                                       {"c.jpeg", "*.png", "c.jpeg"},
                                                       {"d", "*.ps", "d.ps"},
                                                       {"e.txt", "*.bmp", "e.txt.bmp"}}};
    for (const auto& [typed, filter, written] : cases) {
        SCOPED_TRACE(qPrintable(typed));
        chooseWithFilter(typed, filter);
        trigger("actionSaveAsImage");
        expectShowsFrame(readPicture(files.path(written)));
    }
    dialogs.cancel();
    trigger("actionSaveAsImage");
    // The five pictures and grid.dat make six; the cancelled dialog added none.
    EXPECT_EQ(QDir(files.path(".")).entryList(QDir::Files).size(), countOf(cases) + 1);
}

TEST_F(Pictures, ACompletedNameReplacesAFileOnlyIfTheUserAgrees)
{
    showFunction();
    const QString path = files.write("old.png", "old");
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        // In the second round this shows that the answer No left the file alone.
        EXPECT_EQ(files.read("old.png"), "old");
        // The typed "old" names no existing file. The clash appears once the suffix is added, so
        // the question has to be asked after that.
        chooseWithFilter("old", "*.png");
        dialogs.answerMessage(answer);
        trigger("actionSaveAsImage");
        EXPECT_TRUE(dialogs.lastMessage().text.contains(path));
    }
    expectShowsFrame(readPicture(path));
}

TEST_F(Pictures, AFailedSaveIsReportedAndLeavesTheOldFile)
{
    showFunction();
    // Passing the size limit raises this signal, which ends the process by default. Ignored, it
    // lets the write fail with an error that the program can report.
    std::signal(SIGXFSZ, SIG_IGN); // The test's own output may go to a file.
    rlimit earlier{};
    getrlimit(RLIMIT_FSIZE, &earlier);
    for (const QString& suffix : kSuffixes) {
        const QString path = files.write("old" + suffix, "old");
        dialogs.chooseFile(path);
        // Two boxes follow in this order: the question about replacing the file, then the error.
        dialogs.answerMessage(QMessageBox::Yes);
        dialogs.answerMessage();
        {
            // The hard limit stays as it was, since an ordinary process could not raise it again.
            const rlimit small{2000, earlier.rlim_max};
            setrlimit(RLIMIT_FSIZE, &small);
            // Lifts the limit on leaving the block, before the next round writes its own file.
            const auto lift = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &earlier); });
            trigger("actionSaveAsImage");
        }
        EXPECT_EQ(dialogs.lastMessage().text, path + ": Error: saving the file failed.");
        EXPECT_EQ(files.read("old" + suffix), "old");
    }
    // The seven old files and grid.dat; a partly written file under another name would raise the
    // count.
    EXPECT_EQ(QDir(files.path(".")).entryList(QDir::Files).size(), kSuffixes.size() + 1);
}

TEST_F(Pictures, AFailedSaveLeavesNoFileAndNamesItsCause)
{
    showFunction();
    const std::pair<int, QString> causes[] = {
        {ENOSPC, "Error: there is no space left on the disk."},
        {EACCES, "Error: writing there is not permitted."},
        {ENOMEM, "Error: there is no memory."},
    };
    for (qsizetype index = 0; index < kSuffixes.size(); ++index) {
        // The causes take turns over the seven formats: .jpg gets the first, .png the second, .bmp
        // the third, .svg the first again.
        const auto& [systemError, text] = causes[index % std::size(causes)];
        const QString path = files.path("new" + kSuffixes[index]);
        SCOPED_TRACE(qPrintable(path));
        dialogs.chooseFile(path);
        dialogs.answerMessage();
        // The picture is drawn and written before its file is made durable.
        failNextWrite(WriteStep::Sync, 0, systemError);
        trigger("actionSaveAsImage");
        EXPECT_EQ(dialogs.lastMessage().text, path + ": " + text);
    }
    // Hidden files are searched as well, so a temporary file whose name begins with a dot would be
    // found.
    EXPECT_EQ(QDir(files.path(".")).entryList({"new*", ".*"}, QDir::Files | QDir::Hidden),
              QStringList());
    // The failure was for one write; the same name can be saved afterwards.
    expectShowsFrame(saved("new.png"));
}

TEST_F(Pictures, APictureOfABlockThatCannotBeDrawnIsNotWrittenAndTheViewDrawsOn)
{
    // More triangles than the renderer is sent at once.
    open("surface.off", squareLatticeOff(100));
    const QImage before = frame();
    for (const QString& suffix : kSuffixes) {
        SCOPED_TRACE(qPrintable(suffix));
        const QString old = files.write("old" + suffix, "old");
        // Each format is tried over an existing file and under a new name, since the first must
        // survive and the second must not appear.
        for (const QString& path : {old, files.path("new" + suffix)}) {
            dialogs.chooseFile(path);
            // The question about replacing comes up for the existing file alone. An answer queued
            // for the new name would be left for the error box, and the rest would shift.
            if (path == old)
                dialogs.answerMessage(QMessageBox::Yes);
            dialogs.answerMessage();
            {
                // Memory is short during the save alone, so the checks and the drawing below run
                // normally.
                const FreeMemoryBound low(1e6);
                trigger("actionSaveAsImage");
            }
            EXPECT_EQ(dialogs.lastMessage().text, path + ": Error: there is no memory.");
        }
        EXPECT_EQ(files.read("old" + suffix), "old");
        EXPECT_FALSE(QFileInfo::exists(files.path("new" + suffix)));
    }
    // Seven old files and surface.off.
    EXPECT_EQ(QDir(files.path(".")).entryList(QDir::Files).size(), kSuffixes.size() + 1);
    view().update();
    settle();
    // The tolerance of 0 demands the very same pixels, so the block that failed in the picture
    // must be drawn whole on the screen again.
    EXPECT_EQ(countDifferences(frame(), before, 0), 0);
    expectShowsFrame(saved("after.png"));
}

TEST_F(Pictures, AVectorPageThatWouldNotFitTheMemoryIsNotBegun)
{
    open("cube.off", kCubeOff);
    for (const QString& suffix : kVectorSuffixes) {
        SCOPED_TRACE(qPrintable(suffix));
        const QString path = files.path("cube" + suffix);
        dialogs.chooseFile(path);
        dialogs.answerMessage();
        {
            // A hundredth of the bound in the test before. The cube itself needs very little, so
            // here it is the page that does not fit.
            const FreeMemoryBound low(1e4);
            trigger("actionSaveAsImage");
        }
        EXPECT_EQ(dialogs.lastMessage().text, path + ": Error: there is no memory.");
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    // With memory back, the same model can be saved in full.
    expectShowsFrame(saved("after.svg"));
}

TEST_F(Pictures, APageThatCannotBeWrittenIsReported)
{
    showFunction();
    QPrinter printer;
    // The folder "missing" is not created, so the printer cannot open its file.
    printer.setOutputFileName(files.path("missing/page.pdf"));
    dialogs.answerMessage();
    // Called directly with a printer of its own, without the preview, so the one queued answer
    // goes to the error box.
    printGLprint(view(), &printer);
    EXPECT_EQ(dialogs.lastMessage().text,
              printer.outputFileName() + ": Error: saving the file failed.");
}

} // namespace
