#pragma once

#include "board/Layout.h"
#include "board/RedrawRegion.h"
#include "play/GameVariant.h"

#include <string>
#include <string_view>

namespace zimora {

class ProfileFile;

// What the layout editor asks of the window besides the board and the questions every game
// has: its own menu and panel, the partial redraw of the insertion marker and the save dialog.
class EditorView {
  public:
    virtual ~EditorView() = default;

    // The editor's menu and panel take the place of the main menu and the toolbar (true), or
    // give it back (false).
    virtual void ShowEditor(bool open) = 0;
    // The panel's count of positions still to place, and its name box.
    virtual void ShowTilesToPlace(int count) = 0;
    virtual void ShowLayoutName(std::string_view name) = 0;
    // Compose and show one area of the board, in the renderer's cell-projection coordinates.
    virtual void RedrawArea(const RedrawRegion& region) = 0;
    // The save dialog, opened in `folder`: the path the player chose, empty when cancelled.
    virtual std::string AskLayoutFile(const std::string& folder) = 0;
    // A message box with an OK button, for what the player must know before going on.
    virtual void Tell(const Message& text) = 0;
    // Layout number `number` was added to the layout list: it needs its Layout menu item.
    virtual void LayoutListed(int number) = 0;
};

// The layout editor: the player places positions on the board with the left button and removes
// them with the right one, moves the whole layout a step at a time, and saves it as a .lay file
// once it holds exactly 144 positions. It runs in ModeEditor on the board of the frame, which
// holds a tile on every position of the layout being edited (all drawn blank), so that the hit
// test and the renderer work as in a game. Nothing is counted, timed or paused.
//
// Every change goes straight into the frame's current layout, so "Try it" plays exactly what
// is on screen and a later "Edit Layout" continues from it.
class LayoutEditor final : public GameVariant {
  public:
    // Layouts are saved in `layoutsFolder` (ending in '/'); a layout saved under a new name
    // takes its Hall of Fame entries from `scoreFile`.
    LayoutEditor(GameFrame& frame, EditorView& view, const ProfileFile& scoreFile,
                 std::string layoutsFolder);

    enum class Direction { Left, Right, Up, Down };

    // "Create Layout": the editor on an empty layout, which has no file yet.
    void Create();
    // "Edit Layout": the editor on the current layout. "Save" writes back to its file, unless
    // that is a layout shipped with the game or a .shp file: then it asks for a name.
    void Edit();
    // The four "Move Board" commands: the whole layout moves one column or row, when the edge
    // it moves towards is empty.
    void Move(Direction direction);
    // "Save", "Save as..." and "Try it": with exactly 144 positions, save (or not, for Try it),
    // leave the editor and start a game on the layout. A save that fails or is cancelled
    // keeps the editor open with the layout as it is.
    void Save();
    void SaveAs();
    void TryIt();
    // "Exit": leave without saving; the checked layout is read again from its file.
    void Exit();
    // The name box changed.
    void SetLayoutName(std::string_view name) { name_ = name; }

    // The position a left click at (px, py) would fill: the highest layer offering a position
    // that rests on something under the pointer, then the leftmost column, then the lowest row.
    // (0, 0, 0) when none.
    Position PlacementAt(int px, int py) const;
    int TilesToPlace() const { return tilesToPlace_; }
    const std::string& LayoutName() const { return name_; }
    // The file "Save" writes without asking; empty when it asks for a name.
    const std::string& FilePath() const { return path_; }
    bool IsOpen() const;

    static constexpr GameTraits kTraits{.dropsSelectionOnRightClick = false,
                                        .showsTime = false,
                                        .clockRuns = false,
                                        .isPlayed = false,
                                        .canPause = false,
                                        .previewsTiles = false,
                                        .showsDealAfter = false};

    Mode PlayMode() const override { return ModeEditor; }
    const GameTraits& Traits() const override { return kTraits; }
    void Click(MouseButton button, int px, int py) override;
    void MouseMove(int px, int py) override;
    // The layout being drawn is the frame's; the editor keeps its name and the listed file that
    // "Save" writes. A file no longer listed is forgotten, and "Save" asks for a name.
    void SaveState(SavedGame& saved) const override;
    void RestoreState(SavedGameReader& saved) override;
    // The keyboard cursor stands on every position of one layer, the first when the editor
    // opens; Space places a tile exactly there, Delete removes the one there, each as the
    // mouse would.
    int CursorTargets(std::span<CursorTarget> targets) const override;
    bool ChangeCursorLayer(int step) override;
    void PressTarget(MouseButton button, const CursorTarget& target) override;
    Message DescribePlace(const CursorTarget& target) const override;
    Message Caption() const override;

  private:
    void Open();
    void PlaceLayout();
    void Place(int px, int py);
    void Remove(int px, int py);
    // Whether a tile may go at `p`: nothing there to overlap, something under it to rest on.
    bool CanPut(const Position& p) const;
    bool Put(const Position& p);
    bool Take(int tile);
    void Redraw(int px, int py);
    void PointAt(int px, int py);
    RedrawRegion MarkerRect(const Position& p) const;
    bool Finish(bool save, bool askName);
    bool SaveLayout(bool askName);
    std::string ChooseFile();
    void ListSavedLayout(const std::string& path);
    void Close();

    EditorView& view_;
    const ProfileFile& scoreFile_;
    std::string folder_;

    int tilesToPlace_ = 0;
    std::string name_;
    std::string path_;
    // Where the insertion marker was last drawn; the whole-board marker when it is not drawn.
    RedrawRegion cursorRect_ = kWholeBoard;
    // The pointer's last board position, so that the marker follows a change under it.
    int pointerX_ = -1, pointerY_ = -1;
    bool pointerOnBoard_ = false;
    // The layer the keyboard cursor moves on.
    int cursorLayer_ = 1;
    // What was current when the editor opened, for "Exit" when the layout's file cannot be
    // read again.
    LayoutTemplate layoutBefore_;
    std::string nameBefore_;
};

// Why `fileName` (a name without a folder) cannot name a layout file: empty when it can. A
// plain name is not empty or blanks only, does not begin with a dot and holds no control
// character, no slash or backslash and no square bracket (which would break the Hall of Fame
// section).
Message LayoutFileNameProblem(std::string_view fileName);

} // namespace zimora
