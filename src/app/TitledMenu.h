#pragma once

#include <QMenu>

namespace zimora {

// A drop-down menu that can carry a vertical title strip along its left side: "Zimora" in
// silver, reading upwards over a dark gradient ("Cool Menu").
class TitledMenu : public QMenu {
    Q_OBJECT
  public:
    static constexpr int kStripWidth = 16;

    TitledMenu(const QString& title, QWidget* parent);

    void SetTitleStrip(bool visible);
    bool TitleStrip() const { return strip_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool strip_ = false;
};

} // namespace zimora
