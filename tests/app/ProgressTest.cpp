/*
 * Drives loads, saves and model operations through the main window and checks what the user sees
 * meanwhile: the progress bar, the status message and the wait cursor. A Watcher sits as an event
 * filter on the bar, the status bar and the view and takes a record whenever one of them is
 * painted. The tests follow one order: prepare the input, set the delays, create the watcher, run
 * the action, then read the records. Text generators supply models large enough for progress to be
 * painted several times.
 */
#include "app/support/WindowTest.h"
#include "view/StatusText.h"

#include <QApplication>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>

namespace {

// One painted state. A maximum of 0 means the amount of work was not known, so its value says
// nothing about progress, and tests that compare values drop such glimpses first.
struct Glimpse {
    QString message;
    int value;
    int maximum;
    bool waitCursor = false;
};

bool showsWaitCursor()
{
    // The pointer is null while no override cursor is set, so it has to be tested before the shape
    // is read.
    return QApplication::overrideCursor() != nullptr &&
           QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

/// What the status bar shows each time it or the progress bar is painted, and whether the wait
/// cursor is on each time the view is.
class Watcher : public QObject {
public:
    // The bar must already have a parent, as that parent is taken to be the status bar. The
    // watcher keeps references to the widgets and so must not be used after they are gone. Qt
    // drops the filters by itself when the watcher is destroyed.
    Watcher(QProgressBar& bar, QWidget& view, const std::function<QString()>& message)
        : m_bar(bar), m_statusBar(*bar.parentWidget()), m_view(view), m_message(message)
    {
        bar.installEventFilter(this);
        m_statusBar.installEventFilter(this);
        view.installEventFilter(this);
    }

    // Qt calls this before the widget handles the event, so the records hold the state that is
    // about to be painted. The message is fetched anew for each record through the callback.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == &m_bar)
            glimpses.push_back({m_message(), m_bar.value(), m_bar.maximum(), showsWaitCursor()});
        if (event->type() == QEvent::Paint && watched == &m_statusBar)
            statusPaints.push_back({m_message(), 0, 0, showsWaitCursor()});
        if (event->type() == QEvent::Paint && watched == &m_view)
            framesWithWaitCursor.push_back(QApplication::overrideCursor() != nullptr);
        // False hands the event on to the widget. Returning true would swallow the paint, and the
        // bar, status bar and view would stay blank.
        return false;
    }

    /// Whether the status bar was painted with the message and the wait cursor on.
    bool sawBusy(const QString& message) const
    {
        return std::ranges::any_of(statusPaints, [&](const Glimpse& seen) {
            return seen.message == message && seen.waitCursor;
        });
    }

    // Returns copies in the order of painting, so the front is the earliest glimpse with that
    // message and the back the latest.
    std::vector<Glimpse> glimpsesOf(const QString& message) const
    {
        std::vector<Glimpse> found;
        std::ranges::copy_if(glimpses, std::back_inserter(found),
                             [&](const Glimpse& glimpse) { return glimpse.message == message; });
        return found;
    }

    std::vector<Glimpse> glimpses;
    std::vector<Glimpse> statusPaints; ///< Without a value.
    std::vector<bool> framesWithWaitCursor;

private:
    QProgressBar& m_bar;
    QWidget& m_statusBar;
    QWidget& m_view;
    std::function<QString()> m_message;
};

/// Text that fills many buffers of the reader.
std::string manyFacets(int count)
{
    // Facet n lies in the plane x = n with corners (n, 0, 0), (n, 1, 0) and (n, 0, 1), so no two
    // facets share a corner. With a count of 8000, x runs from 0 to 7999 while y and z stay within
    // 0 and 1.
    std::string text = "solid many\n";
    for (int facet = 0; facet < count; ++facet) {
        const std::string x = std::to_string(facet);
        text += "facet normal 0 0 1\nouter loop\nvertex " + x + " 0 0\nvertex " + x +
                " 1 0\nvertex " + x + " 0 1\nendloop\nendfacet\n";
    }
    return text + "endsolid many\n";
}

/// A grid of `ni` by `nj` by `nk` points, with a function that grows along the diagonal.
std::string gridText(int ni, int nj, int nk)
{
    std::string grid = "VARIABLES = \"X\", \"Y\", \"Z\", \"F\"\nZONE I=" + std::to_string(ni) +
                       ", J=" + std::to_string(nj) + ", K=" + std::to_string(nk) + ", F=POINT\n";
    for (int k = 0; k < nk; ++k)
        for (int j = 0; j < nj; ++j)
            for (int i = 0; i < ni; ++i)
                grid += std::to_string(i) + " " + std::to_string(j) + " " + std::to_string(k) +
                        " " + std::to_string(i + j + k) + "\n";
    return grid;
}

std::string gridText(int side)
{
    return gridText(side, side, side);
}

/// A square of `side` by `side` squares, each cut into two triangles.
std::string squareOfTriangles(int side)
{
    // A side of n squares has n + 1 points, and the header must agree with the lines that follow.
    // A side of 160 gives 161 * 161 = 25921 points and 2 * 160 * 160 = 51200 triangles.
    const int row = side + 1;
    std::string text =
        "OFF\n" + std::to_string(row * row) + " " + std::to_string(2 * side * side) + " 0\n";
    for (int j = 0; j < row; ++j)
        for (int i = 0; i < row; ++i)
            text += std::to_string(i) + " " + std::to_string(j) + " 0\n";
    const auto triangle = [](int a, int b, int c) {
        return "3 " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + "\n";
    };
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
            // The index of the square's lowest point, counted row by row as the points were
            // written. With a side of 160, the square at i = 0, j = 1 has corner 161 and gives the
            // triangles 161 162 323 and 161 323 322. They share the diagonal 161 to 323 and turn
            // the same way, so both face +Z.
            const int corner = j * row + i;
            text += triangle(corner, corner + 1, corner + row + 1);
            text += triangle(corner, corner + row + 1, corner + row);
        }
    return text;
}

