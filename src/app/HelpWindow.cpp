#include "app/HelpWindow.h"

#include "app/AppResources.h"
#include "app/ChromeColours.h"
#include "app/NameLengthLimit.h"
#include "app/RtfReader.h"
#include "app/Translations.h"
#include "platform/Files.h"
#include "platform/TranslatableText.h"
#include "render/TilesetLayout.h"
#include "scores/ScoreTable.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

namespace zimora {

namespace {

// The pages that hold a panel are painted in the button-shadow grey around it. The grey is
// painted, not given to the page's palette, so that the panel on it keeps the desktop's colours.
class GreyGround : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(128, 128, 128));
    }
};

QWidget* GreyPage(const char* name, QWidget* panel) {
    auto* page = new GreyGround;
    page->setObjectName(name);
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel, 0, 0, Qt::AlignCenter);
    panel->setParent(page);
    return page;
}

QLabel* TransparentLabel(const QString& text, const QFont& font, QWidget* parent,
                         QColor colour = Qt::black) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QFrame* BevelPanel(const char* name, QSize size) {
    auto* panel = new QFrame;
    panel->setObjectName(name);
    panel->setFixedSize(size);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    return panel;
}

// Where each family of faces stands on the tile table and the caption above it.
struct FaceRow {
    int first;
    int last;
    int left;
    int top;
    const char* caption;
    QPoint captionAt;
};

constexpr FaceRow kFaceRows[] = {
    {1, 9, 10, 34, ZIMORA_TEXT("Window", "Craks (4 times each)"), {10, 14}},
    {10, 18, 10, 114, ZIMORA_TEXT("Window", "Bamboos (4 times each)"), {10, 92}},
    {19, 27, 10, 194, ZIMORA_TEXT("Window", "Dots (4 times each)"), {10, 172}},
    {28, 31, 10, 274, ZIMORA_TEXT("Window", "Flowers (once each)"), {10, 252}},
    {32, 35, 235, 274, ZIMORA_TEXT("Window", "Seasons (once each)"), {305, 252}},
    {39, 40, 440, 34, ZIMORA_TEXT("Window", "Winds (4 times each)"), {440, 14}},
    {41, 42, 440, 114, "", {}},
    {36, 38, 440, 194, ZIMORA_TEXT("Window", "Dragons (4 times each)"), {440, 172}},
};

// The texts colour their headings and notes (navy, maroon, green) for a light page; on the ground
// the desktop gives, each colour is moved just as far as it must be to stay readable. A piece
// whose colour was moved keeps the colour the text gave it, so that another ground starts from it.
constexpr int kGivenColour = QTextFormat::UserProperty;

void KeepColoursReadable(QTextDocument& document, const QColor& ground) {
    struct Change {
        int from, to;
        QColor given, readable;
    };
    std::vector<Change> changes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(QTextFormat::ForegroundBrush))
                continue;
            const QColor shown = format.foreground().color();
            const QColor given =
                format.hasProperty(kGivenColour) ? format.colorProperty(kGivenColour) : shown;
            const QColor readable = Readable(given, ground);
            if (readable != shown)
                changes.push_back({fragment.position(), fragment.position() + fragment.length(),
                                   given, readable});
        }
    }
    for (const Change& change : changes) {
        QTextCursor cursor(&document);
        cursor.setPosition(change.from);
        cursor.setPosition(change.to, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(change.readable);
        format.setProperty(kGivenColour, change.given);
        cursor.mergeCharFormat(format);
    }
}

} // namespace

PicturePanel::PicturePanel(QSize size, QWidget* parent) : QFrame(parent) {
    setFixedSize(size);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
}

void PicturePanel::SetPicture(const QImage* picture) {
    picture_ = picture;
    update();
}

void PicturePanel::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        const QRect inside = contentsRect();
        if (picture_ != nullptr && !picture_->isNull())
            painter.drawImage(inside, *picture_);
        else
            painter.fillRect(inside, palette().window());
    }
    QFrame::paintEvent(event);
}

TileTableView::TileTableView(QWidget* parent) : QWidget(parent) {
    setObjectName("TileTable");
    setAttribute(Qt::WA_TranslucentBackground);
}

void TileTableView::SetTileSheet(const QImage* sheet) {
    sheet_ = sheet;
    update();
}

