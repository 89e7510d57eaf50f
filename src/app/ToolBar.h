#pragma once

#include "app/MenuTable.h"
#include "platform/TranslatableText.h"

#include <QPixmap>
#include <QWidget>

#include <array>

class QPainter;
class QToolButton;

namespace zimora {

// One button of the toolbar: its name, caption, tooltip, caption colour, picture and command,
// and where it stands when the toolbar is at its full width of 796 pixels.
struct ToolButtonEntry {
    const char* name;
    const char* caption;
    const char* hint;
    unsigned captionColour; // 0xRRGGBB
    const char* picture;
    Command command;
    int left;
    int width;
};

inline constexpr unsigned kNavy = 0x000080, kMaroon = 0x800000;

inline constexpr std::array<ToolButtonEntry, 11> kToolButtons{{
    {"ExplorerButton1", ZIMORA_TEXT("Window", "New"), ZIMORA_TEXT("Window", "New game"), kNavy,
     "button_new", Command::NewGame, 5, 61},
    {"ExplorerButton2", ZIMORA_TEXT("Window", "Back"), ZIMORA_TEXT("Window", "Undo move"), kNavy,
     "button_back", Command::Back, 72, 62},
    {"ExplorerButton3", ZIMORA_TEXT("Window", "Hint"), ZIMORA_TEXT("Window", "Show possible moves"),
     kNavy, "button_hint", Command::Hint, 140, 59},
    {"ShuffleButton", ZIMORA_TEXT("Window", "Shuffle"), ZIMORA_TEXT("Window", "Shuffle tiles"),
     kNavy, "button_shuffle", Command::Shuffle, 205, 76},
    {"PauseButton", ZIMORA_TEXT("Window", "Pause"), ZIMORA_TEXT("Window", "Pause game"), kNavy,
     "button_pause", Command::Pause, 287, 70},
    {"SetMusic", ZIMORA_TEXT("Window", "Music"), ZIMORA_TEXT("Window", "Pause music"), kMaroon,
     "button_music", Command::SetMusic, 362, 68},
    {"LayoutButton", ZIMORA_TEXT("Window", "Layout"), ZIMORA_TEXT("Window", "Choose new layout"),
     kNavy, "button_layout", Command::SelectLayout, 436, 75},
    {"HelpButton", "?", ZIMORA_TEXT("Window", "Help :)"), kMaroon, "button_help", Command::Contents,
     517, 46},
    {"AboutButton", ZIMORA_TEXT("Window", "About"), "", kMaroon, "button_about", Command::About,
     569, 71},
    {"HallFameButton", ZIMORA_TEXT("Window", "Hall"), ZIMORA_TEXT("Window", "Best of the best :)"),
     kMaroon, "button_hall", Command::HallOfFame, 646, 59},
    {"ExitButton", ZIMORA_TEXT("Window", "Exit"), ZIMORA_TEXT("Window", "Don't leave me !! :("),
     kMaroon, "button_exit", Command::Exit, 711, 61},
}};

// The ground of the toolbar and of the editor's panel in its place: the tiled lavender `picture`
// ("Cool Toolbar"), veiled on a dark desktop so that the bar is as dark as the rest of the chrome,
// or the plain button face; a line along the bottom.
void PaintBarGround(QPainter& painter, const QRect& area, const QPixmap& picture, bool cool,
                    const QPalette& palette);
// The ground a bar's captions are read on: the picture's average, or the button face.
QColor BarTextGround(const QPixmap& picture);

// The toolbar `Tools`: 33 pixels high, eleven picture-and-caption buttons separated by thin
// etched lines, over a tiled lavender picture ("Cool Toolbar") or the plain button face.
class ToolBar : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kHeight = 33;
    static constexpr int kButtonHeight = 27;

    explicit ToolBar(QWidget* parent = nullptr);

    QToolButton* Button(Command command) const;
    // Flat ("Cool Buttons") or raised; "Layout" stays flat either way.
    void SetFlatButtons(bool flat);
    void SetCoolBackground(bool cool);
    // The pause button reads "Play" with the play picture while a game is paused.
    void SetPaused(bool paused);
    // The ground the captions are read on: the average of the picture, or the button face.
    QColor TextGround() const;

  signals:
    void CommandTriggered(zimora::Command command);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void PlaceButtons();
    // Captions of `pixels` beside the pictures, or the pictures alone for 0.
    void ShowCaptions(int pixels);

    std::array<QToolButton*, kToolButtons.size()> buttons_{};
    QPixmap background_;
    bool cool_ = true;
    int captionPixels_ = -1;
};

} // namespace zimora
