#pragma once

#include <QLabel>
#include <QWidget>

namespace zimora {

// A caption panel of the status line; the "Moves left" and "Time" captions are clickable.
class CaptionPanel : public QLabel {
    Q_OBJECT
  public:
    CaptionPanel(const QString& caption, int width, QWidget* parent);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The status line `LigneStatus` under the board: "Tiles", "Moves left", "Time" and "Status",
// each a caption panel beside its value, the status text filling the rest.
class StatusLineWidget : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kHeight = 25;

    explicit StatusLineWidget(QWidget* parent = nullptr);

    void SetFields(const QString& tilesLeft, const QString& movesLeft, const QString& time,
                   const QString& status);

    QLabel* TilesLeftLine() const { return tilesLeft_; }
    QLabel* MovesLeftLine() const { return movesLeft_; }
    QLabel* TimeLine() const { return time_; }
    QLabel* StatusText() const { return status_; }
    CaptionPanel* MovesLeftPanel() const { return movesPanel_; }
    CaptionPanel* TimePanel() const { return timePanel_; }

  signals:
    // A click on "Moves left" (NStatus) or on "Time" (ShowTimeClick).
    void MovesCaptionClicked();
    void TimeCaptionClicked();

  private:
    QLabel* tilesLeft_;
    QLabel* movesLeft_;
    QLabel* time_;
    QLabel* status_;
    CaptionPanel* movesPanel_;
    CaptionPanel* timePanel_;
};

} // namespace zimora
