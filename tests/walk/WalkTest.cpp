// A careless user: random steps through the real window. scripts/walk takes long walks.

#include "app/SettingsFile.h"
#include "app/support/WindowTest.h"
#include "walk/Inputs.h"
#include "walk/Invariants.h"
#include "walk/Journal.h"
#include "walk/MouseSteps.h"
#include "walk/RandomAnswers.h"
#include "walk/RandomModels.h"

#include <QEventLoop>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QTreeWidget>

#include <unistd.h>

namespace {

// Does not count the scene, which is in the list of models as well.
constexpr int kMostModels = 7;
// Summed over all blocks of one model.
constexpr int kMostPoints = 3000;
constexpr int kStepsOfAHabit = 100;
// The average distance between restarts; each step rolls for one on its own.
constexpr int kStepsInARun = 300;
// Applies to one step, since each step sets the alarm anew.
constexpr unsigned kSecondsUntilHang = 120;

int numberFromEnvironment(const char* name, int otherwise)
{
    // A variable that is set but holds no number reads as 0.
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

bool isAvailable(const QAction* action)
{
    // An action with a menu merely opens it, one without text is typically a separator, and
    // actionClose would close the window under the walk.
    return action->isEnabled() && action->isVisible() && !action->text().isEmpty() &&
           !action->menu() && action->objectName() != "actionClose";
}

/// These build a large dialog or change the window, which takes as long as dozens of other steps.
bool isSlow(const QAction* action)
{
    // Anchored at the start only, so longer names that begin like this match too.
    static const QRegularExpression names(
        "^action(Open|SaveAs|Print|Preferences|ShowFullScreen|ChangeBackground|About)");
    return action->objectName().contains(names);
}

/// Does nothing to a disabled action.
void use(QAction& action)
{
    note({"  trigger", action.objectName().isEmpty() ? action.text() : action.objectName()});
    action.trigger();
}

bool isTooLarge(const ModelClass& model)
{
    int points = 0;
    for (const BasicClass* block : model.blocks())
        points += block->CountOfVertices();
    return points > kMostPoints || model.blockCount() > 20;
}

// Runs between quit() and start(), so that the next start finds the changed values. Keys are taken
// from those in the file and none are added; the changes are written at the latest when the
// QSettings object goes.
void editSettings(Dice& dice)
{
    QSettings file(settingsPath(), QSettings::IniFormat);
    for (int count = dice.below(12); count > 0; --count) {
        const QString key = dice.oneOf(file.allKeys());
        const QString value = dice.oneOf({"", "x", "true", "0", "-1", "1000", "2147483647"});
        note({"  set", key, "to", value});
        file.setValue(key, value);
    }
}

/// Events and deferred deletions then come in the same order as in the running program.
void runInEventLoop(const std::function<void()>& work)
{
    // The timer fires once exec() runs, so the work happens inside a running loop. A dialog opened
    // by it may run a loop of its own; quit() is reached only after the work has returned.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        work();
        loop.quit();
    });
    loop.exec();
    settle();
}

class Walk : public WindowTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        // Set before start(), so that a dialog that comes up during the start already finds its
        // answer.
        dialogs.answerOthers([this](QDialog& dialog) { answerAtRandom(dialog, m_files, m_dice); });
        start();
        window().showNormal();
        // Mouse positions follow from the size of the view, so each walk begins with the same
        // window size.
        window().resize(640, 480);
    }

    // Cancels the alarm of the last step, which would otherwise end the program during a later
    // test.
    void TearDown() override { alarm(0); }

    /// An alarm ends the program if the step hangs.
    void takeStep(int number)
    {
        alarm(kSecondsUntilHang);
        // Seeds the engine anew but keeps the name counts of rareOneOf, which run through the
        // whole walk.
        m_dice.startStep(GetParam(), number);
        const Step step = randomStep(number);
        note({QString("%1:").arg(number), step.name, "on", model().displayName()});
        runInEventLoop([&] { step.take(*this); });
        // Checked before keepSmall, so that the state is the one the step left behind. What
        // keepSmall or a restart changes is checked after the next step.
        checkInvariants(view(), objects());
        keepSmall();
        if (m_dice.oneIn(kStepsInARun))
            restartWithEditedSettings();
    }

