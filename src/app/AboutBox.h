#pragma once

#include <QDialog>
#include <QImage>
#include <QLabel>

#include <array>

class QPushButton;

namespace zimora {

// A link of the about box: its caption is its target, and a click asks the desktop to open it
// (a web page in the browser, a "mailto:" address in the mail program).
class UrlLabel : public QLabel {
    Q_OBJECT
  public:
    UrlLabel(const QString& target, QWidget* parent);
    const QString& Target() const { return target_; }

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QString target_;
};

// The about box AboutBox: the title over the orange picture, the credits and five links, and
// an OK button. Built for one showing.
class AboutBox : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kWidth = 428, kHeight = 486;

    // `background` is orange.jpg, or null when that file is missing.
    AboutBox(const QImage* background, QWidget* parent = nullptr);

    const std::array<UrlLabel*, 5>& Links() const { return links_; }
    QPushButton* OkButton() const { return ok_; }

  private:
    std::array<UrlLabel*, 5> links_{};
    QPushButton* ok_;
};

} // namespace zimora
