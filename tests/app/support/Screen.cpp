/*
 * Checks what really lies on the screen, which Qt alone cannot tell because the window manager
 * owns the frames and their order. waitUntilUncovered() asks the X server through a connection of
 * its own and polls covered() until no foreign window overlaps the widget. covered() compares
 * frames rather than the program's windows, since only children of the root appear in the stacking
 * order. expectWithinScreen() needs no X calls and compares Qt's own geometry.
 */
#include "app/support/Screen.h"

#include "app/support/Input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

namespace {

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// Replies of xcb are allocated with malloc and belong to the caller. A null reply, which a failed
// request gives, may be wrapped as well.
template <typename Reply>
ReplyPointer<Reply> own(Reply* reply)
{
    return {reply, &std::free};
}

/// A connection of its own, so that nothing here disturbs the program's.
xcb_connection_t* connection()
{
    // Made at the first call and kept for later ones. A failed connection is remembered as null,
    // which callers must check.
    static xcb_connection_t* const shared = [] {
        xcb_connection_t* made = xcb_connect(nullptr, nullptr);
        return xcb_connection_has_error(made) ? nullptr : made;
    }();
    return shared;
}

/// The window that the window manager placed on the root for this one: its frame, or itself.
xcb_window_t placedWindow(xcb_connection_t* link, xcb_window_t window)
{
    // Climbs one parent at a time until the next would be the root. A window that vanishes
    // meanwhile gives no reply, and the last one known is returned.
    for (;;) {
        const auto tree = own(xcb_query_tree_reply(link, xcb_query_tree(link, window), nullptr));
        if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            return window;
        window = tree->parent;
    }
}

/// Whether a shown window that is none of the program's open ones lies above the widget's window.
bool covered(xcb_connection_t* link, const QWidget& widget)
{
    std::set<xcb_window_t> open;
    // internalWinId() is 0 for a widget without a native window and, unlike winId(), creates none
    // by being asked.
    for (const QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->internalWinId())
            open.insert(placedWindow(link, static_cast<xcb_window_t>(top->internalWinId())));
    const xcb_window_t mine =
        placedWindow(link, static_cast<xcb_window_t>(widget.window()->winId()));
    // Only the widget's own rectangle counts, in screen coordinates; a window over another part of
    // its top-level window does not cover it.
    const QRect area(widget.mapToGlobal(QPoint(0, 0)), widget.size());

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(link)).data->root;
    const auto tree = own(xcb_query_tree_reply(link, xcb_query_tree(link, root), nullptr));
    if (!tree)
        return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const std::vector<xcb_window_t> stacked(children,
                                            children + xcb_query_tree_children_length(tree.get()));
    // Children come from the bottom of the stack to its top.
    auto above = std::find(stacked.begin(), stacked.end(), mine);
    // Without its own place in the stack nothing can be said to lie above, so the widget counts as
    // uncovered.
    if (above == stacked.end())
        return false;
    // The increment steps over the widget's own frame, so the search begins with the window
    // directly above it.
    return std::any_of(++above, stacked.end(), [&](xcb_window_t window) {
        if (open.contains(window))
            return false;
        const auto attributes = own(xcb_get_window_attributes_reply(
            link, xcb_get_window_attributes(link, window), nullptr));
        // Unmapped windows stay in the list of children but show nothing. A missing reply means
        // that the window has gone since the list was made.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            return false;
        const auto geometry =
            own(xcb_get_geometry_reply(link, xcb_get_geometry(link, window), nullptr));
        // X gives the size without the border, which lies on both sides: a width of 100 with a
        // border of 2 covers 104 pixels.
        return geometry && area.intersects(QRect(geometry->x, geometry->y,
                                                 geometry->width + 2 * geometry->border_width,
                                                 geometry->height + 2 * geometry->border_width));
    });
}

} // namespace

void waitUntilUncovered(const QWidget& widget)
{
    // Pending events come first, so that windows the program is just closing are hidden before the
    // stack is looked at.
    settle();
    xcb_connection_t* link = connection();
    if (!link)
        return;
    // qWaitFor() handles events between its looks and gives up after ten seconds, which fails the
    // test but still returns to the caller.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !covered(link, widget); }, 10'000))
        << "A closed window still lies over the view.";
    settle();
}

void expectWithinScreen(const QMessageBox& box, bool scrolls)
{
    const QRect screen = box.screen()->availableGeometry();
    const QAbstractButton& ok = *box.button(QMessageBox::Ok);
    EXPECT_TRUE(screen.contains(box.frameGeometry()));
    // The button's own position is relative to its parent, so its corner is mapped to the screen
    // before the comparison.
    EXPECT_TRUE(screen.contains(QRect(ok.mapToGlobal(QPoint()), ok.size())));
    const auto* area = box.findChild<QScrollArea*>();
    EXPECT_EQ(area != nullptr, scrolls);
    if (area) {
        // A maximum of 0 would mean that the whole text fits and the scroll area has nothing to
        // scroll.
        EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    }
}
