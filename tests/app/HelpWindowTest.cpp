/*
 * Tests the help dialog: the six tab pages filled from the RTF texts in a data folder, the Options
 * page's game-number and player-name boxes, the tile table drawn from a loaded tile sheet, and the
 * Return button. The fixture reads the English texts before each test and records every error,
 * seed and name the form reports, in order, so tests can compare counts and sequences. Further
 * tests build temporary install folders to check that the help text follows the menus' language
 * under a locale. A parameterised suite checks each shipped translated RTF copy against the
 * English text's block structure and the translated menu captions.
 */
#include "app/HelpWindow.h"
#include "app/MenuTable.h"
#include "app/RtfReader.h"
#include "app/Translations.h"
#include "render/BoardPictures.h"
#include "render/TilesetLayout.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextList>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zimora {
namespace {

// Each test starts with a fresh window, and the three vectors hold everything the window has
// reported since SetUp.
class HelpFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder ends in a slash because file names are appended to it directly, as the error
        // path checked in MissingWhatsNewIsNamed shows.
        const Result<HelpWindow::Texts> texts = HelpWindow::ReadTexts(ZIMORA_SOURCE_DIR "/data/");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on an empty
        // form.
        ASSERT_TRUE(texts.ok()) << texts.error();
        form_.ShowTexts(*texts);
        // Errors reach this vector instead of being shown, so a test can count them and check
        // their wording.
        form_.SetErrorReporter([this](const QString& text) { errors_.push_back(text); });
        QObject::connect(&form_, &HelpWindow::RandomSeedChanged,
                         [this](int seed) { seeds_.push_back(seed); });
        QObject::connect(&form_, &HelpWindow::PlayerNameChanged,
                         [this](const QString& name) { names_.push_back(name); });
    }

    HelpWindow form_;
    // These are filled only by the callbacks set in SetUp, in the order the form reports.
    std::vector<QString> errors_;
    std::vector<int> seeds_;
    std::vector<QString> names_;
};

TEST_F(HelpFormTest, SixPagesInTabOrderWithTheirTexts) {
    const QStringList expected = {"Help",  "What's New", "French",
                                  "Tiles", "Options",    "Hall of Fame"};
    // The test stops here on a wrong count, so the loop only compares captions when both lists
    // have the same length.
    ASSERT_EQ(form_.Pages()->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(form_.Pages()->tabText(i), expected[i]);
    EXPECT_EQ(form_.windowTitle(), "Zimora - Help");
    EXPECT_EQ(form_.size(), QSize(616, 429));
    EXPECT_TRUE(form_.windowFlags() & Qt::WindowStaysOnTopHint);

    EXPECT_TRUE(form_.RichEdit()->isReadOnly());
    // "free rule" appears only in the English help text; the language tests below use it to
    // recognise that text.
    EXPECT_TRUE(form_.RichEdit()->toPlainText().contains("free rule"));
    EXPECT_TRUE(form_.RichEdit2()->toPlainText().contains("What's New in Zimora 6.0"));

    // SelectPage maps each HelpPage value to a tab widget, and these object names identify which
    // widget it chose.
    form_.SelectPage(HelpPage::Tiles);
    EXPECT_EQ(form_.CurrentPage(), HelpPage::Tiles);
    EXPECT_EQ(form_.Pages()->currentWidget()->objectName(), "SeeTiles");
    form_.SelectPage(HelpPage::HallOfFame);
    EXPECT_EQ(form_.Pages()->currentWidget()->objectName(), "GoHall");
}

TEST_F(HelpFormTest, MissingWhatsNewIsNamed) {
    // The src folder holds no help texts, so the read fails, and the error must include the full
    // path of zimora.rtf there.
    const Result<HelpWindow::Texts> loaded = HelpWindow::ReadTexts(ZIMORA_SOURCE_DIR "/src/");
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error().find(ZIMORA_SOURCE_DIR "/src/zimora.rtf"), std::string::npos);
}