class Progress : public WindowTest {
protected:
    StatusProgress& progress() const { return child<StatusProgress>(window()); }
    QProgressBar& bar() const { return child<QProgressBar>(window(), "progressBar"); }

    std::unique_ptr<Watcher> watch()
    {
        // The callback captures the fixture, so a watcher must not outlive its test. Each call
        // gives a new watcher with empty records.
        return std::make_unique<Watcher>(bar(), view(), [this] { return statusText(); });
    }
};

TEST_F(Progress, ALoadShowsHowFarItHasComeAndItsFrameComesWithTheWaitCursor)
{
    const QString path = files.write("many.stl", manyFacets(8000));
    // The first delay is how long work runs before the bar shows, the second the time between its
    // paints. Zero for both makes even a quick load paint often enough to be observed.
    progress().setDelays(0, 0);
    const auto watcher = watch();
    open(path);

    // The steps after the reading show their messages as they come.
    const std::vector<Glimpse> glimpses = watcher->glimpsesOf("Loading file...");
    EXPECT_FALSE(watcher->glimpsesOf("Preparing data for draw...").empty());
    ASSERT_GE(glimpses.size(), 5U);
    // Neighbouring values may be equal, since two paints can fall between steps, but the bar must
    // not move back.
    for (std::size_t index = 1; index < glimpses.size(); ++index)
        EXPECT_GE(glimpses[index].value, glimpses[index - 1].value);
    // A bar that first appeared near the end would still pass the order check, so the first value
    // has to be low as well.
    EXPECT_LT(glimpses.front().value, 200);
    EXPECT_EQ(glimpses.back().value, glimpses.back().maximum);

    EXPECT_FALSE(bar().isVisible());
    // 8000 facets, numbered from 0, put the largest x at 7999.
    EXPECT_EQ(statusText(), "X in [0;7999]; Y in [0;1]; Z in [0;1]");
    ASSERT_FALSE(watcher->framesWithWaitCursor.empty());
    // The first frame of the new model must be painted before the cursor is restored, and the next
    // check makes sure that it is restored in the end.
    EXPECT_TRUE(watcher->framesWithWaitCursor.front());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Progress, ASaveShowsThatItIsWorking)
{
    open("many.stl", manyFacets(8000));
    progress().setDelays(0, 0);
    const auto watcher = watch();
    // Answers to dialogs are lined up before the action that opens them.
    dialogs.chooseFile(files.path("copy.stl"));
    trigger("actionSaveAsTextSTL");
    ASSERT_GE(watcher->glimpses.size(), 5U);
    EXPECT_EQ(watcher->glimpses.front().message, "Saving file");
    EXPECT_EQ(watcher->glimpses.front().maximum, 0); // How much there is to write is not known.
    EXPECT_FALSE(bar().isVisible());
}

