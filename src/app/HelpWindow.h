#pragma once

#include "platform/Result.h"
#include "play/GameInterfaces.h"

#include <QDialog>
#include <QFrame>
#include <QImage>

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

namespace zimora {

// A bevelled panel that stretches a picture (orange.jpg) over itself; plain without one.
class PicturePanel : public QFrame {
    Q_OBJECT
  public:
    PicturePanel(QSize size, QWidget* parent);
    void SetPicture(const QImage* picture);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const QImage* picture_ = nullptr;
};

// The tile table page's drawing surface: every face of the tileset in use, by family, with
// captions.
class TileTableView : public QWidget {
    Q_OBJECT
  public:
    explicit TileTableView(QWidget* parent);
    // The 42 ready-made tiles (46 x 56 each, as the renderer builds them); read at each paint,
    // so the table always shows the tileset in use.
    void SetTileSheet(const QImage* sheet);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const QImage* sheet_ = nullptr;
};

// The help window: the help text, the list of changes, a French page, the tile table, the
// options (player name, game number) and the Hall of Fame, behind six tabs, over a button
// "Return to Zimora" that closes it.
class HelpWindow : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kWidth = 616, kHeight = 429;
    // Help texts larger than this are no help texts.
    static constexpr std::size_t kMaxTextBytes = 4 << 20;

    // The help text and the list of changes as read, before they are laid out.
    struct Texts {
        std::string help;
        std::string changes;
    };

    explicit HelpWindow(QWidget* parent = nullptr);

    // Reads zimora.rtf and whatsnew.rtf from `programDir`, each in the copy of the language the
    // program's menus are translated to under the locale in force (zimora_fr.rtf, whatsnew_fr.rtf)
    // where that copy is there and is rich text, else the English one. The first English text
    // that cannot be read fails the read; its message names the file.
    static Result<Texts> ReadTexts(const std::string& programDir);
    // Lays the texts out on their pages, each shown from its start.
    void ShowTexts(const Texts& texts);
    // orange.jpg, behind the French page and the tile table; null for none.
    void SetBackgroundPicture(const QImage* picture);
    void SetTileSheet(const QImage* sheet);

    void SelectPage(HelpPage page);
    HelpPage CurrentPage() const;

    // The Options page shows these when the window opens.
    void SetOptions(const QString& playerName, int randomSeed);
    // How a game number that is not a number is reported; a message box unless replaced.
    void SetErrorReporter(std::function<void(const QString&)> reporter);

    QTabWidget* Pages() const { return pages_; }
    QTextBrowser* RichEdit() const { return richEdit_; }
    QTextBrowser* RichEdit2() const { return richEdit2_; }
    QLineEdit* PlayerName() const { return playerName_; }
    QLineEdit* RandomSeed() const { return randomSeed_; }
    QTreeWidget* Scores() const { return scores_; }
    QLabel* HallLabel1() const { return hallLabel_; }
    QLineEdit* HallEdit1() const { return hallEdit_; }
    QComboBox* LayoutComboBox() const { return layoutCombo_; }
    QPushButton* ResetButton() const { return resetButton_; }
    QPushButton* ReturnButton() const { return returnButton_; }
    TileTableView* Pai() const { return pai_; }

  signals:
    // PlayerNameChange: every edit of the player name box.
    void PlayerNameChanged(const QString& name);
    // RandomSeedChange: an edit that leaves a number in the game number box.
    void RandomSeedChanged(int seed);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // The colours of the texts, the scores and their labels, from the desktop's palette.
    void FollowPalette();
    QWidget* MakeTextPage(const char* name, QTextBrowser*& box);
    QWidget* MakeFrenchPage();
    QWidget* MakeTilesPage();
    QWidget* MakeOptionsPage();
    QWidget* MakeHallPage();
    void RandomSeedEdited(const QString& text);

    QTabWidget* pages_;
    QTextBrowser* richEdit_ = nullptr;
    QTextBrowser* richEdit2_ = nullptr;
    PicturePanel* frenchPanel_ = nullptr;
    PicturePanel* paiPanel_ = nullptr;
    TileTableView* pai_ = nullptr;
    QLineEdit* playerName_ = nullptr;
    QLineEdit* randomSeed_ = nullptr;
    QTreeWidget* scores_ = nullptr;
    QLabel* hallLabel_ = nullptr;
    QLineEdit* hallEdit_ = nullptr;
    QComboBox* layoutCombo_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* returnButton_ = nullptr;
    QString acceptedSeed_ = "0";
    std::function<void(const QString&)> reportError_;
};

} // namespace zimora
