#pragma once

#include <QLabel>
#include <QWidget>

namespace zimora {

// A caption panel of the status line; the "Moves left" and "Time" captions are clickable.
class CaptionPanel : public QLabel {
    Q_OBJECT
  public:
    // `width` is the panel's width unless the caption needs more to show whole.
    CaptionPanel(const QString& caption, int width, QWidget* parent);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A value panel of the status line: sunken, with one line of text. Its size never depends on
// the text, so a new text needs no layout, only the inside of the panel painted again. A text
// too long for the panel is cut at its end, and shows whole in the panel's tooltip.
class StatusField : public QFrame {
    Q_OBJECT
  public:
    StatusField(Qt::Alignment alignment, int margin, QWidget* parent);

    const QString& text() const { return text_; }
    // The caption the field stands beside, which its accessible name carries before the text:
    // "Tiles 82", "Time 01:14".
    void SetCaption(const QString& caption);
    // Takes the text without painting it; true when it differs from the text before.
    bool ChangeText(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QRect TextArea() const;
    void ShowWholeTextWhenCut();

    QString text_;
    QString caption_;
    Qt::Alignment alignment_;
    int margin_;
};

// The status line under the board: "Tiles", "Moves left", "Time" and "Status",
// each a caption panel beside its value, the status text filling the rest.
class StatusLineWidget : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kHeight = 25;

    explicit StatusLineWidget(QWidget* parent = nullptr);

    // Paints at once, before returning, the insides of the fields whose text changed, and
    // nothing else. The clock changes once a second while a game waits for the player; painting
    // it here, not from a posted update, spares the program a second wake-up each time.
    void SetFields(const QString& tilesLeft, const QString& movesLeft, const QString& time,
                   const QString& status);

    StatusField* TilesLeftLine() const { return tilesLeft_; }
    StatusField* MovesLeftLine() const { return movesLeft_; }
    StatusField* TimeLine() const { return time_; }
    StatusField* StatusText() const { return status_; }
    CaptionPanel* MovesLeftPanel() const { return movesPanel_; }
    CaptionPanel* TimePanel() const { return timePanel_; }

  signals:
    // A click on the "Moves left" or the "Time" caption: the window hides or shows that field.
    void MovesCaptionClicked();
    void TimeCaptionClicked();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // The desktop's colours, and the values on its ground for text.
    void FollowPalette();

    StatusField* tilesLeft_;
    StatusField* movesLeft_;
    StatusField* time_;
    StatusField* status_;
    CaptionPanel* movesPanel_;
    CaptionPanel* timePanel_;
};

} // namespace zimora
