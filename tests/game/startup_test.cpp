/*
 * Checks the game's starting state and its layout data. The first three tests build a Form1 over a
 * Module1 it shares with its creator, then compare fields right after construction, after a Game
 * is set up, and after a second window loads over the same module. The last three read
 * form1Children and pelletTable as plain data: how many children of each kind there are, their
 * stacking order, and whether each pellet image sits in the cell of its table row.
 */
#include "fakes.h"
#include "form1_layout.h"
#include "pellets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace croquel {
namespace {

using testing::Game;

// What the window holds when it is created, before the load handler.
TEST(Startup, NewWindowHoldsTheLayoutsInitialState)
{
    // Fresh fakes and module. The form is only constructed, and Form_Load is never called, so
    // these values come from the layout alone.
    Module1 module;
    testing::ScriptedKeys keys;
    testing::ScriptedRandom random;
    testing::RecordingMessageBox box;
    testing::RecordingUnloader unloader;
    const Form1 form(module, Platform{keys, random, box, unloader});

    EXPECT_EQ(form.Picture1.Left, 150.0F);
    EXPECT_EQ(form.Picture1.Top, 120.0F);
    EXPECT_EQ(form.Picture5.Left, 9660.0F);
    EXPECT_EQ(form.Picture5.Top, 3330.0F);
    // picture(n) reaches the five boxes by their numbers 1 to 5.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_TRUE(form.picture(n).Visible) << n;
    }
    // Images are numbered from 1 to form1Images, so slot 0 of Image is not checked.
    for (int n = 1; n <= form1Images; ++n) {
        EXPECT_TRUE(form.Image[static_cast<std::size_t>(n)].Visible) << n;
    }
    EXPECT_EQ(form.Label1.Caption, "Label1");
    EXPECT_EQ(form.Label2.Caption, "");
    EXPECT_EQ(form.points, 0);
    EXPECT_EQ(form.gapv, 0);
    EXPECT_EQ(form.gaph, 0);
    EXPECT_EQ(form.upflag, 0);
    EXPECT_EQ(form.leftflag, 0);
    EXPECT_EQ(form.savetop, 0);
    EXPECT_EQ(form.saveleft, 0);
    EXPECT_EQ(form.Timer1.Interval, 250);
    EXPECT_EQ(form.Timer2.Interval, 50);
    EXPECT_EQ(form.Timer3.Interval, 200);
    EXPECT_TRUE(form.Timer1.Enabled && form.Timer2.Enabled && form.Timer3.Enabled);
}

TEST(Startup, LoadPlacesPlayerAndChaserAndTouchesNothingElse)
{
    Game game;
    EXPECT_EQ(game.module.top, 50);
    EXPECT_EQ(game.module.left, 50);
    EXPECT_EQ(game.module.junction, 0);
    EXPECT_EQ(game.module.nbra, 0);
    EXPECT_EQ(game.module.lastmove, 0);
    EXPECT_EQ(game.module.prefdir, 0);
    EXPECT_EQ(game.form.points, 0);

    // Load moves the chaser off its layout spot (9660, 3330), and puts all four player boxes on
    // the start cell (50, 50) with only the first one visible.
    EXPECT_EQ(game.form.Picture5.Top, 3150.0F);
    EXPECT_EQ(game.form.Picture5.Left, 4390.0F);
    EXPECT_TRUE(game.form.Picture5.Visible);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(game.form.picture(n).Top, 50.0F) << n;
        EXPECT_EQ(game.form.picture(n).Left, 50.0F) << n;
        EXPECT_EQ(game.form.picture(n).Visible, n == 1) << n;
    }
    EXPECT_EQ(game.form.Label1.Caption, "Label1");
    EXPECT_EQ(game.form.Label2.Caption, "");
    // Load neither draws a random number nor polls the keys, so no scripted value is used up
    // before the first tick.
    EXPECT_TRUE(game.random.calls.empty());
    EXPECT_TRUE(game.keys.polls.empty());
}

TEST(Startup, ModuleOutlivesTheWindowAndIsNotReset)
{
    Game game;
    // These are values that a later load must leave alone. Only the new window's own fields, such
    // as points, start from zero.
    game.module.lastmove = 3;
    game.module.junction = 7;
    Form1 second(game.module, Platform{game.keys, game.random, game.messageBox, game.unloader});
    second.Form_Load();
    EXPECT_EQ(game.module.lastmove, 3);
    EXPECT_EQ(game.module.junction, 7);
    EXPECT_EQ(second.points, 0);
}

