#include "editor/LayoutEditor.h"

#include "board/Geometry.h"
#include "board/LayoutFiles.h"
#include "board/LayoutList.h"
#include "board/Tiles.h"
#include "platform/Files.h"
#include "platform/TranslatableText.h"
#include "play/GameFrame.h"
#include "play/GameState.h"
#include "play/PlaceWords.h"
#include "play/SavedGame.h"

#include <algorithm>
#include <filesystem>

namespace zimora {

namespace {

constexpr Position kNoCursor{-1, -1, -1};
constexpr std::string_view kLayExtension = ".lay";
constexpr std::size_t kMostNameBytes = 4096;

std::string_view FileNameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view FolderOf(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? std::string_view(".") : path.substr(0, slash + 1);
}

bool SameFolder(std::string_view a, std::string_view b) {
    std::error_code error;
    return std::filesystem::equivalent(PathOf(std::string(a)), PathOf(std::string(b)), error);
}

// Whether a tile of layer `z` at (x, y) would cover any part of the cell block around it.
bool BlockEmpty(const Board& board, int x, int y, int z) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (board(x + dx, y + dy, z) != 0)
                return false;
    return true;
}

// The editor answers the pointer over columns 0..34 and rows 0..20 of the half-tile grid.
bool OnBoard(int px, int py) {
    return static_cast<unsigned>(px / 20) < 35u && static_cast<unsigned>(py / 25) < 21u;
}

// The caption of another listed layout that a layout saved as `path` could not be told apart
// from; empty when there is none.
std::string ClashingCaption(const LayoutList& list, const std::string& path) {
    const std::string caption = LayoutListName(path);
    for (const LayoutEntry& entry : list.entries)
        if (CaptionsClash(entry.caption, caption) && entry.Path() != path)
            return entry.caption;
    return {};
}

} // namespace

Message LayoutFileNameProblem(std::string_view fileName) {
    std::string_view stem = fileName;
    if (stem.ends_with(kLayExtension))
        stem.remove_suffix(kLayExtension.size());
    if (stem.find_first_not_of(' ') == std::string_view::npos)
        return ZIMORA_TEXT("Message", "A layout file needs a name.");
    if (stem.front() == '.')
        return Message(ZIMORA_TEXT("Message", "\"%1\" begins with a dot, which would hide the "
                                              "file: please choose another name."))
            .With(fileName);
    for (const char c : fileName) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 32 || code == 127 || c == '/' || c == '\\' || c == '[' || c == ']')
            return Message(ZIMORA_TEXT("Message", "\"%1\" is not a plain file name: a layout "
                                                  "file name may not hold control characters, "
                                                  "/ \\ [ or ]."))
                .With(fileName);
    }
    return {};
}

LayoutEditor::LayoutEditor(GameFrame& frame, EditorView& view, const ProfileFile& scoreFile,
                           std::string layoutsFolder)
    : GameVariant(frame), view_(view), scoreFile_(scoreFile), folder_(std::move(layoutsFolder)) {}

bool LayoutEditor::IsOpen() const {
    return frame_.State().GameMode == ModeEditor;
}

void LayoutEditor::Create() {
    GameState& s = frame_.MutableState();
    path_.clear();
    nameBefore_ = s.LayoutName;
    layoutBefore_ = s.Layout;
    s.Layout = {};
    name_ = "New Layout";
    Open();
}

void LayoutEditor::Edit() {
    const GameState& s = frame_.State();
    const std::string& path = s.Layouts.LayoutPath;
    const bool ownFile = path.ends_with(kLayExtension) && !IsShippedLayout(FileNameOf(path));
    path_ = ownFile ? path : std::string();
    nameBefore_ = s.LayoutName;
    layoutBefore_ = s.Layout;
    name_ = s.LayoutName;
    Open();
}

void LayoutEditor::SaveState(SavedGame& saved) const {
    saved.WriteText("EditorName", name_);
    std::string file;
    for (const LayoutEntry& entry : frame_.State().Layouts.entries)
        if (!path_.empty() && entry.Path() == path_)
            file = entry.caption;
    saved.WriteText("EditorFile", file);
}

