/*
 * Drives the layout editor through the game object the way a player would, using clicks at
 * computed board points, cursor keys and the editor's own commands. It then checks the layout, the
 * board, the status and what a recording view was asked to show. Each test builds an
 * EditorFixture, which copies the shipped layouts into a temporary folder, adds the player's
 * Mine.lay and a seeded Hall of Fame entry, and registers a LayoutEditor that saves into that
 * copy. Create or Edit must come first to enter editor mode; TryIt, Save, SaveAs and Exit then
 * leave it or keep it open. The save dialog's answers must be queued in editorView.files before
 * the call that opens it.
 */
#include "editor/LayoutEditor.h"
#include "board/Geometry.h"
#include "board/Solver.h"
#include "platform/Files.h"
#include "platform/ProfileFile.h"
#include "support/GamesFixture.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <deque>

namespace zimora::test {
namespace {

// Records what the editor asks of the window; the save dialog answers from a script.
class RecordingEditorView final : public EditorView {
  public:
    // Appends rather than overwrites, so a test can check the whole open and close sequence, e.g.
    // {true, false} after Create then TryIt.
    void ShowEditor(bool open) override { shown.push_back(open); }
    void ShowTilesToPlace(int count) override { tilesToPlace = count; }
    void ShowLayoutName(std::string_view text) override { name = text; }
    void RedrawArea(const RedrawRegion& region) override { regions.push_back(region); }
    // Each call consumes the front of the files queue; an empty answer is what the tests use for a
    // cancelled dialog.
    std::string AskLayoutFile(const std::string& folder) override {
        askedIn.push_back(folder);
        // A dialog with no queued answer fails the test, then returns an empty name so the editor
        // sees a cancel and the test goes on.
        EXPECT_FALSE(files.empty()) << "unexpected save dialog";
        if (files.empty())
            return {};
        std::string file = files.front();
        files.pop_front();
        return file;
    }
    // Keeps only the English text, so tests compare whole sentences.
    void Tell(const Message& text) override { told.push_back(text.English()); }
    void LayoutListed(int number) override { listed.push_back(number); }

    std::vector<bool> shown;
    // Stays -1 until the editor first reports a count, so a shown 0 can be told from no report at
    // all.
    int tilesToPlace = -1;
    std::string name;
    std::vector<RedrawRegion> regions;
    // Scripted answers for AskLayoutFile, taken in order; answers left over are not checked.
    std::deque<std::string> files;
    // askedIn holds the folder of each dialog, so its size counts the dialogs opened.
    std::vector<std::string> askedIn, told;
    std::vector<int> listed;
};

// A game on a copy of the shipped layouts, with the editor saving into that copy. "Mine" is a
// layout of the player's own beside the shipped ones.
struct EditorFixture : GamesFixture {
    TempFolder dir;
    RecordingEditorView editorView;
    ProfileFile scoreFile{"Hallfame.ini"};
    LayoutEditor* editor = nullptr;

    EditorFixture() {
        // Works on a copy so that saves and the chmod in the failed-save test never touch the
        // source data.
        std::filesystem::copy(SourcePath("data/Layouts"), dir.Path("Layouts"));
        // Mine.lay reuses the Pyramid layout under the caption "My own", giving the tests a
        // player's layout that may be overwritten or must be kept.
        LayoutTemplate mine = ShippedLayout("Pyramid.lay");
        EXPECT_TRUE(WriteLayFile(Folder() + "Mine.lay", "My own", mine).ok());
        // Seeds a first-rank entry in section MyBoard, which the SaveAs test later expects to show
        // as the best entry of the newly saved "My board".
        scoreFile.WriteString("MyBoard", "Rank1", "Ann       400    0");
        // The game takes the unique_ptr; editor is only a non-owning pointer used to call the
        // editor's commands directly.
        auto variant = std::make_unique<LayoutEditor>(game, editorView, scoreFile, Folder());
        editor = variant.get();
        game.Register(nullptr, std::move(variant));
        // Set before the list and the startup layout load; after this the Edit tests find
        // "Traditional" current.
        FrameOf(game).MutableState().Options.LayoutNumber = -1;
        EXPECT_TRUE(game.LoadLayoutList(dir.Path()));
        game.LoadCurrentLayoutAtStartup();
    }

    // The trailing slash lets callers append a bare file name.
    std::string Folder() const { return dir.Path("Layouts") + "/"; }

