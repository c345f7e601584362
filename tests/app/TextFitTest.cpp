/*
 * Shows control panels and the preferences dialog in English and Russian and fails with the list
 * of texts that cutOffTexts finds unreadable. A model is opened before its panels, since a panel
 * is built for the active one. expectFit puts a fresh panel into a window of its own, and
 * expectFitInEveryState measures it again after each toggle of a checkable button. The last test
 * runs the measurement itself on widgets placed by hand.
 */
#include "app/Translations.h"
#include "app/support/CutOffTexts.h"
#include "app/support/WindowTest.h"
#include "panels/ColorSizeControl.h"
#include "panels/FunctionControl.h"
#include "panels/GradientControl.h"
#include "panels/IJKControl.h"
#include "panels/IntersectControl.h"
#include "panels/IsoControl.h"
#include "panels/MaterialsControl.h"
#include "panels/NeighboursControl.h"
#include "panels/ObjectsControl.h"
#include "panels/OpacityControl.h"
#include "panels/PointControl.h"
#include "panels/PrimitivesControl.h"
#include "panels/Stereo3DControl.h"
#include "panels/ZonesControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>

namespace {

/// A cell of every kind that has a name.
constexpr const char* kEveryKindVtk = R"(# vtk DataFile Version 2.0
kinds
ASCII
DATASET UNSTRUCTURED_GRID
POINTS 8 float
0 0 0  1 0 0  1 1 0  0 1 0  0 0 1  1 0 1  1 1 1  0 1 1
CELLS 4 27
4 0 1 3 4
5 0 1 2 3 4
6 0 1 3 4 5 7
8 0 1 2 3 4 5 6 7
CELL_TYPES 4
10 14 13 12
)";

/// 120 zones, among them one of 1200 points along each axis.
std::string longGridsDat()
{
    std::string text = R"(VARIABLES = "X" "Y" "Z" "F")"
                       "\n";
    for (int zone = 0; zone < 120; ++zone) {
        // Zones 0, 1 and 2 are 1200 points long on one axis and 2 on the others, 4800 points each;
        // from zone 3 on no axis matches, which gives 2 x 2 x 2.
        const auto size = [zone](int axis) { return zone == axis ? 1200 : 2; };
        text += QString("ZONE I=%1, J=%2, K=%3, F=POINT\n")
                    .arg(size(0))
                    .arg(size(1))
                    .arg(size(2))
                    .toStdString();
        // The first coordinate runs fastest: in zone 0, point 1201 is (1, 1, 0). The fourth column
        // repeats %1, so F equals X.
        for (int point = 0; point < size(0) * size(1) * size(2); ++point)
            text += QString("%1 %2 %3 %1\n")
                        .arg(point % size(0))
                        .arg(point / size(0) % size(1))
                        .arg(point / size(0) / size(1))
                        .toStdString();
    }
    return text;
}

class TextFit : public WindowTest, public testing::WithParamInterface<Language> {
protected:
    /// Shows a panel of its own for the active model, and visits each of its states.
    template <typename Panel>
    void expectFit(const std::function<void(QWidget&)>& prepare = [](QWidget&) {})
    {
        // The frame is declared before the panel, so the panel is destroyed first and leaves its
        // parent; the other way round the frame would delete an object on the stack.
        QMainWindow frame;
        Panel panel(&frame, view());
        frame.addDockWidget(Qt::LeftDockWidgetArea, &panel);
        panel.initFields();
        prepare(panel);
        frame.show();
        expectFitInEveryState(panel);
    }

    template <typename... Panels>
    void expectAllFit()
    {
        (expectFit<Panels>(), ...);
    }

    static void expectFitInEveryState(QWidget& panel)
    {
        settle();
        QStringList cutOff = cutOffTexts(panel);
        // The toggles add up: a button stays switched while the next is tried, so n checkable
        // buttons give n + 1 measured states, not each combination.
        for (QAbstractButton* button : panel.findChildren<QAbstractButton*>()) {
            if (!button->isCheckable())
                continue;
            button->toggle();
            settle();
            cutOff << cutOffTexts(panel);
        }
        cutOff.removeDuplicates();
        EXPECT_EQ(cutOff.join(" | "), "") << qPrintable(panel.objectName());
    }

private:
    Translations m_translations{GetParam()};
};

/// A model of that size would take long to load.
void pretendMillionsOfCells(QWidget& neighbours)
{
    auto& count = child<QLabel>(neighbours, "label_j");
    count.setText(count.text().replace(QRegularExpression("\\d+"), "9999999"));
    // The fit check measures the maximum of a spin box, not its value, so raising the maximum is
    // enough to test seven digits.
    for (const char* name : {"spinBox_j", "spinBox_VertNum"})
        child<QSpinBox>(neighbours, name).setMaximum(9999998);
}

} // namespace

TEST_P(TextFit, InEveryPanel)
{
    open("grids.dat", longGridsDat());
    expectAllFit<IJKControl, NeighboursControl, ZonesControl>();

    open("kinds.vtk", kEveryKindVtk);
    expectFit<NeighboursControl>(pretendMillionsOfCells);
    expectAllFit<PrimitivesControl>();

    open(samplePath("bracket.mesh"));
    expectAllFit<ColorSizeControl, FunctionControl, GradientControl, IntersectControl, IsoControl,
                 MaterialsControl, ObjectsControl, OpacityControl, PointControl, Stereo3DControl>();
}

TEST_P(TextFit, OnEveryPageOfADialogThatFitsALaptop)
{
    // Queued before the trigger, because the dialog runs its own event loop. cutOffTexts skips
    // hidden children, so each page is brought up before it is measured.
    dialogs.answer([](QDialog& dialog) {
        auto& pages = child<QListWidget>(dialog);
        for (int page = 0; page < pages.count(); ++page) {
            clickItem(pages, pages.model()->index(page, 0));
            EXPECT_EQ(cutOffTexts(dialog).join(" | "), "");
        }
        // Of 1366 x 768, the title bar and a task bar take their share.
        EXPECT_LE(dialog.width(), 1366);
        EXPECT_LE(dialog.height(), 690);
    });
    trigger("actionPreferences");
}

INSTANTIATE_TEST_SUITE_P(, TextFit, testing::Values(languageEnglish, languageRussian),
                         [](const auto& test) {
                             return test.param == languageRussian ? "Russian" : "English";
                         });

TEST(CutOffTexts, AreThoseTooWideTooTallOutsideOrCovered)
{
    QWidget root;
    root.setFixedSize(200, 150);
    (new QLabel("Fits", &root))->setGeometry(0, 0, 100, 20);
    (new QCheckBox("Too wide", &root))->setGeometry(0, 25, 50, 20);
    (new QLabel("Too tall", &root))->setGeometry(0, 50, 100, 5);
    (new QLabel("Outside", &root))->setGeometry(180, 75, 100, 20);
    (new QLabel("Covered", &root))->setGeometry(0, 100, 100, 20);
    (new QPushButton(&root))->setGeometry(20, 100, 100, 20);
    // Hidden children are skipped, so the root must be shown first. "Outside" starts at x = 180 in
    // a root 200 wide, and the button, which has no text to report, lies over "Covered" from x =
    // 20.
    root.show();
    EXPECT_EQ(cutOffTexts(root).join(" | "), "Too wide | Too tall | Outside | Covered");
}