void LayoutEditor::RestoreState(SavedGameReader& saved) {
    const GameState& s = frame_.State();
    std::string name = saved.ReadText("EditorName", kMostNameBytes);
    const std::string file = saved.ReadText("EditorFile", kMostNameBytes);
    if (s.Layout.PositionCount() > kTileCount)
        saved.Fault("the layout being drawn has more than 144 positions.");
    if (!saved.Ok())
        return;
    path_.clear();
    for (const LayoutEntry& entry : s.Layouts.entries)
        if (!file.empty() && entry.caption == file && !entry.isShp &&
            !IsShippedLayout(FileNameOf(entry.Path())))
            path_ = entry.Path();
    name_ = std::move(name);
    nameBefore_ = s.LayoutName;
    layoutBefore_ = s.Layout;
    Open();
}

void LayoutEditor::Open() {
    GameState& s = frame_.MutableState();
    if (s.ScoreColumn >= kFirstGameColumn)
        s.ScoreColumn = s.CheckedLayout;
    s.Look.marker = kNoCursor;
    cursorRect_ = kWholeBoard;
    pointerOnBoard_ = false;
    cursorLayer_ = 1;
    tilesToPlace_ = kTileCount - s.Layout.PositionCount();
    PlaceLayout();
    frame_.ResetGameState();
    s.Look.faces = TileFaces::Blank;
    view_.ShowEditor(true);
    view_.ShowLayoutName(name_);
    view_.ShowTilesToPlace(tilesToPlace_);
    frame_.AnnounceStart(ModeEditor, "      ");
}

// Puts a tile on every position of the layout. The faces are never shown, so the tiles are
// simply numbered in the order of the board scan.
void LayoutEditor::PlaceLayout() {
    GameState& s = frame_.MutableState();
    s.board = {};
    s.board.TileCount = kTileCount;
    int tile = 0;
    for (int z = 1; z <= kLayers; ++z)
        for (int y = 1; y <= kRows; ++y)
            for (int x = 1; x <= kColumns; ++x)
                if (s.Layout.At(x, y, z) && tile < kTileCount) {
                    ++tile;
                    s.board.board(x, y, z) = static_cast<std::uint8_t>(tile);
                    s.board.tiles[tile] = {x, y, z};
                }
    s.board.TilesLeft = tile;
}

Position LayoutEditor::PlacementAt(int px, int py) const {
    const Board& board = frame_.State().board.board;
    Position found{};
    for (int z = 1; z <= kLayers; ++z)
        for (int x = kColumns; x >= 1; --x)
            for (int y = 1; y <= kRows; ++y) {
                if (z > 1 && BlockEmpty(board, x, y, z - 1))
                    continue;
                const int left = 20 * x + 6 * z - 52, top = 25 * y - 6 * z - 59;
                if (px >= left && px < left + 30 && py >= top && py < top + 35)
                    found = {x, y, z};
            }
    return found;
}

// The marker covers the whole image of a tile at `p`, in cell-projection coordinates.
RedrawRegion LayoutEditor::MarkerRect(const Position& p) const {
    const GameState& s = frame_.State();
    const int left = CoordX(p.x, p.z, s.OriginX), top = CoordY(p.y, p.z, s.OriginY);
    return {left - 6, top, left + 40, top + 56};
}

void LayoutEditor::MouseMove(int px, int py) {
    if (!OnBoard(px, py))
        return;
    pointerOnBoard_ = true;
    pointerX_ = px;
    pointerY_ = py;
    PointAt(px, py);
}

// The marker always shows the position a left click would fill, and disappears where a click
// would fill none. Only the old and the new marker areas are drawn again.
void LayoutEditor::PointAt(int px, int py) {
    GameState& s = frame_.MutableState();
    const Position p = PlacementAt(px, py);
    if (p.z == 0) {
        s.Look.marker = kNoCursor;
        if (!cursorRect_.IsWholeBoard())
            view_.RedrawArea(cursorRect_);
        cursorRect_ = kWholeBoard;
        return;
    }
    const RedrawRegion rect = MarkerRect(p);
    if (rect.left == cursorRect_.left && rect.top == cursorRect_.top)
        return;
    s.Look.marker = kNoCursor;
    view_.RedrawArea(cursorRect_);
    s.Look.marker = {p.x - 1, p.y - 1, p.z - 1};
    cursorRect_ = rect;
    view_.RedrawArea(rect);
}