private:
    // The weight is relative to those of the other steps, before the habits multiply it.
    struct Step {
        const char* name;
        int weight;
        std::function<void(Walk&)> take;
    };

    // Turns a gesture that takes a widget and dice into a member of Walk, which is the form that
    // Step::take can call.
    template <void (*gesture)(QWidget&, Dice&)>
    void useMouse()
    {
        gesture(view(), m_dice);
    }

    Step randomStep(int number)
    {
        static const std::array<Step, 17> steps{{
            {"action", 30, [](Walk& walk) { walk.triggerAction(false); }},
            {"slow action", 3, [](Walk& walk) { walk.triggerAction(true); }},
            {"panel", 32, &Walk::usePanel},
            {"click", 7, &Walk::useMouse<clickInView>},
            {"drag", 5, &Walk::useMouse<dragInView>},
            {"wheel", 1, &Walk::zoom},
            {"band", 2, &Walk::selectWithBand},
            {"pick", 3, &Walk::pickAnything},
            {"row", 4, [](Walk& walk) { clickObjectsRow(walk.objects(), walk.m_dice); }},
            {"objects command", 3, &Walk::runObjectsCommand},
            {"new model", 4, &Walk::addRandomModel},
            {"load", 2, &Walk::load},
            {"fixture", 8, &Walk::loadFixture},
            {"functions", 2, &Walk::showFunctions},
            {"materials", 1, [](Walk& walk) { walk.switchOn("actionViewFacesMaterial"); }},
            {"stereo", 1, &Walk::forceStereo},
            {"resize", 1, &Walk::resizeWindow},
        }};
        // The user has habits, which change now and then: some states take a run of like steps.
        Dice habits;
        // Steps count from 1, so these negative numbers never meet the seed of a step. Steps 1 to
        // 99 give -1 and steps 100 to 199 give -2, and all steps of such a stretch roll the same
        // habits.
        habits.startStep(GetParam(), -1 - number / kStepsOfAHabit);
        std::vector<const Step*> weighted;
        for (const Step& step : steps)
            weighted.insert(weighted.end(), step.weight * habits.oneOf({1, 1, 4, 8}), &step);
        // Each step stands in the list as often as its weight times its habit: "load", with weight
        // 2 and habit 8, takes 16 places. The pointers stay valid because the array is static.
        return *m_dice.oneOf(weighted);
    }

    QTreeWidget& objects() const { return child<QTreeWidget>(window(), "treeWidget_objects"); }

    void switchOn(const char* name)
    {
        // Triggering an action that is already checked would switch it off.
        if (!action(name).isChecked())
            use(action(name));
    }

    // Slow and quick actions are separate steps, so the few slow ones share a weight of 3 instead
    // of coming up as often as the others.
    void triggerAction(bool slow)
    {
        std::vector<QAction*> actions;
        for (QAction* candidate : window().findChildren<QAction*>())
            if (isAvailable(candidate) && isSlow(candidate) == slow)
                actions.push_back(candidate);
        use(*m_dice.rareOneOf(actions));
    }

    void usePanel() { fillIn(m_dice.rareOneOf(window().findChildren<QDockWidget*>())); }

    /// An input may remove its own panel.
    void fillIn(const QPointer<QDockWidget>& chosen)
    {
        if (!chosen)
            return;
        note({"  in", chosen->objectName()});
        panel(chosen->objectName());
        // The QPointer turns null when the panel is deleted, so it is asked again before each
        // input.
        for (int count = m_dice.between(1, 6); count > 0 && chosen; --count)
            useRandomInput(*chosen->widget(), m_dice);
    }

    void zoom() { turnWheel(view(), m_dice.between(-2, 2)); }

    void selectWithBand()
    {
        // The mode has to be on before the drag. The command that follows then meets whatever the
        // band has selected, perhaps nothing.
        switchOn("actionMassSelect");
        dragInView(view(), m_dice);
        use(action(m_dice.oneOf({"actionEditSelectMaterial", "actionCloneSelectionIntoModel",
                                 "actionMassSelectClean", "actionMassSelectCheck"})));
    }

    /// A single click seldom hits a point.
    void pickAnything()
    {
        // Ends at the first pick or after 12 clicks. The model is asked for anew each time, and
        // the point command follows even if nothing was hit.
        for (int tries = 0; tries < 12 && model().currentPick() == Pick{}; ++tries)
            clickInView(view(), m_dice);
        use(action("actionEditPoint"));
        if (m_dice.oneIn(2))
            fillIn(findPanel("PointControl"));
    }

    void runObjectsCommand()
    {
        for (int count = m_dice.below(3); count > 0; --count)
            clickObjectsRow(objects(), m_dice);
        // With 0 clicks before it, the command works on the selection that earlier steps left.
        use(*m_dice.oneOf(objects().actions()));
    }

    /// No one format holds all that a random model has.
    void addRandomModel()
    {
        std::unique_ptr<ModelClass> made = randomModel(m_dice);
        // Must come before addModel, which takes the model over and leaves the pointer empty.
        view().placeNewModel(*made);
        view().addModel(std::move(made), GLWidget::Centering::Center);
    }

    void load()
    {
        const QString path = m_files.pathToLoad(m_dice);
        note({"  load", path});
        if (m_dice.oneIn(4))
            dropFiles(view(), {path});
        else
            open(path);
    }

    void loadFixture()
    {
        const auto [whole, broken] = m_files.nextFixture(GetParam(), m_dice);
        for (const QString& path : {whole, broken}) {
            note({"  load", path});
            open(path);
        }
    }

    /// Two of the panels are there only while a function shows.
    void showFunctions()
    {
        switchOn("actionViewFacesFunction");
        switchOn("actionViewColorLines");
    }

    void forceStereo()
    {
        // Enabled by hand while there are models, since a disabled action ignores its trigger.
        action("actionShowIn3D").setEnabled(view().hasModels());
        use(action("actionShowIn3D"));
    }

    void resizeWindow()
    {
        window().showNormal();
        // Rolled on its own line, because the order in which the arguments of one call are
        // evaluated is not fixed and the sizes could otherwise differ between compilers.
        const int width = m_dice.between(1, 800);
        window().resize(width, m_dice.between(1, 600));
    }

    void restartWithEditedSettings()
    {
        note({"  restart"});
        quit();
        editSettings(m_dice);
        start();
    }

    void keepSmall()
    {
        // Goes backwards, so that a removal does not shift the entries still to be looked at.
        // Index 0 is left out here and below, so it is never dropped.
        for (int index = models().count() - 1; index > 0; --index)
            if (isTooLarge(*models().at(index)))
                drop(index);
        // The list counts the scene too, hence the + 1: with 7 models it has 8 entries and nothing
        // is dropped.
        while (models().count() > kMostModels + 1)
            drop(m_dice.between(1, models().count() - 1));
    }

    void drop(int index)
    {
        const ModelClass* active = &model();
        note({"  drop", models().at(index)->displayName()});
        view().removeModel(index);
        models().setCurrentModel(active);
    }

    WalkFiles m_files;
    Dice m_dice;
};

TEST_P(Walk, BreaksNothing)
{
    const int steps = numberFromEnvironment("NORVEXA_WALK_STEPS", 200);
    // Stops after the first step with a failure, so the end of the journal shows the step that
    // caused it.
    for (int number = 1; number <= steps && !HasFailure(); ++number)
        takeStep(number);
}

std::vector<int> seeds()
{
    // A given seed runs that one walk alone. A seed of 0 counts as none and leads to the usual
    // three.
    if (const int seed = numberFromEnvironment("NORVEXA_WALK_SEED", 0))
        return {seed};
    return {1, 2, 3};
}

// The name of each test ends in its seed, as in Seed/Walk.BreaksNothing/3, so a single walk can be
// picked by a filter.
INSTANTIATE_TEST_SUITE_P(Seed, Walk, testing::ValuesIn(seeds()), testing::PrintToStringParamName());

} // namespace
