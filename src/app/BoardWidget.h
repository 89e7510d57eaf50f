#pragma once

#include <QImage>
#include <QWidget>

namespace zimora {

// Shows a picture held elsewhere (the board image `Game` shows BoardBuffer, the side panel its
// composed picture) at a fixed size, black where there is none. The board reports mouse moves
// and button releases in its own pixel coordinates.
class BoardWidget : public QWidget {
    Q_OBJECT
  public:
    BoardWidget(QSize size, QWidget* parent = nullptr);

    // The picture is read at every paint; it must outlive this widget or be replaced first.
    void SetImage(const QImage* image);
    const QImage* Image() const { return image_; }
    // The picture changed inside `area` (widget coordinates); an empty area means all of it.
    void ImageChanged(const QRect& area = QRect());

  signals:
    void MouseMoved(int x, int y);
    void MouseReleased(Qt::MouseButton button, int x, int y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    const QImage* image_ = nullptr;
};

} // namespace zimora