void TileTableView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setFont(PixelFont("Arial", 11, true));
    const QFontMetrics metrics(painter.font());
    for (const FaceRow& row : kFaceRows) {
        if (row.caption[0] != '\0')
            painter.drawText(row.captionAt + QPoint(0, metrics.ascent()),
                             Tr("Window", row.caption));
        if (sheet_ == nullptr || sheet_->isNull())
            continue;
        for (int picture = row.first; picture <= row.last; ++picture) {
            const QPoint tile = SheetOrigin(kPictureCells[picture]);
            const QRect source(tile.x() + 6, tile.y() + 1, kFaceWidth, kFaceHeight);
            const QPoint target(row.left + 45 * (picture - row.first), row.top);
            painter.drawImage(target, *sheet_, source);
        }
    }
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(424, 8, 424, 8 + 337 - 1);
    painter.setPen(QColor(255, 255, 255, 160));
    painter.drawLine(425, 8, 425, 8 + 337 - 1);
}

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      pages_(new QTabWidget(this)) {
    setObjectName("HelpWindow");
    setWindowTitle(Tr("Window", "Zimora - Help"));
    setFont(PixelFont("MS Sans Serif", 11));
    setFixedSize(kWidth, kHeight);
    reportError_ = [this](const QString& text) {
        QMessageBox::critical(this, windowTitle(), text);
    };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pages_->setObjectName("HelpControl");
    pages_->tabBar()->setMouseTracking(true);
    pages_->addTab(MakeTextPage("Help", richEdit_), Tr("Window", "Help"));
    pages_->addTab(MakeTextPage("Whatsnew", richEdit2_), Tr("Window", "What's New"));
    pages_->addTab(MakeFrenchPage(), Tr("Window", "French"));
    pages_->addTab(MakeTilesPage(), Tr("Window", "Tiles"));
    pages_->addTab(MakeOptionsPage(), Tr("Window", "Options"));
    pages_->addTab(MakeHallPage(), Tr("Window", "Hall of Fame"));
    layout->addWidget(pages_, 1);

    auto* bottom = new QWidget(this);
    bottom->setFixedHeight(32);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 2, 0, 2);
    returnButton_ =
        new QPushButton(BuiltinIcon("button_return"), Tr("Window", "Return to Zimora"), bottom);
    returnButton_->setObjectName("SpeedButton1");
    returnButton_->setFont(PixelFont("Arial", 16, true));
    returnButton_->setDefault(true);
    bottomLayout->addStretch();
    bottomLayout->addWidget(returnButton_);
    bottomLayout->addStretch();
    layout->addWidget(bottom);
    connect(returnButton_, &QPushButton::clicked, this, &QDialog::accept);
    FollowPalette();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - kWidth) / 2, area.top() + (area.height() - kHeight) / 2);
    }
}

QWidget* HelpWindow::MakeTextPage(const char* name, QTextBrowser*& box) {
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    box = new QTextBrowser(page);
    box->setObjectName(name == QLatin1String("Help") ? "RichEdit" : "RichEdit2");
    box->setReadOnly(true);
    box->setOpenLinks(false);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->document()->setDefaultFont(PixelFont("Arial", 13));
    box->document()->setDocumentMargin(10);
    layout->addWidget(box);
    return page;
}

QWidget* HelpWindow::MakeFrenchPage() {
    frenchPanel_ = new PicturePanel(QSize(505, 368), nullptr);
    frenchPanel_->setObjectName("FrenchPanel");
    auto* layout = new QVBoxLayout(frenchPanel_);
    layout->setContentsMargins(18, 12, 18, 12);
    layout->setSpacing(9);
    auto* heading =
        TransparentLabel(QString::fromUtf8("La p'tite page en français sur Zimôra"),
                         PixelFont("Times New Roman", 24, true), frenchPanel_, QColor(128, 0, 0));
    heading->setAlignment(Qt::AlignHCenter);
    layout->addWidget(heading);
    const QFont text = PixelFont("Arial", 11);
    layout->addWidget(TransparentLabel(
        QString::fromUtf8("Zimôra est un jeu de patience inspiré du Mah Jongg, ce fameux jeu "
                          "asiatique ancestral aux règles si complexes. Le Mah-Jongg Solitaire "
                          "reprend en fait surtout les pièces du jeu de Mah Jongg, ou Pai, ou "
                          "encore Tiles en anglais."),
        PixelFont("Arial", 11, true), frenchPanel_));
    layout->addWidget(TransparentLabel(
        QString::fromUtf8("Le but du jeu est de retirer par paires toutes les pièces du plateau "
                          "de jeu. On peut y trouver deux paires de chaque type de pièce."),
        text, frenchPanel_));
    layout->addWidget(TransparentLabel(
        QString::fromUtf8("On ne peut retirer une pièce que quand elle est libre sur sa gauche "
                          "ou sur sa droite (c'est-à-dire si on peut la faire coulisser), et si "
                          "elle n'est pas cachée par une pièce située au dessus d'elle."),
        text, frenchPanel_));
    layout->addWidget(TransparentLabel(
        QString::fromUtf8("Les Fleurs et les Saisons ne sont présentes qu'en un exemplaire pour "
                          "chaque figure, et s'éliminent par familles. Par exemple, Haru "
                          "(Printemps) peut s'associer au choix avec Fuyu (Hiver), Aki (Automne) "
                          "ou Natsu (Eté)..."),
        text, frenchPanel_));
    layout->addStretch();
    layout->addWidget(TransparentLabel(
        QString::fromUtf8("Je ne peux être tenu pour responsable de quelque désagrément que ce "
                          "soit dû ou non à l'utilisation du jeu, et si vous remarquez une forte "
                          "baisse de productivité dans votre travail, c'est normal, faut vous en "
                          "prendre qu'à vous-même, non mais."),
        PixelFont("MS Sans Serif", 12), frenchPanel_));
    return GreyPage("Francais", frenchPanel_);
}

