#include "app/support/WindowTest.h"
#include "view/StatusText.h"

#include <QApplication>
#include <QProgressBar>

namespace {

struct Glimpse {
    QString message;
    int value;
    int maximum;
};

/// What the status bar shows each time the progress bar is painted, and whether the wait cursor is
/// on each time the view is.
class Watcher : public QObject {
public:
    Watcher(QProgressBar& bar, QWidget& view, const std::function<QString()>& message)
        : m_bar(bar), m_view(view), m_message(message)
    {
        bar.installEventFilter(this);
        view.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == &m_bar)
            glimpses.push_back({m_message(), m_bar.value(), m_bar.maximum()});
        if (event->type() == QEvent::Paint && watched == &m_view)
            framesWithWaitCursor.push_back(QApplication::overrideCursor() != nullptr);
        return false;
    }

    std::vector<Glimpse> glimpsesOf(const QString& message) const
    {
        std::vector<Glimpse> found;
        std::ranges::copy_if(glimpses, std::back_inserter(found),
                             [&](const Glimpse& glimpse) { return glimpse.message == message; });
        return found;
    }

    std::vector<Glimpse> glimpses;
    std::vector<bool> framesWithWaitCursor;

private:
    QProgressBar& m_bar;
    QWidget& m_view;
    std::function<QString()> m_message;
};

/// Text that fills many buffers of the reader.
std::string manyFacets(int count)
{
    std::string text = "solid many\n";
    for (int facet = 0; facet < count; ++facet) {
        const std::string x = std::to_string(facet);
        text += "facet normal 0 0 1\nouter loop\nvertex " + x + " 0 0\nvertex " + x +
                " 1 0\nvertex " + x + " 0 1\nendloop\nendfacet\n";
    }
    return text + "endsolid many\n";
}

class Progress : public WindowTest {
protected:
    StatusProgress& progress() const { return child<StatusProgress>(window()); }
    QProgressBar& bar() const { return child<QProgressBar>(window(), "progressBar"); }

    std::unique_ptr<Watcher> watch()
    {
        return std::make_unique<Watcher>(bar(), view(), [this] { return statusText(); });
    }
};

TEST_F(Progress, ALoadShowsHowFarItHasComeAndItsFrameComesWithTheWaitCursor)
{
    const QString path = files.write("many.stl", manyFacets(8000));
    progress().setDelays(0, 0);
    const auto watcher = watch();
    open(path);

    // The steps after the reading show their messages as they come.
    const std::vector<Glimpse> glimpses = watcher->glimpsesOf("Loading file...");
    EXPECT_FALSE(watcher->glimpsesOf("Preparing data for draw...").empty());
    ASSERT_GE(glimpses.size(), 5U);
    for (std::size_t index = 1; index < glimpses.size(); ++index)
        EXPECT_GE(glimpses[index].value, glimpses[index - 1].value);
    EXPECT_LT(glimpses.front().value, 200);
    EXPECT_EQ(glimpses.back().value, glimpses.back().maximum);

    EXPECT_FALSE(bar().isVisible());
    EXPECT_EQ(statusText(), "X in [0;7999]; Y in [0;1]; Z in [0;1]");
    ASSERT_FALSE(watcher->framesWithWaitCursor.empty());
    EXPECT_TRUE(watcher->framesWithWaitCursor.front());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Progress, ASaveShowsThatItIsWorking)
{
    open("many.stl", manyFacets(8000));
    progress().setDelays(0, 0);
    const auto watcher = watch();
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
    window().resize(640, 480);
    settle();
    progress().setDelays(0, 0);
    const auto watcher = watch();
    dialogs.enterValue("0.001");
    trigger("actionSplice");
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
    EXPECT_GT(strips.back(), strips.front());
    EXPECT_TRUE(QFile::exists("picture.png"));
}

TEST_F(Progress, IsosurfacesShowHowFarTheyHaveCome)
{
    constexpr int kSide = 24;
    std::string grid = "VARIABLES = \"X\", \"Y\", \"Z\", \"F\"\nZONE I=" + std::to_string(kSide) +
                       ", J=" + std::to_string(kSide) + ", K=" + std::to_string(kSide) +
                       ", F=POINT\n";
    for (int k = 0; k < kSide; ++k)
        for (int j = 0; j < kSide; ++j)
            for (int i = 0; i < kSide; ++i)
                grid += std::to_string(i) + " " + std::to_string(j) + " " + std::to_string(k) +
                        " " + std::to_string(i + j + k) + "\n";
    open("grid.dat", grid);
    progress().setDelays(0, 0);
    const auto watcher = watch();
    trigger("actionViewIsoIntersect");
    std::vector<int> layers;
    for (const Glimpse& glimpse : watcher->glimpsesOf("Building model..."))
        if (glimpse.maximum > 0)
            layers.push_back(glimpse.value);
    ASSERT_GE(layers.size(), 5U);
    EXPECT_GT(*std::ranges::max_element(layers), *std::ranges::min_element(layers));
}

TEST_F(Progress, ShowsOnlyWorkThatTakesAWhileAndPaintsAFewTimesASecond)
{
    const QString path = files.write("many.stl", manyFacets(8000));
    for (const auto& [showAfter, paintEvery, paints] :
         {std::tuple{60'000, 0, 0U}, {0, 60'000, 1U}}) {
        progress().setDelays(showAfter, paintEvery);
        const auto watcher = watch();
        open(path);
        EXPECT_EQ(watcher->glimpsesOf("Loading file...").size(), paints);
    }
}

} // namespace