    // Returns a 1-based item number; a caption not in the list gives LayoutNames().size() + 1
    // rather than an error.
    int NumberOf(const std::string& caption) const {
        const std::vector<std::string> names = game.LayoutNames();
        return static_cast<int>(std::find(names.begin(), names.end(), caption) - names.begin()) + 1;
    }

    // A board-image point that offers the position (x, y, z) for placing, where no position of
    // another column or row competes for it.
    std::pair<int, int> AddPoint(int x, int y, int z) const {
        // E.g. (10, 5, 1) gives OriginX + 200 + 6 - 52 + 16 = OriginX + 170 and OriginY + 125 - 6
        // - 59 + 16 = OriginY + 76.
        return {s().OriginX + 20 * x + 6 * z - 52 + 16, s().OriginY + 25 * y - 6 * z - 59 + 16};
    }
    void ClickAt(int x, int y, int z, MouseButton button = MouseButton::Left) {
        const auto [px, py] = AddPoint(x, y, z);
        game.Click(button, px, py);
    }
    // The middle of the face of the tile anchored at (x, y, z).
    void ClickTile(int x, int y, int z, MouseButton button) {
        // E.g. the tile at (10, 5, 1) is clicked at OriginX + 180, OriginY + 85.
        game.Click(button, s().OriginX + 20 * x + 6 * z - 26, s().OriginY + 25 * y - 6 * z - 34);
    }