QWidget* HelpWindow::MakeTilesPage() {
    paiPanel_ = new PicturePanel(QSize(593, 353), nullptr);
    paiPanel_->setObjectName("PaiPanel");
    pai_ = new TileTableView(paiPanel_);
    pai_->setGeometry(paiPanel_->contentsRect());
    return GreyPage("SeeTiles", paiPanel_);
}

QWidget* HelpWindow::MakeOptionsPage() {
    QFrame* panel = BevelPanel("OptionPanel", QSize(409, 225));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->setSpacing(10);

    auto* nameGroup = new QGroupBox(Tr("Window", "Player Name"), panel);
    auto* nameLayout = new QHBoxLayout(nameGroup);
    nameLayout->addWidget(new QLabel(Tr("Window", "Your name"), nameGroup));
    playerName_ = new QLineEdit(nameGroup);
    playerName_->setObjectName("PlayerName");
    playerName_->setFont(PixelFont("Courier New", 12));
    playerName_->setValidator(new NameLengthLimit(ScoreEntry::kNameLength, playerName_));
    playerName_->setFixedWidth(110);
    nameLayout->addWidget(playerName_);
    nameLayout->addStretch();
    layout->addWidget(nameGroup);

    auto* seedGroup = new QGroupBox(Tr("Window", "Random Seed"), panel);
    auto* seedLayout = new QVBoxLayout(seedGroup);
    seedLayout->addWidget(new QLabel(
        Tr("Window", "Choose a specific game number (from 1 to 2,147,483,647)"), seedGroup));
    randomSeed_ = new QLineEdit(seedGroup);
    randomSeed_->setObjectName("RandomSeed");
    randomSeed_->setFixedWidth(140);
    seedLayout->addWidget(randomSeed_);
    auto* hint = new QLabel(
        Tr("Window", "Activate the game by clicking New -> Mah-Jongg Solitaire (Specific Game)"),
        seedGroup);
    hint->setWordWrap(true);
    seedLayout->addWidget(hint);
    layout->addWidget(seedGroup);
    layout->addStretch();

    connect(playerName_, &QLineEdit::textEdited, this, &HelpWindow::PlayerNameChanged);
    connect(randomSeed_, &QLineEdit::textEdited, this, &HelpWindow::RandomSeedEdited);
    return GreyPage("GoOptions", panel);
}

QWidget* HelpWindow::MakeHallPage() {
    QFrame* panel = BevelPanel("HallPanel", QSize(457, 337));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);

    scores_ = new QTreeWidget(panel);
    scores_->setObjectName("Scores");
    scores_->setRootIsDecorated(false);
    scores_->setItemsExpandable(false);
    scores_->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab reaches the table, so that a screen reader can read it row by row.
    scores_->setFocusPolicy(Qt::TabFocus);
    scores_->setFont(PixelFont("Times New Roman", 16, true));
    scores_->setHeaderLabels(
        {Tr("Window", "Rk"), Tr("Window", "Name"), Tr("Window", "Time"), Tr("Window", "Malus")});
    scores_->header()->setSectionsMovable(false);
    scores_->header()->setDefaultAlignment(Qt::AlignCenter);
    scores_->setColumnWidth(0, 44);
    scores_->setColumnWidth(1, 150);
    scores_->setColumnWidth(2, 100);
    scores_->setColumnWidth(3, 70);
    scores_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scores_, 1);

    hallLabel_ = new QLabel(panel);
    hallLabel_->setObjectName("HallLabel1");
    hallLabel_->setTextFormat(Qt::PlainText);
    hallLabel_->setFont(PixelFont("Arial", 13, true));
    SetOwnColour(*hallLabel_, QPalette::WindowText, QColor(128, 0, 0));
    layout->addWidget(hallLabel_);

    auto* row = new QHBoxLayout;
    hallEdit_ = new QLineEdit(panel);
    hallEdit_->setObjectName("HallEdit1");
    hallEdit_->setValidator(new NameLengthLimit(ScoreEntry::kNameLength, hallEdit_));
    hallEdit_->setFont(PixelFont("Courier New", 14, true));
    hallEdit_->setFixedWidth(120);
    layoutCombo_ = new QComboBox(panel);
    layoutCombo_->setObjectName("LayoutComboBox");
    layoutCombo_->setMinimumWidth(220);
    layoutCombo_->setMaxVisibleItems(16);
    resetButton_ = new QPushButton(Tr("Window", "Reset High Scores"), panel);
    resetButton_->setObjectName("ResetButton");
    row->addWidget(hallEdit_);
    row->addWidget(layoutCombo_);
    row->addStretch();
    row->addWidget(resetButton_);
    layout->addLayout(row);
    return GreyPage("GoHall", panel);
}