void LayoutEditor::Click(MouseButton button, int px, int py) {
    if (!OnBoard(px, py))
        return;
    if (button == MouseButton::Left)
        Place(px, py);
    else if (button == MouseButton::Right)
        Remove(px, py);
}

void LayoutEditor::Place(int px, int py) {
    if (Put(PlacementAt(px, py)))
        Redraw(px, py);
}

void LayoutEditor::Remove(int px, int py) {
    if (Take(frame_.TileAt(px, py)))
        Redraw(px, py);
}

bool LayoutEditor::CanPut(const Position& p) const {
    const Board& board = frame_.State().board.board;
    return Board::InPlayingRange(p.x, p.y, p.z) && BlockEmpty(board, p.x, p.y, p.z) &&
           (p.z == 1 || !BlockEmpty(board, p.x, p.y, p.z - 1));
}

bool LayoutEditor::Put(const Position& p) {
    GameState& s = frame_.MutableState();
    if (tilesToPlace_ <= 0 || p.z == 0 || !BlockEmpty(s.board.board, p.x, p.y, p.z))
        return false;
    int tile = 1;
    while (tile < kTileCount && TileTable::IsPlaced(s.board.tiles[tile]))
        ++tile;
    s.board.tiles[tile] = p;
    s.board.board(p) = static_cast<std::uint8_t>(tile);
    ++s.board.TilesLeft;
    s.Layout.Set(p.x, p.y, p.z, true);
    --tilesToPlace_;
    view_.ShowTilesToPlace(tilesToPlace_);
    return true;
}

// A tile with another resting on it stays.
bool LayoutEditor::Take(int tile) {
    GameState& s = frame_.MutableState();
    if (tilesToPlace_ >= kTileCount || tile == 0)
        return false;
    const Position p = s.board.tiles[tile];
    if (p.z < kLayers && !BlockEmpty(s.board.board, p.x, p.y, p.z + 1))
        return false;
    s.Layout.Set(p.x, p.y, p.z, false);
    s.board.board(p) = 0;
    s.board.tiles[tile] = {};
    --s.board.TilesLeft;
    ++tilesToPlace_;
    view_.ShowTilesToPlace(tilesToPlace_);
    return true;
}

// After a change the marker moves to the position the next click at (px, py) would fill before
// the board is drawn.
void LayoutEditor::Redraw(int px, int py) {
    frame_.MutableState().Look.marker = kNoCursor;
    cursorRect_ = kWholeBoard;
    PointAt(px, py);
    frame_.FullRedraw();
}

// --- The keyboard: the cursor stands on every position of one layer at a time -------------

namespace {

int PlaceId(const Position& p) {
    return p.x + 64 * (p.y + 64 * p.z);
}

Position PlaceOf(int id) {
    return {id % 64, id / 64 % 64, id / (64 * 64)};
}

} // namespace

int LayoutEditor::CursorTargets(std::span<CursorTarget> targets) const {
    int count = 0;
    const int z = cursorLayer_;
    for (int y = 1; y <= kRows; ++y)
        for (int x = 1; x <= kColumns && count < static_cast<int>(targets.size()); ++x) {
            const int left = CoordX(x - 1, z - 1, 0), top = CoordY(y - 1, z - 1, 0);
            targets[count++] = {PlaceId({x, y, z}),
                                y,
                                x,
                                left,
                                top,
                                kFacePixelWidth,
                                kFacePixelHeight,
                                left + kFacePixelWidth / 2,
                                top + kFacePixelHeight / 2};
        }
    return count;
}

bool LayoutEditor::ChangeCursorLayer(int step) {
    const int layer = std::clamp(cursorLayer_ + step, 1, kLayers);
    if (layer == cursorLayer_)
        return false;
    cursorLayer_ = layer;
    return true;
}