TEST_F(HelpFormTest, GameNumberThatIsNoNumberIsRefusedAndTheSeedKept) {
    // SetOptions fills the boxes without emitting RandomSeedChanged; otherwise seeds_ would not be
    // empty at the check after Backspace.
    form_.SetOptions("Player1", 42);
    QLineEdit* box = form_.RandomSeed();
    EXPECT_EQ(box->text(), "42");

    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_TRUE(seeds_.empty()); // an empty box keeps the seed
    // The keys are typed one at a time: "1" reports 1, "12" reports 12, and "12x" is refused with
    // one error and the box goes back to "12".
    QTest::keyClicks(box, "12x");
    EXPECT_EQ(seeds_, (std::vector<int>{1, 12}));
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0], "'12x' is not a valid integer value");
    EXPECT_EQ(box->text(), "12");

    box->selectAll();
    QTest::keyClicks(box, "99999999999");
    // The tenth and eleventh digit go beyond a 32-bit number.
    EXPECT_EQ(errors_.size(), 3u);
    // Nine nines, 999,999,999, is still below 2,147,483,647, so it is the last seed reported. Each
    // refused digit puts the box back to those nine digits and adds one error, taking the count
    // from 1 to 3.
    EXPECT_EQ(seeds_.back(), 999999999);
    EXPECT_EQ(box->text(), "999999999");
}

TEST_F(HelpFormTest, PlayerNameTakesAtMostEightCharacters) {
    form_.SetOptions("Player1", 0);
    form_.PlayerName()->selectAll();
    // Typing "Alexandrina" after selectAll replaces the text; only the first eight letters are
    // kept, and the last name reported is the cut one.
    QTest::keyClicks(form_.PlayerName(), "Alexandrina");
    EXPECT_EQ(form_.PlayerName()->text(), "Alexandr");
    ASSERT_FALSE(names_.empty());
    EXPECT_EQ(names_.back(), "Alexandr");
}

TEST_F(HelpFormTest, TileTableShowsTheFacesOfTheTilesetInUse) {
    BoardPictures pictures;
    ASSERT_TRUE(pictures.LoadTileset(ZIMORA_SOURCE_DIR "/data/Tilesets/pai.bmp").ok());
    form_.SetTileSheet(&pictures.TileSheet());
    form_.SelectPage(HelpPage::Tiles);
    // The window is shown on the Tiles page before the table widget is grabbed into an image.
    form_.show();
    const QImage table = form_.Pai()->grab().toImage();

    // picture indexes kPictureCells; at is the top-left of that face in the grabbed table image.
    // For example, the ninth Dot is at x 10 + 45 * 8 = 370, eight steps of 45 pixels right of the
    // first column.
    struct Face {
        int picture;
        QPoint at;
    };
    // The first Crak, the ninth Dot, the first Season, the last Wind and the white Dragon.
    for (const Face& face : {Face{1, {10, 34}}, Face{27, {10 + 45 * 8, 194}}, Face{32, {235, 274}},
                             Face{42, {485, 114}}, Face{38, {530, 194}}}) {
        // SheetOrigin gives the cell's top-left in the tile sheet.
        const QPoint tile = SheetOrigin(kPictureCells[face.picture]);
        for (const QPoint offset : {QPoint(20, 25), QPoint(8, 40), QPoint(33, 10)}) {
            // The face in the sheet begins (6, 1) into the cell, so each sample point must have
            // the same colour at the same offset in both images.
            const QRgb expected = pictures.TileSheet().pixel(tile + QPoint(6, 1) + offset);
            EXPECT_EQ(table.pixel(face.at + offset), expected)
                << "picture " << face.picture << " at " << offset.x() << "," << offset.y();
        }
    }
}

TEST_F(HelpFormTest, ReturnButtonClosesTheWindow) {
    form_.show();
    QTest::mouseClick(form_.ReturnButton(), Qt::LeftButton);
    EXPECT_FALSE(form_.isVisible());
    // Clicking Return leaves the dialog hidden, with the result Accepted.
    EXPECT_EQ(form_.result(), QDialog::Accepted);
}

