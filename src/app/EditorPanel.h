#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace zimora {

// The layout editor's panel, in the toolbar's place while the editor is open: the count of
// positions still to place ("Tiles left"), the name box ("Layout Name") and a reminder of the
// mouse buttons.
class EditorPanel : public QWidget {
    Q_OBJECT
  public:
    explicit EditorPanel(QWidget* parent = nullptr);

    void SetTilesToPlace(int count);
    void SetLayoutName(const QString& name);
    // The toolbar's tiled picture behind the panel ("Cool Toolbar"), or the plain face.
    void SetCoolBackground(bool cool);

    QLabel* TilesLeft() const { return tilesLeft_; }
    QLineEdit* NameBox() const { return name_; }

  signals:
    void NameEdited(const QString& name);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QLabel* tilesLeft_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPixmap background_;
    bool cool_ = true;
};

} // namespace zimora