// The keys place and remove exactly at the position under the cursor, where the mouse takes the
// highest one under the pointer.
void LayoutEditor::PressTarget(MouseButton button, const CursorTarget& target) {
    const Position p = PlaceOf(target.id);
    const int tile = frame_.State().board.board(p);
    const bool changed = button == MouseButton::Left    ? CanPut(p) && Put(p)
                         : button == MouseButton::Right ? Take(tile)
                                                        : false;
    if (!changed)
        return;
    frame_.MutableState().Look.marker = kNoCursor;
    cursorRect_ = kWholeBoard;
    if (pointerOnBoard_)
        PointAt(pointerX_, pointerY_);
    frame_.FullRedraw();
}

Message LayoutEditor::DescribePlace(const CursorTarget& target) const {
    const Position p = PlaceOf(target.id);
    const Board& board = frame_.State().board.board;
    EditorPlace place = EditorPlace::Empty;
    if (board(p) != 0)
        place = p.z < kLayers && !BlockEmpty(board, p.x, p.y, p.z + 1) ? EditorPlace::Covered
                                                                       : EditorPlace::Tile;
    else if (!BlockEmpty(board, p.x, p.y, p.z))
        place = EditorPlace::Overlapping;
    else if (!CanPut(p))
        place = EditorPlace::Unsupported;
    return DescribeEditorPlace(p.x, p.y, p.z, place, tilesToPlace_);
}

Message LayoutEditor::Caption() const {
    return Message(ZIMORA_TEXT("Speech", "Layout editor, %1")).With(name_);
}

void LayoutEditor::Move(Direction direction) {
    if (!IsOpen())
        return;
    GameState& s = frame_.MutableState();
    const int dx = direction == Direction::Left ? -1 : direction == Direction::Right ? 1 : 0;
    const int dy = direction == Direction::Up ? -1 : direction == Direction::Down ? 1 : 0;
    // The edge the layout moves towards must be empty on every layer.
    for (int z = 1; z <= kLayers; ++z)
        for (int y = 1; y <= kRows; ++y)
            for (int x = 1; x <= kColumns; ++x) {
                const bool edge = (dx < 0 && x == 1) || (dx > 0 && x == kColumns) ||
                                  (dy < 0 && y == 1) || (dy > 0 && y == kRows);
                if (edge && s.Layout.At(x, y, z))
                    return;
            }
    LayoutTemplate moved;
    for (int z = 1; z <= kLayers; ++z)
        for (int y = 1; y <= kRows; ++y)
            for (int x = 1; x <= kColumns; ++x)
                if (s.Layout.At(x, y, z))
                    moved.Set(x + dx, y + dy, z, true);
    s.Layout = moved;
    PlaceLayout();
    s.Look.marker = kNoCursor;
    cursorRect_ = kWholeBoard;
    if (pointerOnBoard_)
        PointAt(pointerX_, pointerY_);
    frame_.FullRedraw();
    frame_.View().RepaintNow();
}

void LayoutEditor::Save() {
    Finish(true, path_.empty());
}

void LayoutEditor::SaveAs() {
    Finish(true, true);
}

void LayoutEditor::TryIt() {
    Finish(false, false);
}

// Leaves the editor for a game on the edited layout once it is complete and, when asked to,
// saved. Returns whether the editor closed.
bool LayoutEditor::Finish(bool save, bool askName) {
    if (!IsOpen())
        return false;
    GameState& s = frame_.MutableState();
    tilesToPlace_ = kTileCount - s.Layout.PositionCount();
    view_.ShowTilesToPlace(tilesToPlace_);
    if (tilesToPlace_ != 0) {
        view_.Tell(ZIMORA_TEXT("Message", "You haven't finished building the layout yet !"));
        return false;
    }
    if (save && !SaveLayout(askName))
        return false;
    s.LayoutName = name_;
    // A layout without a file of its own must never be saved over the file of another.
    s.Layouts.LayoutPath = path_;
    s.LayoutOnTrial = !save;
    Close();
    frame_.EnterMode(ModeNone);
    frame_.BeginGame();
    // Said after the game's own start message, which would otherwise hide it at once.
    if (save)
        frame_.ShowStatus(Message(ZIMORA_TEXT("Status", "Layout %1 saved in %2."))
                              .With(name_)
                              .With(FileNameOf(path_)));
    return true;
}

