// The player's own files through the real window: a settings or score file that cannot be read
// is never written over, a read-only one is left as it is, and the pictures chosen last time
// come back at start-up without a dialog, or give way to a built-in one with one message.

#include "WindowFixture.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace zimora {
namespace {

using testing::kQuietSettings;
using testing::ModalAnswer;
using testing::WindowFixture;

class PlayerFilesTest : public WindowFixture {
  protected:
    // Starts the window and closes it again, answering every message box; returns what the
    // boxes said at start-up and at the close.
    void StartAndClose(const std::function<void()>& whileOpen = {}) {
        ModalAnswer player([this](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box == nullptr) {
                ADD_FAILURE() << "a dialog opened: " << modal->windowTitle().toStdString();
                modal->close();
                return;
            }
            (closing_ ? toldAtClose_ : toldAtStart_) << box->text();
            tallestBox_ = std::max(tallestBox_, box->frameGeometry().height());
            details_ << box->detailedText();
            box->button(QMessageBox::Ok)->click();
        });
        ASSERT_NO_FATAL_FAILURE(Start({}));
        if (whileOpen)
            whileOpen();
        closing_ = true;
        window_->Run(Command::Exit);
    }

    std::string PathOf(const char* name) const { return installation_.File(name).toStdString(); }

    bool closing_ = false;
    QStringList toldAtStart_, toldAtClose_, details_;
    int tallestBox_ = 0;
};

// An unreadable settings file (a named pipe, which a plain open would wait on for ever; text in
// UTF-16) and an oversized score file: each is told once, kept whole as NAME.bad, and the close
// writes a new file in its place.
TEST_F(PlayerFilesTest, AFileThatCannotBeReadIsKeptAsBadAndANewOneWritten) {
    ASSERT_EQ(::mkfifo(PathOf("Zimora.ini").c_str(), 0644), 0);
    const QByteArray oversized =
        "[Clicks]\r\nRank1=Ann        12    0\r\n" + QByteArray(5 * 1024 * 1024, ';');
    installation_.Write("Hallfame.ini", oversized);
    StartAndClose();
    ASSERT_EQ(toldAtStart_.size(), 2) << toldAtStart_.join('\n').toStdString();
    EXPECT_TRUE(toldAtStart_[0].contains("Zimora.ini.bad")) << toldAtStart_[0].toStdString();
    EXPECT_TRUE(toldAtStart_[1].contains("too large")) << toldAtStart_[1].toStdString();
    EXPECT_TRUE(toldAtStart_[1].contains("Hallfame.ini.bad")) << toldAtStart_[1].toStdString();
    EXPECT_TRUE(toldAtClose_.isEmpty());
    EXPECT_TRUE(std::filesystem::is_fifo(PathOf("Zimora.ini.bad")));
    EXPECT_EQ(installation_.Read("Hallfame.ini.bad"), oversized);
    EXPECT_TRUE(installation_.Read("Zimora.ini").startsWith("[Zimora]\r\nHighlight=3\r\n"));
    EXPECT_TRUE(installation_.Read("Hallfame.ini").contains("[Clicks]\r\nRank1=---"));

    const QByteArray utf16("\xFF\xFE[\0Z\0i\0m\0o\0r\0a\0]\0\r\0\n\0", 22);
    installation_.Write("Zimora.ini", utf16);
    toldAtStart_.clear();
    closing_ = false;
    StartAndClose();
    ASSERT_EQ(toldAtStart_.size(), 1);
    EXPECT_TRUE(toldAtStart_[0].contains("Zimora.ini.bad2")) << toldAtStart_[0].toStdString();
    EXPECT_EQ(installation_.Read("Zimora.ini.bad2"), utf16) << "kept byte for byte";
}

