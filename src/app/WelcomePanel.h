#pragma once

#include "app/MenuTable.h"
#include "platform/TranslatableText.h"

#include <QFrame>

#include <array>
#include <string_view>

class QPushButton;

namespace zimora {

// A button of the welcome panel: `entry.item` is its name, `entry.caption` its text.
struct WelcomeButtonEntry {
    int group; // index into kWelcomeGroups
    MenuEntry entry;
};

// The group captions: one per game that has welcome buttons, games that share a caption
// sharing a group, in the order of the table of games; the last group, Help and Exit, has none.
// Captions are compared by their text: two games may each spell out the same one.
inline constexpr std::size_t kWelcomeGroupCount = [] {
    std::size_t count = 1;
    std::string_view last;
    for (std::size_t i = 0; i < kGameStartCount; ++i) {
        const std::string_view group = GameRecordAt(i).welcomeGroup;
        if (GameStartAt(i).welcomeButton != nullptr && group != last) {
            last = group;
            ++count;
        }
    }
    return count;
}();

inline constexpr auto kWelcomeGroups = [] {
    std::array<const char*, kWelcomeGroupCount> groups{};
    std::size_t n = 0;
    std::string_view last;
    for (std::size_t i = 0; i < kGameStartCount; ++i) {
        const char* group = GameRecordAt(i).welcomeGroup;
        if (GameStartAt(i).welcomeButton != nullptr && std::string_view(group) != last) {
            last = group;
            groups[n++] = group;
        }
    }
    groups[n] = "";
    return groups;
}();

// The starts that have a button, then Help and Exit. The first start is the game most players
// come for: its button is the default one and stands out.
inline constexpr auto kWelcomeButtons = [] {
    std::array<WelcomeButtonEntry, kWelcomeStartCount + 2> buttons{};
    std::size_t n = 0;
    int group = -1;
    std::string_view last;
    for (std::size_t i = 0; i < kGameStartCount; ++i) {
        const GameStart& start = GameStartAt(i);
        if (start.welcomeButton == nullptr)
            continue;
        if (std::string_view(GameRecordAt(i).welcomeGroup) != last) {
            last = GameRecordAt(i).welcomeGroup;
            ++group;
        }
        buttons[n++] = {group, menu_table::Item(start.welcomeButton, start.welcomeCaption, "",
                                                Command::StartGame, static_cast<int>(i))};
    }
    const int lastGroup = static_cast<int>(kWelcomeGroupCount) - 1;
    buttons[n++] = {lastGroup, menu_table::Item("WelcomeHelpButton", ZIMORA_TEXT("Window", "Help"),
                                                "", Command::Contents)};
    buttons[n] = {lastGroup, menu_table::Item("WelcomeExitButton", ZIMORA_TEXT("Window", "Exit"),
                                              "", Command::Exit)};
    return buttons;
}();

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
    // The ground the panel's own texts stand on, from the desktop's palette.
    static QColor TextGround();

  signals:
    void CommandTriggered(const zimora::MenuEntry* entry);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The panel takes the keyboard while it is shown, on its first button, and hands it to the
    // board it lies over when it goes, so that no key ever reaches a button the player cannot see.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    std::array<QPushButton*, kWelcomeButtons.size()> buttons_{};
    // Each button's picture at its own size (null for none), scaled afresh for each zoom: an
    // icon is never drawn larger than the picture it was given.
    double zoom_ = 1.0;
};

} // namespace zimora
