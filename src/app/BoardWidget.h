#pragma once

#include <QImage>
#include <QWidget>

namespace zimora {

// Shows a picture held elsewhere (the game's board image, the side panel's composed picture)
// at a fixed size, black where there is none. The board reports mouse moves and button
// releases in the picture's pixel coordinates.
//
// The zoom scales the picture smoothly for large screens; positions are always given and
// reported in picture pixels, so the games play the same at every zoom.
class BoardWidget : public QWidget {
    Q_OBJECT
  public:
    // `size` in picture pixels.
    BoardWidget(QSize size, QWidget* parent = nullptr);

    // The picture is read at every paint; it must outlive this widget or be replaced first.
    void SetImage(const QImage* image);
    const QImage* Image() const { return image_; }
    // The picture changed inside `area` (picture coordinates); an empty area means all of it.
    void ImageChanged(const QRect& area = QRect());

    // Sizes the widget to the picture size times `zoom` (1 is the picture's own size).
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }

  signals:
    void MouseMoved(int x, int y);
    void MouseReleased(Qt::MouseButton button, int x, int y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPoint PicturePoint(QPointF position) const;

    const QImage* image_ = nullptr;
    QSize pictureSize_;
    double zoom_ = 1.0;
};

} // namespace zimora
