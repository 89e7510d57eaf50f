#pragma once

#include "play/GameState.h"
#include "play/PlayerClocks.h"
#include "render/BoardPictures.h"
#include "render/BuiltinPictures.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>

namespace zimora {

// The 92-pixel panel beside the board: the ten best results of the current Hall of Fame
// table under the title "HALL OF" / "FAME", or, with "Show Manga Girls", the same list above
// a picture whose expression follows how the game goes. It also holds the preview of the
// hovered tile and the two players' clocks. Everything is composed in one picture, Image(), which
// the window shows as it is (92 x 472); each call returns the rectangle it changed.
//
// The fonts are named by face ("Comic Sans MS", "Verdana", "Arial"); the program maps each name
// to an installed face of the same metrics.
class SidePanel {
  public:
    SidePanel(const BoardPictures& pictures,
              const BuiltinPictures& builtins = BuiltinPictures::Get());

    const QImage& Image() const { return image_; }

    // Composes the whole panel from the game state and what the game in play shows there.
    // Does nothing and returns an empty rectangle while "Show Hall of Fame" is off.
    QRect ShowSidePanel(const GameState& state, const SidePanelScene& scene);

    // The preview area (24, 390)-(70, 446): the 46 x 56 image of `tile`, drawn through the
    // tile mask over the panel background, or the background alone for 0.
    QRect ShowTilePreview(int tile);

    // The rows 380..467 in the two-player game: "PLAYER 1" and "PLAYER 2" with their times at
    // tick count `tick`; the name of the player to move blinks about once a second.
    QRect DrawPlayerPanel(const PlayerClocks& clocks, std::uint32_t tick);

    // The score column of a list entry holding `result`: four blanks and the number for tiles
    // left, minutes and seconds "MM:SS" for a time.
    static QString ScoreText(ScoreFormat format, int result);

  private:
    const BoardPictures& pictures_;
    const BuiltinPictures& builtins_;
    QImage image_;
};

} // namespace zimora