    // Places `count` tiles on layer 1, two cells apart, from the bottom right corner, so that
    // no placed tile offers a position of layer 2 under the next click.
    void FillLayerOne(int count) {
        // Rows 19, 17, … 1 with 17 columns each give room for 170; a count of 144 fills eight rows
        // (136) and then columns 33 to 19 of row 3.
        for (int y = 19; y >= 1 && count > 0; y -= 2)
            for (int x = 33; x >= 1 && count > 0; x -= 2, --count)
                ClickAt(x, y, 1);
    }
};

TEST(LayoutEditor, CreatePlacesAndRemovesWithTheSupportRules) {
    EditorFixture f;
    // Create starts from an empty layout, so all 144 tiles are still to place and nothing is on
    // the board.
    f.editor->Create();
    EXPECT_EQ(f.s().GameMode, ModeEditor);
    EXPECT_EQ(f.editorView.shown, std::vector<bool>{true});
    EXPECT_EQ(f.editorView.name, "New Layout");
    EXPECT_EQ(f.editorView.tilesToPlace, 144);
    EXPECT_EQ(f.s().Layout.PositionCount(), 0);

    // Layer 1 needs no support, so the first click on a free spot places at once.
    f.ClickAt(10, 5, 1);
    EXPECT_EQ(f.editorView.tilesToPlace, 143);
    EXPECT_TRUE(f.s().Layout.At(10, 5, 1));
    ExpectConsistent(f.s().board);
    // The same spot now offers the layer above, resting on the first tile.
    f.ClickAt(10, 5, 1);
    EXPECT_TRUE(f.s().Layout.At(10, 5, 2));
    EXPECT_EQ(f.editorView.tilesToPlace, 142);

    // The covered tile stays until the one on it goes.
    f.ClickTile(10, 5, 1, MouseButton::Right);
    EXPECT_TRUE(f.s().Layout.At(10, 5, 1));
    f.ClickTile(10, 5, 2, MouseButton::Right);
    EXPECT_FALSE(f.s().Layout.At(10, 5, 2));
    f.ClickTile(10, 5, 1, MouseButton::Right);
    EXPECT_EQ(f.s().Layout.PositionCount(), 0);
    EXPECT_EQ(f.editorView.tilesToPlace, 144);
    // TilesLeft follows the layout and drops back to 0 once every position is gone.
    EXPECT_EQ(f.s().board.TilesLeft, 0);
    EXPECT_TRUE(f.sound.waves.empty()) << "the editor places and removes without a sound";
}

// The keyboard cursor walks every position of one layer, Page Up and Down change the layer;
// Space places exactly where it stands and Delete removes the tile there, under the mouse's
// rules.
TEST(LayoutEditor, KeysPlaceAndRemoveWhereTheCursorStands) {
    EditorFixture f;
    f.editor->Create();
    // Captions count from 1 while the cursor frame uses 0-based coordinates, so after four Rights
    // and two Downs the frame is at (4, 2) and the caption reads column 5, row 3.
    f.game.MoveCursor(CursorMove::First);
    EXPECT_EQ(f.game.CursorPlace().English(),
              "Column 1, row 1, layer 1: empty. 144 tiles to place.");
    for (int step = 0; step < 4; ++step)
        f.game.MoveCursor(CursorMove::Right);
    f.game.MoveCursor(CursorMove::Down);
    f.game.MoveCursor(CursorMove::Down);
    EXPECT_EQ(f.s().Look.cursor, (CursorFrame{CoordX(4, 0, 0), CoordY(2, 0, 0), 40, 50}));
    f.game.PressAtCursor(MouseButton::Left);
    EXPECT_TRUE(f.s().Layout.At(5, 3, 1));
    EXPECT_EQ(f.game.CursorPlace().English(),
              "Column 5, row 3, layer 1: tile. 143 tiles to place.");

    // Column 6 on layer 1 overlaps the tile at column 5, so Space there changes nothing and the
    // count stays 1.
    f.game.MoveCursor(CursorMove::Right);
    EXPECT_EQ(f.game.CursorPlace().English(),
              "Column 6, row 3, layer 1: overlaps a tile. 143 tiles to place.");
    f.game.PressAtCursor(MouseButton::Left);
    EXPECT_EQ(f.s().Layout.PositionCount(), 1);
    f.game.MoveCursor(CursorMove::Raise);
    EXPECT_EQ(f.game.CursorPlace().English(),
              "Column 6, row 3, layer 2: empty. 143 tiles to place.");
    // Layer 3 has nothing beneath column 6, so Space there is refused; lowering to layer 2, which
    // rests on the column-5 tile, succeeds.
    f.game.MoveCursor(CursorMove::Raise);
    EXPECT_EQ(f.game.CursorPlace().English(),
              "Column 6, row 3, layer 3: nothing to rest on. 143 tiles to place.");
    f.game.PressAtCursor(MouseButton::Left);
    f.game.MoveCursor(CursorMove::Lower);
    f.game.PressAtCursor(MouseButton::Left);
    EXPECT_TRUE(f.s().Layout.At(6, 3, 2));
    EXPECT_EQ(f.s().Layout.PositionCount(), 2);
    ExpectConsistent(f.s().board);

    // Removal follows the support rule in reverse: the layer-2 tile at column 6 must go before the
    // layer-1 tile at column 5 can.
    f.game.MoveCursor(CursorMove::Lower);
    f.game.MoveCursor(CursorMove::Left);
    EXPECT_EQ(f.game.CursorPlace().English(),
              "Column 5, row 3, layer 1: tile under another. 142 tiles to place.");
    f.game.PressAtCursor(MouseButton::Right);
    EXPECT_TRUE(f.s().Layout.At(5, 3, 1)) << "the tile resting on it must go first";
    f.game.MoveCursor(CursorMove::Right);
    f.game.MoveCursor(CursorMove::Raise);
    f.game.PressAtCursor(MouseButton::Right);
    f.game.MoveCursor(CursorMove::Lower);
    f.game.MoveCursor(CursorMove::Left);
    f.game.PressAtCursor(MouseButton::Right);
    EXPECT_EQ(f.s().Layout.PositionCount(), 0);
    EXPECT_EQ(f.editorView.tilesToPlace, 144);
}

TEST(LayoutEditor, APositionOverlappingATileOfItsLayerIsRefused) {
    EditorFixture f;
    f.editor->Create();
    f.ClickAt(10, 5, 1);
    f.ClickAt(10, 5, 1);
    ASSERT_TRUE(f.s().Layout.At(10, 5, 2));
    // Wherever the pointer offers the upper tile's own position or one of its layer overlapping
    // it, a click changes nothing. (On layer 1 the positions of layer 2 cover every such spot.)
    int tried = 0;
    // Scans a board-image rectangle around the layer-2 tile; PlacementAt takes origin-relative
    // points, so Click gets the origin added back. Every point offering layer 2 within one column
    // and row of (10, 5) is either the tile's own place or overlaps it.
    for (int py = 10; py < 130; ++py)
        for (int px = 120; px < 230; ++px) {
            const Position p = f.editor->PlacementAt(px, py);
            if (p.z == 2 && std::abs(p.x - 10) <= 1 && std::abs(p.y - 5) <= 1) {
                ++tried;
                f.game.Click(MouseButton::Left, px + f.s().OriginX, py + f.s().OriginY);
            }
        }
    // Makes sure the scan found such points, otherwise the unchanged count would prove nothing.
    EXPECT_GT(tried, 0);
    EXPECT_EQ(f.s().Layout.PositionCount(), 2);
    // A stack ends on layer 5: a click over its top then finds no free position.
    for (int z = 1; z <= 5; ++z)
        f.ClickAt(20, 10, z);
    // Five clicks build layers 1 to 5 at (20, 10); the sixth finds no place, so the count is 2 + 5
    // = 7.
    f.ClickAt(20, 10, 5);
    EXPECT_EQ(f.s().Layout.PositionCount(), 7);
    EXPECT_TRUE(f.s().Layout.At(20, 10, 5));
}

TEST(LayoutEditor, TheMarkerShowsWhereAClickWouldPlaceAndRedrawsOnlyItsArea) {
    EditorFixture f;
    f.editor->Create();
    const auto [px, py] = f.AddPoint(10, 5, 1);
    f.game.MouseMove(px, py);
    // The marker is 0-based: AddPoint(10, 5, 1) shows as {9, 4, 0}.
    EXPECT_EQ(f.s().Look.marker, (Position{9, 4, 0}));
    // The first move redraws the whole board once, then only the marker's area, which is 46 by 56.
    ASSERT_EQ(f.editorView.regions.size(), 2u);
    EXPECT_TRUE(f.editorView.regions[0].IsWholeBoard()) << "no marker was drawn before";
    const RedrawRegion marker = f.editorView.regions[1];
    EXPECT_EQ(marker.right - marker.left, 46);
    EXPECT_EQ(marker.bottom - marker.top, 56);
    f.game.MouseMove(px + 1, py + 1);
    EXPECT_EQ(f.editorView.regions.size(), 2u) << "the same position draws nothing";

    // A placed tile moves the marker to the layer above at once.
    f.game.Click(MouseButton::Left, px, py);
    EXPECT_EQ(f.s().Look.marker, (Position{9, 4, 1}));
    // Off every position the marker goes.
    const std::size_t before = f.editorView.regions.size();
    f.game.MouseMove(f.s().OriginX + 680, f.s().OriginY + 100);
    EXPECT_EQ(f.s().Look.marker, (Position{-1, -1, -1}));
    // Leaving every position adds exactly one redrawn region.
    EXPECT_EQ(f.editorView.regions.size(), before + 1);
}

// One direction, the edge tile that must block it, and the shift (dx, dy) expected of every
// position.
struct MoveCase {
    LayoutEditor::Direction direction;
    Position blocked; // a tile on the edge the layout moves towards
    int dx, dy;
};

TEST(LayoutEditor, TheLayoutMovesOneStepUnlessTheEdgeIsTaken) {
    using D = LayoutEditor::Direction;
    // The test treats columns 1 and 34 and rows 1 and 20 as the edges the layout can move towards.
    for (const MoveCase& c :
         {MoveCase{D::Left, {1, 9, 1}, -1, 0}, MoveCase{D::Right, {34, 9, 1}, 1, 0},
          MoveCase{D::Up, {15, 1, 1}, 0, -1}, MoveCase{D::Down, {15, 20, 1}, 0, 1}}) {
        // A fresh fixture per case, so each case starts from an empty layout.
        EditorFixture f;
        f.editor->Create();
        f.ClickAt(10, 5, 1);
        f.ClickAt(10, 5, 1);
        f.ClickAt(20, 12, 1);
        const LayoutTemplate before = f.s().Layout;
        f.editor->Move(c.direction);
        LayoutTemplate expected;
        for (const Position& p : {Position{10, 5, 1}, Position{10, 5, 2}, Position{20, 12, 1}})
            expected.Set(p.x + c.dx, p.y + c.dy, p.z, true);
        EXPECT_EQ(f.s().Layout, expected);
        ExpectConsistent(f.s().board);
        // The board follows the moved layout at the same coordinates, e.g. the layer-2 tile is
        // found at (9, 5, 2) after Left.
        EXPECT_EQ(f.s().board.board(10 + c.dx, 5 + c.dy, 2) != 0, true);

        // With a tile on that edge nothing moves.
        f.ClickAt(c.blocked.x, c.blocked.y, c.blocked.z);
        ASSERT_TRUE(f.s().Layout.At(c.blocked.x, c.blocked.y, 1));
        const LayoutTemplate stuck = f.s().Layout;
        f.editor->Move(c.direction);
        EXPECT_EQ(f.s().Layout, stuck);
        // The expected layout must differ from the starting one, so that the first move was not a
        // no-op.
        EXPECT_NE(before, expected);
    }
}

TEST(LayoutEditor, OnlyALayoutOfExactly144PositionsIsSavedOrTried) {
    EditorFixture f;
    f.editor->Create();
    // With 100 positions, both TryIt and Save refuse with the same message and leave the editor
    // and layout as they were.
    f.FillLayerOne(100);
    f.editor->TryIt();
    f.editor->Save();
    EXPECT_EQ(f.editorView.told,
              std::vector<std::string>(2, "You haven't finished building the layout yet !"));
    EXPECT_EQ(f.s().GameMode, ModeEditor);
    EXPECT_EQ(f.s().Layout.PositionCount(), 100);

    f.FillLayerOne(144);
    EXPECT_EQ(f.s().Layout.PositionCount(), 144);
    EXPECT_EQ(f.editorView.tilesToPlace, 0);
    // The fill leaves (3, 3) empty, so both clicks would place a tile if the count of 144 did not
    // stop them.
    f.ClickAt(3, 3, 1);
    f.ClickAt(3, 3, 1);
    EXPECT_EQ(f.s().Layout.PositionCount(), 144) << "no 145th position";

    // Directory entries are counted before and after to show that TryIt writes no file.
    const auto filesBefore = std::distance(std::filesystem::directory_iterator(f.Folder()), {});
    const LayoutTemplate built = f.s().Layout;
    f.editor->TryIt();
    EXPECT_EQ(f.s().GameMode, ModeSolitaire);
    EXPECT_EQ(f.s().Layout, built);
    EXPECT_EQ(f.s().board.TilesLeft, 144);
    EXPECT_EQ(f.editorView.shown, (std::vector<bool>{true, false}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.Folder()), {}), filesBefore)
        << "Try it writes nothing";
    EXPECT_TRUE(f.editorView.askedIn.empty());
}

TEST(LayoutEditor, EditingA144PositionLayoutLeavesNoneToPlace) {
    EditorFixture f;
    // Traditional, current after the fixture, already has 144 positions, so Edit reports none left
    // to place.
    f.editor->Edit();
    EXPECT_EQ(f.editorView.tilesToPlace, 0);
    EXPECT_EQ(f.editorView.name, "Traditional");
    EXPECT_EQ(f.s().board.TilesLeft, 144);
    ExpectConsistent(f.s().board);
}

TEST(LayoutEditor, SaveAsWritesAFileTheReaderReadsBackAndListsIt) {
    EditorFixture f;
    const int layouts = f.s().Layouts.LayoutCount();
    f.editor->Edit();
    f.editor->Move(LayoutEditor::Direction::Right);
    f.editor->SetLayoutName("My board");
    // The name has no extension; the file read back below is "My board.lay".
    f.editorView.files = {f.Folder() + "My board"};
    f.editor->Save();
    EXPECT_EQ(f.editorView.askedIn.size(), 1u) << "a shipped layout is saved under a new name";
    ASSERT_EQ(f.s().GameMode, ModeSolitaire);
    const Result<LayFile> read = ReadLayFile(f.Folder() + "My board.lay");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_TRUE(read->magicMatches);
    EXPECT_EQ(read->name, "My board");
    EXPECT_EQ(read->layout, f.s().Layout);
    EXPECT_EQ(f.s().LayoutName, "My board");

    // The new layout is the last item, checked, with its Hall of Fame table from the file.
    EXPECT_EQ(f.s().Layouts.LayoutCount(), layouts + 1);
    EXPECT_EQ(f.game.LayoutNames().back(), "My board");
    EXPECT_EQ(f.s().CheckedLayout, layouts + 1);
    EXPECT_EQ(f.s().ScoreColumn, layouts + 1);
    EXPECT_EQ(f.editorView.listed, std::vector<int>{layouts + 1});
    // The entry seeded under section MyBoard by the fixture.
    EXPECT_EQ(f.s().Scores.Entry(1, layouts + 1).Name(), "Ann     ");
    EXPECT_EQ(f.s().Layouts.LayoutPath, f.Folder() + "My board.lay");

    EXPECT_EQ(f.s().Status.Message, "Layout My board saved in My board.lay.")
        << "told after the game's own start message";

    // Saving again over it keeps its place.
    f.editor->Edit();
    EXPECT_EQ(f.editor->FilePath(), f.Folder() + "My board.lay");
    f.editor->Save();
    EXPECT_EQ(f.s().Layouts.LayoutCount(), layouts + 1);
    // The layout now has a file of its own, so Save writes it without a dialog.
    EXPECT_EQ(f.editorView.askedIn.size(), 1u) << "Save writes the layout's own file";
    EXPECT_EQ(f.s().GameMode, ModeSolitaire);
}

TEST(LayoutEditor, ALayoutBegunWithCreateNeverOverwritesThePreviousOne) {
    EditorFixture f;
    // Mine is loaded first, so a Save that reused the current layout's file would overwrite
    // Mine.lay.
    f.game.LoadLayoutItem(f.NumberOf("Mine"));
    ASSERT_EQ(f.s().LayoutName, "My own");
    // Keeps the whole contents, capped at 1 MiB, for a byte-for-byte comparison at the end.
    const Result<std::string> mineBefore = ReadWholeFile(f.Folder() + "Mine.lay", 1 << 20);
    f.editor->Create();
    f.FillLayerOne(144);
    // An empty answer cancels the dialog.
    f.editorView.files = {""};
    f.editor->Save();
    // The dialog opens in the layouts folder.
    EXPECT_EQ(f.editorView.askedIn, std::vector<std::string>{f.Folder()});
    EXPECT_EQ(f.s().GameMode, ModeEditor) << "a cancelled dialog keeps the editor open";

    // Tried and edited again, it still has no file of its own.
    f.editor->TryIt();
    EXPECT_TRUE(f.s().Layouts.LayoutPath.empty());
    f.editor->Edit();
    f.editorView.files = {f.Folder() + "Fresh.lay"};
    f.editor->Save();
    EXPECT_EQ(f.editorView.askedIn.size(), 2u);
    // Mine.lay is byte for byte as it was, and the layout went into Fresh.lay.
    EXPECT_EQ(*ReadWholeFile(f.Folder() + "Mine.lay", 1 << 20), *mineBefore);
    EXPECT_TRUE(ReadLayFile(f.Folder() + "Fresh.lay").ok());
}

TEST(LayoutEditor,
     TheSaveDialogRefusesOtherFoldersOddNamesAndShippedLayoutsAndAsksBeforeReplacing) {
    EditorFixture f;
    std::filesystem::create_directories(f.dir.Path("Other"));
    f.editor->Edit();
    // Answers in order: another folder, a name that is only the extension, the shipped Traditional
    // without extension, then Mine.lay twice. The first Mine.lay is declined at the replace
    // question and the second is accepted.
    f.editorView.files = {f.dir.Path("Other/Out.lay"), f.Folder() + ".lay",
                          f.Folder() + "Traditional", f.Folder() + "Mine.lay",
                          f.Folder() + "Mine.lay"};
    // One answer per replace question: No, then Yes.
    f.questions.answers = {false, true};
    f.editor->SaveAs();
    ASSERT_EQ(f.editorView.told.size(), 3u);
    EXPECT_NE(f.editorView.told[0].find("Layouts are kept in"), std::string::npos);
    EXPECT_NE(f.editorView.told[1].find("needs a name"), std::string::npos);
    EXPECT_EQ(f.editorView.told[2],
              "Traditional.lay comes with Zimora and is kept as it is: please choose another name "
              "for your layout.");
    EXPECT_EQ(f.questions.asked.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(f.dir.Path("Other/Out.lay")));
    // The edited layout is Traditional, so that caption is what lands in Mine.lay.
    EXPECT_EQ(ReadLayFile(f.Folder() + "Mine.lay")->name, "Traditional") << "replaced when agreed";
    // Replacing a listed file checks its existing item rather than adding another.
    EXPECT_EQ(f.s().CheckedLayout, f.NumberOf("Mine"));
}

TEST(LayoutEditor, PlainFileNames) {
    struct Case {
        const char* name;
        bool plain;
    };
    // Names with inner or surrounding spaces, a non-ASCII letter or a .lay suffix pass; empty,
    // blank, extension-only, leading-dot, backslash, tab and bracket names fail.
    for (const Case& c : {Case{"My board", true}, Case{"star.lay", true}, Case{"été", true},
                          Case{" x ", true}, Case{"", false}, Case{".lay", false},
                          Case{"   ", false}, Case{"   .lay", false}, Case{".hidden", false},
                          Case{"a\\b", false}, Case{"tab\tname", false}, Case{"[x]", false}})
        EXPECT_EQ(LayoutFileNameProblem(c.name).empty(), c.plain) << c.name;
    // A blank name gets the same message as an empty one.
    EXPECT_EQ(LayoutFileNameProblem("   ").English(), "A layout file needs a name.");
}

// A saved layout's caption never shows as another entry's: "Star.shp" would list a second
// "Star.shp", "my Board" would share the Hall of Fame section of "My board", and
// "traditional" would be the shipped file itself where names ignore case (Windows).
TEST(LayoutEditor, TheSaveDialogRefusesANameThatShowsAsAnotherLayout) {
    EditorFixture f;
    // Creates My board.lay on disk and lists it by hand, so "my Board" clashes with a real entry.
    ASSERT_TRUE(
        WriteLayFile(f.Folder() + "My board.lay", "Mine too", ShippedLayout("Pyramid.lay")).ok());
    FrameOf(f.game).MutableState().Layouts.entries.push_back({"My board", false, f.Folder()});
    const int layouts = f.s().Layouts.LayoutCount();
    f.editor->Edit();
    // Four refused names, then My board.lay itself, which is written after one replace question.
    f.editorView.files = {f.Folder() + "Star.shp", f.Folder() + "my Board.lay",
                          f.Folder() + "traditional", f.Folder() + "   ",
                          f.Folder() + "My board.lay"};
    f.questions.answers = {true};
    f.editor->SaveAs();
    ASSERT_EQ(f.editorView.told.size(), 4u);
    EXPECT_EQ(f.editorView.told[0], "Star.shp.lay would show in the Layout menu as the layout "
                                    "Star.shp does: please choose another name for your layout.");
    EXPECT_NE(f.editorView.told[1].find("as the layout My board does"), std::string::npos);
    EXPECT_EQ(f.editorView.told[2], "traditional.lay comes with Zimora and is kept as it is: "
                                    "please choose another name for your layout.");
    EXPECT_EQ(f.editorView.told[3], "A layout file needs a name.");
    for (const char* name : {"Star.shp.lay", "my Board.lay", "traditional.lay", "   .lay"})
        EXPECT_FALSE(std::filesystem::exists(f.Folder() + name)) << name;
    EXPECT_EQ(f.questions.asked.size(), 1u) << "its own file is replaced once agreed";
    // Replacing its own file adds no item and checks the existing one.
    EXPECT_EQ(f.s().Layouts.LayoutCount(), layouts);
    EXPECT_EQ(f.s().CheckedLayout, f.NumberOf("My board"));
}

TEST(LayoutEditor, AFailedSaveTellsThePlayerAndKeepsTheEditorAndLayout) {
    EditorFixture f;
    f.game.LoadLayoutItem(f.NumberOf("Mine"));
    f.editor->Edit();
    ASSERT_EQ(f.editor->FilePath(), f.Folder() + "Mine.lay");
    f.editor->Move(LayoutEditor::Direction::Right);
    const LayoutTemplate moved = f.s().Layout;
    // Makes Mine.lay read-only so that the write fails.
    ASSERT_EQ(::chmod((f.Folder() + "Mine.lay").c_str(), 0444), 0);
    f.editor->Save();
    // The failure goes through the error channel, not the editor view's Tell.
    ASSERT_EQ(f.questions.errors.size(), 1u);
    EXPECT_NE(f.questions.errors[0].find("Mine.lay"), std::string::npos) << f.questions.errors[0];
    EXPECT_EQ(f.s().GameMode, ModeEditor);
    EXPECT_EQ(f.s().Layout, moved);
    // The file still holds the Pyramid layout it was made with.
    EXPECT_EQ(ReadLayFile(f.Folder() + "Mine.lay")->layout, ShippedLayout("Pyramid.lay"));
}

TEST(LayoutEditor, ExitDropsTheChangesAndPlaysTheLayoutFromItsFile) {
    EditorFixture f;
    f.editor->Edit();
    // Move changes the layout in memory only; Exit reloads it from Traditional.lay.
    f.editor->Move(LayoutEditor::Direction::Down);
    ASSERT_NE(f.s().Layout, ShippedLayout("Traditional.lay"));
    f.editor->Exit();
    EXPECT_EQ(f.s().Layout, ShippedLayout("Traditional.lay"));
    EXPECT_EQ(f.s().GameMode, ModeSolitaire);
    EXPECT_EQ(f.s().Look.marker, (Position{-1, -1, -1}));
    EXPECT_EQ(f.editorView.shown, (std::vector<bool>{true, false}));
}

// A tried layout is not the layout whose Hall of Fame column is current, so a win on it enters
// no table; once saved, it has a column of its own and its wins count.
TEST(LayoutEditor, OnlyASavedLayoutEntersItsWinsInTheHallOfFame) {
    EditorFixture f;
    f.game.SetPlayerName("Bob");
    // Set so that the solver used by winTheGame can reach the Winnable verdict it asserts.
    FrameOf(f.game).MutableState().Options.Winnable = true;
    const auto winTheGame = [&f] {
        Solver solver;
        const SolveResult solved = solver.Solve(f.s().board, FreeRule::Standard);
        ASSERT_EQ(solved.verdict, SolveVerdict::Winnable);
        // Each pair is clicked after a one-second wait: 144 tiles make 72 pairs, hence the time
        // 01:12 and the 72 in the score line.
        for (int n = 0; n < solved.pairs; ++n) {
            f.Wait(1000);
            f.Click(solved.solution[n].first);
            f.Click(solved.solution[n].second);
        }
        // One last short step lets the game notice the cleared board.
        f.Wait(50);
        ASSERT_EQ(f.s().GameMode, ModeGameOver);
    };

    f.editor->Create();
    f.FillLayerOne(144);
    f.editor->TryIt();
    // The column and best entry are taken while the tried layout is current, to show that its win
    // left them untouched.
    const int column = f.s().ScoreColumn;
    const std::string bestBefore(f.s().Scores.Entry(1, column).Text());
    winTheGame();
    EXPECT_EQ(f.s().Status.Message, "You WON ! Your time is : 01:12");
    EXPECT_EQ(f.s().ReachedRank, 0);
    EXPECT_EQ(f.s().Scores.Entry(1, column).Text(), bestBefore);
    EXPECT_TRUE(f.questions.helpPages.empty());

    f.editor->Edit();
    // Saving gives the layout its own file and a score column different from the tried one.
    f.editorView.files = {f.Folder() + "Spread"};
    f.editor->Save();
    ASSERT_NE(f.s().ScoreColumn, column);
    winTheGame();
    EXPECT_EQ(f.s().ReachedRank, 1);
    EXPECT_EQ(f.s().Scores.Entry(1, f.s().ScoreColumn).Text(), "Bob        72    0");
}

TEST(LayoutEditor, TheEditorCountsNoTimeAndCannotBePaused) {
    EditorFixture f;
    f.editor->Create();
    // Three seconds pass with no time counted.
    f.Wait(3000);
    EXPECT_EQ(f.s().ElapsedSeconds, 0);
    f.game.TogglePause();
    EXPECT_EQ(f.s().GameMode, ModeEditor);
    EXPECT_EQ(f.view.tiles, "");
    f.Wait(100);
    EXPECT_EQ(f.s().GameMode, ModeEditor) << "an empty board is no finished game";
}

// The layout tool accepts what the editor saves, layers and all.
TEST(LayoutEditor, TheLayoutToolValidatesASavedLayout) {
    EditorFixture f;
    f.editor->Create();
    // 114 tiles on layer 1 fill rows 19 to 9 and 12 cells of row 7; 24 on layer 2 cover rows 19 to
    // 13, columns 33 to 23; 6 on layer 3 cover rows 19 to 15, columns 33 and 31. That makes 144 in
    // all.
    f.FillLayerOne(114);
    for (int y = 19; y >= 13; y -= 2)
        for (int x = 33; x >= 23; x -= 2)
            f.ClickAt(x, y, 2);
    for (int y = 19; y >= 15; y -= 2)
        for (int x = 33; x >= 31; x -= 2)
            f.ClickAt(x, y, 3);
    ASSERT_EQ(f.s().Layout.PositionCount(), 144);
    EXPECT_TRUE(f.s().Layout.At(31, 15, 3));
    f.editorView.files = {f.Folder() + "Tower"};
    f.editor->SaveAs();
    ASSERT_TRUE(std::filesystem::exists(f.Folder() + "Tower.lay"));
    // The single quotes keep a path with spaces as one shell argument.
    const std::string command =
        std::string(ZIMORA_OUTPUT_DIR) + "/zimora-tool validate '" + f.Folder() + "Tower.lay'";
    const int status = std::system(command.c_str());
    // Passes only if the tool ran to completion and exited with 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
}

} // namespace
} // namespace zimora::test