TEST_F(Progress, AnOperationAndAPictureShowHowFarTheyHaveCome)
{
    open("many.stl", manyFacets(8000));
    window().showNormal();
    // A fixed size keeps the view, and so the picture made from it, from depending on the size of
    // the screen.
    window().resize(640, 480);
    settle();
    progress().setDelays(0, 0);
    const auto watcher = watch();
    dialogs.enterValue("0.001");
    trigger("actionSplice");
    // Marks where the records of the splice end. The same watcher goes on recording during the
    // picture, and the loop below starts from here.
    const std::size_t spliced = watcher->glimpses.size();
    EXPECT_GE(spliced, 5U);

    view().drawSettings.printingQuality = 8; // Drawn in strips.
    dialogs.chooseFile(files.path("picture.png"));
    trigger("actionSaveAsImage");
    std::vector<int> strips;
    for (std::size_t index = spliced; index < watcher->glimpses.size(); ++index)
        if (watcher->glimpses[index].maximum > 0)
            strips.push_back(watcher->glimpses[index].value);
    ASSERT_GE(strips.size(), 2U);
    EXPECT_TRUE(std::ranges::is_sorted(strips));
    // A bar that stood still would also count as sorted, so real growth is checked separately.
    EXPECT_GT(strips.back(), strips.front());
    EXPECT_TRUE(QFile::exists("picture.png"));
}

TEST_F(Progress, IsosurfacesShowHowFarTheyHaveCome)
{
    open("grid.dat", gridText(24));
    progress().setDelays(0, 0);
    const auto watcher = watch();
    trigger("actionViewIsoIntersect");
    std::vector<int> layers;
    for (const Glimpse& glimpse : watcher->glimpsesOf("Building model..."))
        if (glimpse.maximum > 0)
            layers.push_back(glimpse.value);
    ASSERT_GE(layers.size(), 5U);
    // Compares the extremes only, so this asks that the bar moved, not that it moved in order.
    EXPECT_GT(*std::ranges::max_element(layers), *std::ranges::min_element(layers));
}

// The grid of 2 by 200 by 200 points has 1 by 199 by 199 = 39601 cells, which is enough work after
// the walk for several paints.
TEST_F(Progress, TheMeshOfAGridShowsHowFarItsPreparationHasCome)
{
    // One layer of cells across I, which the walk over the grid reports as a single step: what
    // moves the bar is the preparation of the new mesh.
    open("layer.dat", gridText(2, 200, 200));
    progress().setDelays(0, 0);
    const auto watcher = watch();
    trigger("actionGridToMesh");
    std::vector<int> values;
    for (const Glimpse& glimpse : watcher->glimpsesOf("Building model..."))
        if (glimpse.maximum > 0)
            values.push_back(glimpse.value);
    ASSERT_GE(values.size(), 3U);
    EXPECT_GT(*std::ranges::max_element(values), *std::ranges::min_element(values));
    EXPECT_FALSE(bar().isVisible());
}

TEST_F(Progress, TheFirstFrameOfALargeModelShowsHowFarItHasCome)
{
    // More triangles than the renderer is sent at once.
    const QString path = files.write("square.off", squareOfTriangles(160));
    progress().setDelays(0, 0);
    // Created before the model is opened, because the frame of interest is the first one, drawn as
    // part of opening.
    const auto watcher = watch();
    open(path);
    std::vector<int> values;
    for (const Glimpse& glimpse : watcher->glimpsesOf("Drawing..."))
        if (glimpse.maximum > 0)
            values.push_back(glimpse.value);
    ASSERT_GE(values.size(), 2U);
    EXPECT_TRUE(std::ranges::is_sorted(values));
    EXPECT_GT(values.back(), values.front());
    EXPECT_FALSE(bar().isVisible());

    // The frames of a model being turned are not steps of their own.
    const auto turned = watch();
    view().update();
    settle();
    EXPECT_TRUE(turned->glimpses.empty());
}

TEST_F(Progress, APictureInStripsOfALargeModelCountsOnlyItsRows)
{
    open("square.off", squareOfTriangles(160));
    window().showNormal();
    window().resize(640, 480);
    settle();
    view().drawSettings.printingQuality = 8;
    progress().setDelays(0, 0);
    const auto watcher = watch();
    dialogs.chooseFile(files.path("picture.png"));
    trigger("actionSaveAsImage");
    std::vector<int> rows;
    for (const Glimpse& glimpse : watcher->glimpsesOf("Saving picture..."))
        if (glimpse.maximum > 0)
            rows.push_back(glimpse.value);
    ASSERT_GE(rows.size(), 2U);
    // Each strip draws the whole large model again, and drawing such a model can report progress
    // itself. If those reports reached the bar too, its value would fall back within a strip and
    // the order would break.
    EXPECT_TRUE(std::ranges::is_sorted(rows));
}