// The layout as data: counts, stacking order and the pellets' cells.
TEST(Form1Layout, HasEveryChildOnceInStackingOrder)
{
    int boxes = 0;
    int labels = 0;
    std::set<int> images;
    for (const ControlLayout& child : form1Children) {
        boxes += child.kind == ControlKind::PictureBox;
        labels += child.kind == ControlKind::Label;
        if (child.kind == ControlKind::Image) {
            // insert returns false on a repeat, so a duplicated image number fails here and names
            // that image.
            EXPECT_TRUE(images.insert(child.number).second) << "Image" << child.number;
        }
    }
    EXPECT_EQ(boxes, 5);
    EXPECT_EQ(labels, 2);
    EXPECT_EQ(images.size(), 49U);
    EXPECT_EQ(*images.begin(), 1);
    EXPECT_EQ(*images.rbegin(), 49);

    // Sprite boxes first, top-most first, then images and labels.
    const std::vector<int> boxOrder{4, 3, 1, 2, 5};
    // The first five children are the boxes in the order 4, 3, 1, 2, 5.
    for (std::size_t i = 0; i < boxOrder.size(); ++i) {
        EXPECT_EQ(form1Children[i].kind, ControlKind::PictureBox);
        EXPECT_EQ(form1Children[i].number, boxOrder[i]);
    }
    const auto indexOf = [](ControlKind kind, int number) {
        return std::find_if(form1Children.begin(), form1Children.end(),
                            [&](const ControlLayout& c) { return c.kind == kind && c.number == number; })
               - form1Children.begin();
    };
    // Image49 comes right after the boxes and Image1 sits at index 55. In between, the images
    // mostly run downward, with the labels placed after Image28 and after Image18; Image3 comes
    // before Image4.
    EXPECT_EQ(indexOf(ControlKind::Image, 49), 5);
    EXPECT_LT(indexOf(ControlKind::Image, 28), indexOf(ControlKind::Label, 1));
    EXPECT_LT(indexOf(ControlKind::Label, 1), indexOf(ControlKind::Image, 27));
    EXPECT_LT(indexOf(ControlKind::Image, 27), indexOf(ControlKind::Image, 26));
    EXPECT_LT(indexOf(ControlKind::Image, 18), indexOf(ControlKind::Label, 2));
    EXPECT_LT(indexOf(ControlKind::Label, 2), indexOf(ControlKind::Image, 17));
    EXPECT_LT(indexOf(ControlKind::Image, 3), indexOf(ControlKind::Image, 4));
    EXPECT_EQ(indexOf(ControlKind::Image, 1), 55);
}

TEST(Form1Layout, EveryPelletImageLiesInTheCellWhereItIsEaten)
{
    // These seven images are walls and not pellets. Their widths must be whole pixels.
    std::set<int> wallImages{1, 2, 18, 19, 20, 26, 27};
    int pellets = 0;
    for (const ControlLayout& child : form1Children) {
        if (child.kind != ControlKind::Image) {
            continue;
        }
        const bool isWall = wallImages.contains(child.number);
        EXPECT_EQ(child.picture == Picture::Pellet, !isWall) << "Image" << child.number;
        if (isWall) {
            EXPECT_EQ(child.width % twipsPerPixel, 0);
            continue;
        }
        ++pellets;
        const auto row = std::find_if(pelletTable.begin(), pelletTable.end(),
                                      [&](const PelletRow& pellet) { return pellet.image == child.number; });
        ASSERT_NE(row, pelletTable.end()) << "Image" << child.number;
        // Integer division gives the cell: top 720 maps to (720 − 50) / 620 = 1, the same cell as
        // a row top of 670.
        EXPECT_EQ((child.top - 50) / 620, (row->top - 50) / 620) << "Image" << child.number;
        EXPECT_EQ((child.left - 50) / 620, (row->left - 50) / 620) << "Image" << child.number;
        EXPECT_EQ(child.width, 150);
        EXPECT_EQ(child.height, 150);
    }
    // 49 images minus the 7 walls leaves 42 pellets.
    EXPECT_EQ(pellets, 42);
}

TEST(Form1Layout, PelletTableHasDistinctCellsOffTheStartCell)
{
    std::set<std::pair<int, int>> cells;
    for (const PelletRow& row : pelletTable) {
        EXPECT_TRUE(cells.insert({row.top, row.left}).second);
        // Each row lies on a cell origin, 50 + k·620, no further right than column 6 (left 3770).
        EXPECT_EQ((row.left - 50) % 620, 0);
        EXPECT_EQ((row.top - 50) % 620, 0);
        EXPECT_LE(row.left, 50 + 6 * 620);
    }
    // The start cell, where load puts the player, holds no pellet.
    EXPECT_FALSE(cells.contains({50, 50}));
}

}  // namespace
}  // namespace croquel
