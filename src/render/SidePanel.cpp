#include "render/SidePanel.h"

#include "render/Raster.h"
#include "render/TilesetLayout.h"
#include "scores/ScoreTable.h"
#include "scores/TimeText.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

namespace zimora {

namespace {

constexpr int kPictureLayoutShift = 90;
constexpr QPoint kGirlsOrigin(0, 302);
constexpr QRect kPreviewArea(24, 390, kTileWidth, kTileHeight);
constexpr QRect kPlayerArea = Area(0, 380, 92, 468);

constexpr QRgb kYellow = 0xffffff00, kWhite = 0xffffffff, kAqua = 0xff00ffff;

// A font of the classic design, sized in points at the 96 pixels per inch it was laid out
// for, so that the panel looks the same on every screen.
QFont PanelFont(const char* family, int points, bool italic = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize((points * 96 + 36) / 72);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

// Text whose character cell has its top-left corner at (x, y), on a transparent background.
void TextOut(QPainter& painter, int x, int y, const QString& text, QRgb colour) {
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(QPoint(x, y + QFontMetrics(painter.font()).ascent()), text);
}

QString MinutesSeconds(int seconds) {
    char buffer[16];
    const std::string_view text = TimeText(seconds, buffer);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The vertical shift of the list: 20 beside the players' clocks, 90 for the picture layout, 10
// with "Show Current Tile", else -20.
int PanelShift(const GameOptions& o, bool playerClocks) {
    if (playerClocks)
        return 20;
    if (o.ShowGirls && !o.ShowCurrentTile)
        return kPictureLayoutShift;
    return o.ShowCurrentTile ? 10 : -20;
}

} // namespace

SidePanel::SidePanel(const BoardPictures& pictures)
    : pictures_(pictures), builtins_(&BuiltinPictures::Get(1)),
      image_(builtins_->SidePanelBackground.copy()) {}

QString SidePanel::ScoreText(ScoreFormat format, int result) {
    if (format == ScoreFormat::TilesLeft)
        return QStringLiteral("    ") + QString::number(result);
    return MinutesSeconds(result);
}

QRect SidePanel::ShowSidePanel(const GameState& state, const SidePanelScene& scene) {
    if (!state.Options.SidePanelVisible)
        return {};
    const int shift = PanelShift(state.Options, scene.playerClocks);
    if (const int scale = pictures_.TilesetScale(wantedScale_); scale != scale_) {
        scale_ = scale;
        builtins_ = &BuiltinPictures::Get(scale);
        image_ = builtins_->SidePanelBackground.copy();
    }
    Blit(image_, QPoint(0, 0), builtins_->SidePanelBackground,
         builtins_->SidePanelBackground.rect(), RasterOp::Copy, image_.rect());

    // The painter works in 1x panel pixels: the image's device pixel ratio scales its text.
    QPainter painter(&image_);
    if (shift == kPictureLayoutShift) {
        DrawTransparent(image_, At(kGirlsOrigin), builtins_->Girl(scene.picture), kGirlTransparent,
                        image_.rect());
    } else {
        painter.setFont(PanelFont("Comic Sans MS", 10));
        TextOut(painter, 21, 50 - shift, QStringLiteral("HALL OF"), kYellow);
        TextOut(painter, 31, 70 - shift, QStringLiteral("FAME"), kYellow);
    }

    const int column = state.ScoreColumn;
    if (column >= 0 && column < kScoreColumns) {
        for (int rank = 1; rank <= kRanks; ++rank) {
            const ScoreEntry& entry = state.Scores.Entry(rank, column);
            painter.setFont(PanelFont("Verdana", 9, rank == state.ReachedRank));
            const std::string_view name = entry.Name();
            TextOut(painter, 15, 27 * rank + 81 - shift,
                    QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), kWhite);
            // An entry without a number in its score field shows no score.
            if (const int result = entry.Result(); result >= 0)
                TextOut(painter, 39, 27 * rank + 94 - shift,
                        ScoreText(state.Scores.Format(column), result), kAqua);
        }
    }
    return QRect(0, 0, kPanelWidth, kPanelHeight);
}

QRect SidePanel::ShowTilePreview(int tile) {
    const QRect preview = At(kPreviewArea);
    Blit(image_, preview.topLeft(), builtins_->SidePanelBackground, preview, RasterOp::Copy,
         preview);
    if (tile >= 1 && tile <= kTileCount) {
        const QPoint sheet = SheetOrigin(kPictureCells[TilePicture(tile)]);
        MaskedBlit(image_, preview.topLeft(), pictures_.TilesetImage(scale_), At(kTileMask),
                   pictures_.TileSheet(scale_), At(QRect(sheet, QSize(kTileWidth, kTileHeight))),
                   preview);
    }
    return kPreviewArea;
}

QRect SidePanel::DrawPlayerPanel(const PlayerClocks& clocks, std::uint32_t tick) {
    const QRect players = At(kPlayerArea);
    Blit(image_, players.topLeft(), builtins_->SidePanelBackground, players, RasterOp::Copy,
         players);
    QPainter painter(&image_);
    painter.setFont(PanelFont("Arial", 12));
    if (PlayerNameShown(clocks, 1, tick))
        TextOut(painter, 8, 382, QStringLiteral("PLAYER 1"), kYellow);
    if (PlayerNameShown(clocks, 2, tick))
        TextOut(painter, 8, 424, QStringLiteral("PLAYER 2"), kAqua);
    painter.setFont(PanelFont("Arial", 10));
    TextOut(painter, 30, 402, MinutesSeconds(PlayerClock(clocks, 1, tick) / 1000), kWhite);
    TextOut(painter, 30, 444, MinutesSeconds(PlayerClock(clocks, 2, tick) / 1000), kWhite);
    return kPlayerArea;
}

} // namespace zimora