TEST_F(Progress, ShowsOnlyWorkThatTakesAWhileAndPaintsAFewTimesASecond)
{
    const QString path = files.write("many.stl", manyFacets(8000));
    // In the first case the bar is held back far longer than the load lasts, so it is not painted
    // at all. In the second it shows at once, but the next paint is not due before the load is
    // over, which leaves exactly one.
    for (const auto& [showAfter, paintEvery, paints] :
         {std::tuple{60'000, 0, 0U}, {0, 60'000, 1U}}) {
        progress().setDelays(showAfter, paintEvery);
        const auto watcher = watch();
        open(path);
        EXPECT_EQ(watcher->glimpsesOf("Loading file...").size(), paints);
    }
}

TEST_F(Progress, LongStepsShowTheWaitCursorAndTheirMessageAtOnce)
{
    const std::string grid = gridText(24);
    const std::string facets = manyFacets(8000);
    struct Step {
        const char* file;
        // A reference, so the long texts are not copied for each step. The strings it refers to
        // are locals declared before the loop and outlive it.
        const std::string& text;
        const char* action;
        QString message;
    };
    for (const auto& [file, text, action, message] :
         {Step{"grid.dat", grid, "actionViewIsoIntersect", "Building model..."},
          {"grid.dat", grid, "actionGridToMesh", "Building model..."},
          {"many.stl", facets, "actionSplice", "Splicing model..."}}) {
        // Opened anew on each pass, since the action before it has changed what the window holds.
        // The watcher comes later, so frames of this load are not mistaken for those of the
        // action.
        open(file, text);
        // The bar never comes, so what shows, the step shows itself.
        progress().setDelays(60'000, 60'000);
        const auto watcher = watch();
        if (QString(action) == "actionSplice")
            dialogs.enterValue("0.001");
        trigger(action);
        EXPECT_TRUE(watcher->sawBusy(message)) << action;
        // The frame of a large result takes a while of its own.
        EXPECT_THAT(watcher->framesWithWaitCursor, testing::Contains(true)) << action;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << action;
    }
}

TEST_F(Progress, IsosurfacesBuiltOnManyThreadsShowHowFarAllHaveCome)
{
    open("grid.dat", gridText(24));
    progress().setDelays(0, 0);
    const auto watcher = watch();
    trigger("actionViewIsoIntersect");
    std::vector<Glimpse> known;
    // Glimpses without a known total are left out, as their value could not be compared with a
    // maximum.
    std::ranges::copy_if(watcher->glimpsesOf("Building model..."), std::back_inserter(known),
                         [](const Glimpse& glimpse) { return glimpse.maximum > 0; });
    ASSERT_FALSE(known.empty());
    // The value is a total over the threads. It must not fall when they report in turn, and the
    // last one painted must reach the maximum, so no thread's share is missing.
    EXPECT_TRUE(std::ranges::is_sorted(known, {}, &Glimpse::value));
    EXPECT_EQ(known.back().value, known.back().maximum);
    EXPECT_TRUE(std::ranges::all_of(known, &Glimpse::waitCursor));
}

TEST_F(Progress, WhatAClosedFileDialogCoveredIsPaintedBeforeTheLoadBegins)
{
    open(samplePath("knot.off"));
    const QImage before = frame();
    /// The view as the screen shows it when the load first reports.
    struct Grab final : ProgressListener {
        explicit Grab(QWidget& view) : view(view) {}
        void progressed(std::int64_t /*done*/, std::int64_t /*total*/) override
        {
            // Keeps the first report only, as later ones may come after the screen has been
            // repainted. The picture is taken from the screen rather than by rendering the view,
            // because rendering would hide an area that the dialog left unpainted.
            if (picture.isNull())
                picture = view.screen()
                              ->grabWindow(view.winId())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
        }
        QWidget& view;
        QImage picture;
    } grab(view());
    // Declared after the listener and therefore destroyed before it.
    const ListeningToProgress listening(grab);
    dialogs.chooseFile(files.write("many.stl", manyFacets(100)));
    trigger("actionOpen");
    ASSERT_FALSE(grab.picture.isNull());
    // Allows a thousandth of the pixels to differ: 600 of them for a view of 1000 by 600.
    EXPECT_LT(countDifferences(before, grab.picture), before.width() * before.height() / 1000);
}

TEST_F(Progress, TheViewKeepsItsHeightWhetherTheBarShowsOrNot)
{
    window().showNormal();
    window().resize(1000, 800);
    settle();
    const int hidden = view().height();
    bar().show();
    settle();
    const int shown = view().height();
    // Taking the bar out of the status bar gives the height of a window without one, and both
    // earlier heights are measured against it.
    window().statusBar()->removeWidget(&bar());
    settle();
    EXPECT_EQ(hidden, view().height());
    EXPECT_EQ(shown, view().height());
}

} // namespace