bool LayoutEditor::SaveLayout(bool askName) {
    const std::string path = askName ? ChooseFile() : path_;
    if (path.empty())
        return false;
    if (Status written = WriteLayFile(path, name_, frame_.State().Layout); !written) {
        frame_.Questions().ReportError(written.why());
        return false;
    }
    path_ = path;
    ListSavedLayout(path);
    return true;
}

// The save dialog, asked again until the player chooses a name that may be written or
// cancels: the file must lie in the layouts folder, carry a plain name, not be one of the
// layouts shipped with the game nor show in the Layout menu as another layout does, and an
// existing file is replaced only when the player agrees.
std::string LayoutEditor::ChooseFile() {
    for (;;) {
        std::string path = view_.AskLayoutFile(folder_);
        if (path.empty())
            return {};
        const std::string_view folder = FolderOf(path);
        std::string name(FileNameOf(path));
        if (!SameFolder(folder, folder_)) {
            view_.Tell(Message(ZIMORA_TEXT("Message", "Layouts are kept in %1 so that the Layout "
                                                      "menu finds them: please choose a name "
                                                      "there."))
                           .With(folder_));
            continue;
        }
        if (Message problem = LayoutFileNameProblem(name); !problem.empty()) {
            view_.Tell(problem);
            continue;
        }
        if (!name.ends_with(kLayExtension))
            name += kLayExtension;
        if (IsShippedLayout(name)) {
            view_.Tell(Message(ZIMORA_TEXT("Message", "%1 comes with Zimora and is kept as it "
                                                      "is: please choose another name for your "
                                                      "layout."))
                           .With(name));
            continue;
        }
        path = folder_ + name;
        if (const std::string other = ClashingCaption(frame_.State().Layouts, path);
            !other.empty()) {
            view_.Tell(Message(ZIMORA_TEXT("Message", "%1 would show in the Layout menu as the "
                                                      "layout %2 does: please choose another "
                                                      "name for your layout."))
                           .With(name)
                           .With(other));
            continue;
        }
        if (FileExists(path) &&
            !frame_.Questions().AskYesNo(ZIMORA_TEXT("Message", "Please confirm..."),
                                         Message(ZIMORA_TEXT("Message", "%1 already exists. Do "
                                                                        "you want to replace it ?"))
                                             .With(name)))
            continue;
        return path;
    }
}

// A layout saved under a new name joins the end of the layout list with its Hall of Fame
// table; one saved over a listed layout keeps its place. Either becomes the checked layout.
void LayoutEditor::ListSavedLayout(const std::string& path) {
    GameState& s = frame_.MutableState();
    LayoutList& list = s.Layouts;
    const std::string listName = LayoutListName(path);
    int number = 0;
    for (int k = 1; k <= list.LayoutCount(); ++k)
        if (!list.Layout(k).isShp && list.Layout(k).caption == listName)
            number = k;
    if (number == 0) {
        if (list.LayoutCount() >= kMaxLayouts) {
            view_.Tell(ZIMORA_TEXT("Message", "The layout was saved, but the Layout menu holds at "
                                              "most 99 layouts: it cannot be listed."));
            return;
        }
        list.entries.push_back({listName, false, folder_});
        number = list.LayoutCount();
        s.Scores.LoadColumn(scoreFile_, number, listName);
        view_.LayoutListed(number);
    }
    s.ScoreColumn = s.CheckedLayout = list.Current = number;
}

void LayoutEditor::Exit() {
    if (!IsOpen())
        return;
    GameState& s = frame_.MutableState();
    Close();
    s.Layout = layoutBefore_;
    s.LayoutName = nameBefore_;
    frame_.EnterMode(ModeNone);
    frame_.LoadLayoutItem(s.CheckedLayout);
    if (s.GameMode == ModeNone)
        frame_.BeginGame();
}

void LayoutEditor::Close() {
    frame_.MutableState().Look.marker = kNoCursor;
    cursorRect_ = kWholeBoard;
    view_.ShowEditor(false);
}

} // namespace zimora