// The help texts follow the language the menus take under the locale: a copy of that language
// where it is there and is rich text, else the English text.
TEST(HelpTextLanguage, TheCopyOfTheMenusLanguageElseTheEnglishText) {
    // The \'f4 escape must come out as the ô of the expected "Aide de Zimôra".
    const QByteArray french = R"({\rtf1\ansi Aide de Zim\'f4ra})";
    struct Case {
        const char* locale;
        // frenchCopy is the raw content written as zimora_fr.rtf; help is a phrase that must
        // appear in the first page.
        const char* frenchCopy; // zimora_fr.rtf, or null for none
        const char* help;
    };
    // Traced: fr_CA also uses the French copy; a missing copy, an empty copy, or one that is not
    // RTF falls back to the English text; de_DE finds zimora_de.rtf but no German .qm, so it shows
    // English; en_US ignores the French copy.
    const Case cases[] = {
        {"fr_FR", french, "Aide de Zimôra"},
        {"fr_CA", french, "Aide de Zimôra"},
        {"fr_FR", nullptr, "free rule"},
        {"fr_FR", "", "free rule"},
        {"fr_FR", "Aide sans mise en forme", "free rule"},
        // German has a help copy here but no translation of the menus.
        {"de_DE", nullptr, "free rule"},
        {"en_US", french, "free rule"},
    };
    for (const Case& c : cases) {
        // Each case gets a new temporary folder, so a copy written for one case cannot affect the
        // next.
        QTemporaryDir install;
        const QDir data(ZIMORA_SOURCE_DIR "/data");
        for (const char* name : {"zimora.rtf", "whatsnew.rtf"})
            ASSERT_TRUE(QFile::copy(data.filePath(name), install.filePath(name)));
        QDir(install.path()).mkdir("translations");
        // Only the French .qm is installed, so French is the only language the menus can take.
        ASSERT_TRUE(QFile::copy(ZIMORA_OUTPUT_DIR "/translations/zimora_fr.qm",
                                install.filePath("translations/zimora_fr.qm")));
        const auto write = [&install](const char* name, const QByteArray& text) {
            // The QFile closes when the lambda returns, so its bytes are written before ReadTexts
            // runs.
            QFile file(install.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        write("zimora_de.rtf", R"({\rtf1 Hilfe})");
        if (c.frenchCopy != nullptr)
            write("zimora_fr.rtf", c.frenchCopy);

        // This object stays alive while the texts are read and shown, since the chosen copy
        // follows the menus' language under c.locale.
        const Translations translations(QLocale(c.locale), install.filePath("translations"));
        const Result<HelpWindow::Texts> texts =
            HelpWindow::ReadTexts(install.path().toStdString() + "/");
        ASSERT_TRUE(texts.ok()) << texts.error();
        HelpWindow form;
        form.ShowTexts(*texts);
        // This label names the case in failure messages: the locale, and the French copy's content
        // or "none".
        const QString shown = c.locale + QString(" with ") + (c.frenchCopy ? c.frenchCopy : "none");
        EXPECT_TRUE(form.RichEdit()->toPlainText().contains(QString::fromUtf8(c.help)))
            << shown.toStdString();
        // Without a copy of its own the list of changes is the English one.
        EXPECT_TRUE(form.RichEdit2()->toPlainText().contains("What's New in Zimora 6.0"))
            << shown.toStdString();
    }
}

// How a help text is built, block by block: a list item, or the size and weight of a line's
// text with a heading's number ("3."), so that a copy in another language keeps every heading,
// list and paragraph of the English text in its place.
std::vector<std::string> Structure(const QTextDocument& document) {
    // The pattern is compiled once. The captured text includes the trailing space, e.g. "3. ".
    static const QRegularExpression number("^[0-9]+\\. ");
    std::vector<std::string> blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Blocks that are blank after trimming are skipped, so a copy with more or fewer empty
        // lines still matches.
        if (block.text().trimmed().isEmpty())
            continue;
        // For a list item, only the fact that it is an item is recorded; its text and format are
        // not compared.
        if (block.textList() != nullptr) {
            blocks.push_back("item");
            continue;
        }
        // The format comes from the block's first fragment. For example, a bold 14-point line "3.
        // Rules" gives "14.000000 bold 3. ", and a plain 10-point line gives "10.000000 ".
        const QTextCharFormat format = block.begin().fragment().charFormat();
        blocks.push_back(std::to_string(format.fontPointSize()) +
                         (format.fontWeight() == QFont::Bold ? " bold " : " ") +
                         number.match(block.text()).captured().toStdString());
    }
    return blocks;
}

class ShippedHelpCopy : public ::testing::TestWithParam<const char*> {
  protected:
    // If the file cannot be opened, the expectation fails but the test continues, and readAll on
    // the unopened file gives an empty array.
    static QByteArray Read(const QString& name) {
        QFile file(QString(ZIMORA_SOURCE_DIR "/data/") + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }
};

// Each copy reads whole, with its letters where they belong (written as \'hh escapes: the file
// is plain ASCII, so no editor's encoding can change them), in the structure of the English text,
// and names the menus as the translated menus read.
TEST_P(ShippedHelpCopy, ReadsWholeInTheEnglishStructureAndNamesTheMenusAsTheyRead) {
    const QString language = GetParam();
    QTranslator translator;
    ASSERT_TRUE(translator.load(ZIMORA_OUTPUT_DIR "/translations/zimora_" + language + ".qm"));
    for (const QString stem : {"zimora", "whatsnew"}) {
        const QByteArray english = Read(stem + ".rtf");
        const QByteArray copy = Read(stem + "_" + language + ".rtf");
        const std::string name = (stem + "_" + language).toStdString();
        // This rejects any zero byte and, where char is signed, any byte above 0x7F, so every
        // letter outside ASCII must be an \'hh escape.
        EXPECT_TRUE(std::all_of(copy.begin(), copy.end(), [](char c) { return c > 0; })) << name;
        // Escaped braces are subtracted from both counts. For example, {\rtf1 a\{b} has two '{',
        // one "\{" and one '}', which gives 1 on each side.
        EXPECT_EQ(copy.count('{') - copy.count("\\{"), copy.count('}') - copy.count("\\}")) << name;

        QTextDocument original, translated;
        ReadRtf(english, original);
        ReadRtf(copy, translated);
        const QString text = translated.toPlainText();
        for (const QChar c : text)
            EXPECT_TRUE(c.isPrint() || c.isSpace())
                << name << " has U+" << std::hex << int(c.unicode());
        // A backslash, a brace or U+FFFD in the plain text would mean a control word or escape was
        // shown as text.
        for (const char16_t c : {u'\\', u'{', u'}', u'\uFFFD'})
            EXPECT_FALSE(text.contains(QChar(c))) << name << " shows U+" << std::hex << int(c);
        EXPECT_EQ(Structure(translated), Structure(original)) << name;
        // The copy must differ from the English text, so an untranslated copy fails.
        EXPECT_NE(text, original.toPlainText()) << name;
    }

    QTextDocument help;
    ReadRtf(Read("zimora_" + language + ".rtf"), help);
    const QString text = help.toPlainText();
    const auto shown = [&translator](const char* caption) {
        // The caption is translated in the "Menu" context and its '&' marks are dropped, e.g.
        // "&Exit" becomes "Exit", as the help text writes it.
        return translator.translate("Menu", caption).remove('&');
    };
    for (const MenuDefinition& menu : kMainMenu)
        EXPECT_TRUE(text.contains(shown(menu.caption))) << shown(menu.caption).toStdString();
    // Only the menus at these four indexes of kMainMenu have their entries checked. Entries
    // without an item are skipped.
    for (const std::size_t named : {1, 3, 7, 9}) {
        for (const MenuEntry& entry : kMainMenu[named].entries) {
            if (entry.item == nullptr)
                continue;
            EXPECT_TRUE(text.contains(shown(entry.caption))) << shown(entry.caption).toStdString();
        }
    }
}

// The build's portable copy, in each language.
TEST_P(ShippedHelpCopy, IsWhatTheHelpWindowShowsInItsLanguage) {
    const std::string folder = ZIMORA_OUTPUT_DIR "/";
    // The language comes from the test parameter, and the .qm files from the translations folder
    // of the build output.
    const Translations translations(QLocale(GetParam()), TranslationsFolder(folder));
    const Result<HelpWindow::Texts> texts = HelpWindow::ReadTexts(folder);
    ASSERT_TRUE(texts.ok()) << texts.error();
    HelpWindow form;
    form.ShowTexts(*texts);
    for (const auto& [box, stem] :
         {std::pair{form.RichEdit(), "zimora_"}, std::pair{form.RichEdit2(), "whatsnew_"}}) {
        QTextDocument copy;
        ReadRtf(Read(stem + QString(GetParam()) + ".rtf"), copy);
        // Only the plain text is compared, so differences in formatting do not fail the test.
        EXPECT_EQ(box->toPlainText(), copy.toPlainText()) << stem << GetParam();
    }
}

// Each TEST_P above runs once for each of the three language codes.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedHelpCopy, ::testing::Values("fr", "de", "es"));

} // namespace
} // namespace zimora