// The mode bits decide, not access(): the superuser could write the file, but the player
// marked it read-only.
TEST_F(PlayerFilesTest, AReadOnlyFileIsToldOnceAndLeftAsItIs) {
    installation_.Write("Zimora.ini", kQuietSettings);
    installation_.Write("Hallfame.ini", "[Clicks]\r\nRank1=Ann        12    0\r\n");
    for (const char* name : {"Zimora.ini", "Hallfame.ini"})
        std::filesystem::permissions(PathOf(name), std::filesystem::perms(0444));
    StartAndClose([this] { window_->Action("Invert")->trigger(); });
    ASSERT_EQ(toldAtStart_.size(), 2) << toldAtStart_.join('\n').toStdString();
    EXPECT_TRUE(toldAtStart_[0].contains("Zimora.ini is read-only"));
    EXPECT_TRUE(toldAtStart_[1].contains("Hallfame.ini is read-only"));
    EXPECT_TRUE(toldAtClose_.isEmpty()) << toldAtClose_.join('\n').toStdString();
    EXPECT_EQ(installation_.Read("Zimora.ini"), kQuietSettings);
    for (const char* name : {"Zimora.ini", "Hallfame.ini"}) {
        EXPECT_EQ(std::filesystem::status(PathOf(name)).permissions(), std::filesystem::perms(0444))
            << name;
        EXPECT_FALSE(installation_.Exists((std::string(name) + ".bad").c_str()));
    }
}

TEST_F(PlayerFilesTest, ScoreEntriesThatCannotBeReadAreKeptInACopy) {
    installation_.Write("Zimora.ini", kQuietSettings);
    const QByteArray scores =
        "[Clicks]\r\nRank1=Ann        12    0\r\nRank2=Bob        x1    0\r\n";
    installation_.Write("Hallfame.ini", scores);
    StartAndClose();
    ASSERT_EQ(toldAtStart_.size(), 1);
    EXPECT_TRUE(toldAtStart_[0].contains("Clicks Rank2")) << toldAtStart_[0].toStdString();
    EXPECT_TRUE(toldAtStart_[0].contains("Hallfame.ini.bad")) << toldAtStart_[0].toStdString();
    EXPECT_EQ(installation_.Read("Hallfame.ini.bad"), scores);
    EXPECT_TRUE(installation_.Read("Hallfame.ini").contains("Rank1=Ann        12    0\r\n"));
}

// Every entry of every table unreadable makes a list of 230 entries: the box stays on a small
// screen, and its details give the whole list.
TEST_F(PlayerFilesTest, AMessageListingEveryEntryFitsOnASmallScreen) {
    installation_.Write("Zimora.ini", kQuietSettings);
    StartAndClose();
    QString scores = installation_.Read("Hallfame.ini");
    for (const std::string& name : window_->TheGame().LayoutNames()) {
        scores += "[" + QString::fromStdString(name).remove(' ') + "]\r\n";
        for (int rank = 1; rank <= 10; ++rank)
            scores += QString("Rank%1=x\r\n").arg(rank);
    }
    scores.replace(QRegularExpression("(Rank\\d+)=[^\r]*"), "\\1=Bob        x1    0");
    installation_.Write("Hallfame.ini", scores.toUtf8());
    toldAtStart_.clear();
    details_.clear();
    closing_ = false;
    StartAndClose();
    ASSERT_EQ(toldAtStart_.size(), 1);
    EXPECT_TRUE(details_[0].contains("230 entries could not be read")) << details_[0].toStdString();
    EXPECT_LE(tallestBox_, 600);
}

