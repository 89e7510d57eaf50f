#pragma once

#include "app/MenuTable.h"

#include <QFrame>
#include <QPixmap>

#include <array>

class QPushButton;

namespace zimora {

struct WelcomeButtonEntry {
    const char* name;
    int group; // index into kWelcomeGroups
    const char* caption;
    Command command;
};

// Group captions; the last group has none.
inline constexpr std::array<const char*, 5> kWelcomeGroups{"Mah-Jongg Tile-Matching Solitaire",
                                                           "Mah-Jongg Rivers", "Mah-Jongg Memory",
                                                           "Mah-Jongg Clicks", ""};

inline constexpr std::array<WelcomeButtonEntry, 9> kWelcomeButtons{{
    {"ClassicButton", 0, "Classic", Command::NewRandomGame},
    {"TwoPlayersButton", 0, "Two Players", Command::TwoPlayers},
    {"RiversEasyButton", 1, "Easy (84 tiles)", Command::RiversEasy},
    {"RiversHardButton", 1, "Hard (144 tiles)", Command::RiversHard},
    {"MemoryEasyButton", 2, "Easy (32 tiles)", Command::MemoryEasy},
    {"MemoryHardButton", 2, "Hard (84 tiles)", Command::MemoryHard},
    {"ClicksButton", 3, "New Game", Command::Clicks},
    {"WelcomeHelpButton", 4, "Help", Command::Contents},
    {"WelcomeExitButton", 4, "Exit", Command::Exit},
}};

// The welcome panel `Welcome`, 329 x 361, shown over the board while no game runs: a
// heading and the buttons that start each game, open the help or leave.
class WelcomePanel : public QFrame {
    Q_OBJECT
  public:
    static constexpr int kWidth = 329, kHeight = 361;

    explicit WelcomePanel(QWidget* parent = nullptr);

    QPushButton* Button(Command command) const;

    // Scales the panel and everything on it (sizes, fonts, margins, pictures) from the sizes it
    // was built with; 1 is its own size.
    void SetZoom(double zoom);

  signals:
    void CommandTriggered(zimora::Command command);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<QPushButton*, kWelcomeButtons.size()> buttons_{};
    // Each button's picture at its own size (null for none), scaled afresh for each zoom: an
    // icon is never drawn larger than the picture it was given.
    std::array<QPixmap, kWelcomeButtons.size()> pictures_{};
    double zoom_ = 1.0;
};

} // namespace zimora
