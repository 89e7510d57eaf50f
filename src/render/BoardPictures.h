#pragma once

#include "platform/Result.h"

#include <QImage>

#include <string>

namespace zimora {

inline constexpr int kBoardWidth = 704, kBoardHeight = 468;

// Builds 42 ready-made 46 x 56 tiles from a tileset: for each picture the blank tile, then the
// picture's mask ANDed and the picture ORed onto its face. The sheet holds the tile of grid
// cell (c, r) at (46c, 56r).
void BuildTileSheet(const QImage& tileset, QImage& sheet);

// Lays `picture` into the 704 x 468 `background`: a picture narrower than 704 or lower than 468
// is repeated from the top-left corner, row by row, until the board is covered; a larger one
// is drawn once at (0, 0) and cut off. A picture is never stretched.
void FitBackground(const QImage& picture, QImage& background);

// Teal (0, 128, 128) inside a one-pixel black frame along the outer edge.
void PlainBackground(QImage& background);

// The pictures behind every board: the loaded tileset, the tile sheet built from it and the
// background. A failed load changes none of them. Each is allocated by its first load, not
// before: one asked for earlier reads as a black picture of its size.
class BoardPictures {
  public:
    // Reads a tileset bitmap (never a JPEG, whatever its name) at least 369 x 567 pixels and
    // rebuilds the tile sheet. On failure the message names the file and the tileset in use
    // stays.
    Status LoadTileset(const std::string& path);
    // The same for a tileset already read from `path`.
    Status UseTileset(const std::string& path, Result<QImage> tileset);
    // Reads a background picture (".jpg" in the name: JPEG, else bitmap) and fits it. On
    // failure the message names the file and the background in use stays.
    Status LoadBackground(const std::string& path);
    Status UseBackground(Result<QImage> picture);
    void ShowPlainBackground();

    // 704 x 468, the background of the board image.
    const QImage& BackgroundBuffer() const;
    // Counts the changes of BackgroundBuffer, from 1; a copy of it is current while the count
    // stays the same.
    unsigned BackgroundVersion() const { return backgroundVersion_; }
    // The last tileset loaded, at its own size; black and of the least size a tileset may have
    // before the first load.
    const QImage& TilesetImage() const;
    // The 42 ready-made tiles, 414 x 280: nine tiles across and five down.
    const QImage& TileSheet() const;

  private:
    QImage BackgroundBuffer_;
    QImage TilesetImage_;
    QImage TileSheet_;
    unsigned backgroundVersion_ = 1;
};

} // namespace zimora