Result<HelpWindow::Texts> HelpWindow::ReadTexts(const std::string& programDir) {
    const std::string language =
        TranslationLanguage(QLocale(), TranslationsFolder(programDir)).toStdString();
    Texts texts;
    for (auto [stem, text] :
         {std::pair{"zimora", &texts.help}, std::pair{"whatsnew", &texts.changes}}) {
        if (!language.empty()) {
            Result<std::string> copy =
                ReadWholeFile(programDir + stem + "_" + language + ".rtf", kMaxTextBytes);
            if (copy && copy->starts_with("{\\rtf")) {
                *text = std::move(copy).value();
                continue;
            }
        }
        Result<std::string> read = ReadWholeFile(programDir + stem + ".rtf", kMaxTextBytes);
        if (!read)
            return Result<Texts>::Failure(read.error());
        *text = std::move(read).value();
    }
    return texts;
}

void HelpWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        FollowPalette();
}

void HelpWindow::FollowPalette() {
    const QPalette desktop = QApplication::palette();
    // The texts read as on paper: the desktop's tool-tip ground and text, a pair made to be read.
    for (QTextBrowser* box : {richEdit_, richEdit2_}) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, desktop.color(QPalette::ToolTipBase));
        palette.setColor(QPalette::Text, desktop.color(QPalette::ToolTipText));
        box->setPalette(palette);
        KeepColoursReadable(*box->document(), palette.color(QPalette::Base));
    }
    // The scores are dark blue on lavender, or as near as the desktop's ground lets them be.
    QPalette palette = scores_->palette();
    const QColor lavender = TintedGround(QColor(188, 188, 222), desktop.color(QPalette::Base));
    palette.setColor(QPalette::Base, lavender);
    palette.setColor(QPalette::Text, Readable(QColor(0, 0, 64), lavender));
    scores_->setPalette(palette);
    FollowOwnColours(*hallLabel_, desktop.color(QPalette::Window));
}

void HelpWindow::ShowTexts(const Texts& texts) {
    for (auto [text, box] :
         {std::pair{&texts.help, richEdit_}, std::pair{&texts.changes, richEdit2_}}) {
        ReadRtf(QByteArrayView(text->data(), qsizetype(text->size())), *box->document());
        KeepColoursReadable(*box->document(), box->palette().color(QPalette::Base));
        // The reader wrote through a cursor of its own; the box shows the text from its start.
        box->moveCursor(QTextCursor::Start);
    }
}

void HelpWindow::SetBackgroundPicture(const QImage* picture) {
    frenchPanel_->SetPicture(picture);
    paiPanel_->SetPicture(picture);
}

void HelpWindow::SetTileSheet(const QImage* sheet) {
    pai_->SetTileSheet(sheet);
}

void HelpWindow::SelectPage(HelpPage page) {
    pages_->setCurrentIndex(static_cast<int>(page));
}

HelpPage HelpWindow::CurrentPage() const {
    return static_cast<HelpPage>(pages_->currentIndex());
}

void HelpWindow::SetOptions(const QString& playerName, int randomSeed) {
    playerName_->setText(playerName);
    acceptedSeed_ = QString::number(randomSeed);
    randomSeed_->setText(acceptedSeed_);
}

void HelpWindow::SetErrorReporter(std::function<void(const QString&)> reporter) {
    reportError_ = std::move(reporter);
}

// An empty box keeps the seed; text that is no 32-bit decimal number is refused and the box
// goes back to the seed in force, so what it shows is always the number a specific game uses.
void HelpWindow::RandomSeedEdited(const QString& text) {
    if (text.isEmpty())
        return;
    bool ok = false;
    const int seed = text.trimmed().toInt(&ok, 10);
    if (!ok) {
        randomSeed_->setText(acceptedSeed_);
        reportError_(Tr("Message", "'%1' is not a valid integer value").arg(text));
        return;
    }
    acceptedSeed_ = text;
    emit RandomSeedChanged(seed);
}

} // namespace zimora