// A tileset and a background loaded from disk come back at the next start without a dialog
// (a dialog would fail the test), and stay chosen.
TEST_F(PlayerFilesTest, PicturesLoadedFromDiskComeBackWithoutADialog) {
    const std::string tileset = std::string(ZIMORA_OUTPUT_DIR) + "/Tilesets/darkpai.bmp";
    const std::string background = std::string(ZIMORA_OUTPUT_DIR) + "/Backgrounds/catpats.jpg";
    installation_.Write("Zimora.ini", kQuietSettings + "Tileset=0\r\nBackground=3\r\n" +
                                          "LastLoadedTileset=" + tileset.c_str() + "\r\n" +
                                          "LastLoadedBackground=" + background.c_str() + "\r\n");
    StartAndClose([this] {
        EXPECT_TRUE(window_->Action("Load1")->isChecked());
        EXPECT_TRUE(window_->Action("LoadBackground")->isChecked());
    });
    EXPECT_TRUE(toldAtStart_.isEmpty()) << toldAtStart_.join('\n').toStdString();
    const QByteArray written = installation_.Read("Zimora.ini");
    EXPECT_TRUE(written.contains("\r\nTileset=0\r\n"));
    EXPECT_TRUE(written.contains("\r\nBackground=3\r\n"));
    EXPECT_TRUE(written.contains(("LastLoadedTileset=" + tileset).c_str()));
}

// A remembered picture that is gone, and a shipped tileset that is damaged, give way to a
// built-in choice that loads, in one message that says which.
TEST_F(PlayerFilesTest, APictureThatCannotBeShownGivesWayToABuiltInOne) {
    ASSERT_TRUE(QFile::remove(installation_.File("Tilesets")));
    installation_.MakeFolder("Tilesets");
    for (const char* name : {"pai.bmp", "darkpai.bmp", "pai256.bmp"})
        ASSERT_TRUE(QFile::link(QDir(ZIMORA_OUTPUT_DIR).filePath(QString("Tilesets/") + name),
                                installation_.File((std::string("Tilesets/") + name).c_str())));
    installation_.Write("Tilesets/bluepai.bmp", "BM, but damaged beyond reading");
    installation_.Write("Zimora.ini", kQuietSettings + "Tileset=3\r\nBackground=3\r\n" +
                                          "LastLoadedBackground=/nowhere/gone.jpg\r\n");
    StartAndClose([this] {
        EXPECT_TRUE(window_->Action("MahJongg1")->isChecked());
        EXPECT_TRUE(window_->Action("Andromeda")->isChecked());
    });
    ASSERT_EQ(toldAtStart_.size(), 1) << toldAtStart_.join('\n').toStdString();
    const QString told = toldAtStart_[0];
    EXPECT_TRUE(told.contains("/nowhere/gone.jpg")) << told.toStdString();
    EXPECT_TRUE(told.contains("\"Andromeda\" instead")) << told.toStdString();
    EXPECT_TRUE(told.contains("bluepai.bmp")) << told.toStdString();
    EXPECT_TRUE(told.contains("\"Orange borders\" instead")) << told.toStdString();
    const QByteArray written = installation_.Read("Zimora.ini");
    EXPECT_TRUE(written.contains("\r\nTileset=1\r\n"));
    EXPECT_TRUE(written.contains("\r\nBackground=4\r\n"));
}

// Statistics.ini follows the same rules: a file that cannot be read is told once and kept whole
// as Statistics.ini.bad, and a new one is written in its place.
TEST_F(PlayerFilesTest, AStatisticsFileThatCannotBeReadIsKeptAsBad) {
    installation_.Write("Zimora.ini", kQuietSettings);
    const QByteArray utf16("[\0R\0i\0v\0e\0r\0s\0]\0", 16);
    installation_.Write("Statistics.ini", utf16);
    StartAndClose();
    ASSERT_EQ(toldAtStart_.size(), 1) << toldAtStart_.join('\n').toStdString();
    EXPECT_TRUE(toldAtStart_[0].contains("Statistics.ini.bad")) << toldAtStart_[0].toStdString();
    EXPECT_TRUE(toldAtClose_.isEmpty());
    EXPECT_EQ(installation_.Read("Statistics.ini.bad"), utf16);
    EXPECT_TRUE(installation_.Read("Statistics.ini").contains("[Numbered Deals]"));
}

} // namespace
} // namespace zimora
