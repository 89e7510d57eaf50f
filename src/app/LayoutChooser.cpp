#include "app/LayoutChooser.h"

#include "app/AppResources.h"
#include "app/Translations.h"
#include "board/LayoutFiles.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zimora {

namespace {

constexpr int kListWidth = 225, kListHeight = 209;
constexpr int kMiniatureWidth = 13, kMiniatureHeight = 15;

// A tile in miniature, 13 x 15: an ivory face with a darker edge along its left side and
// bottom, as the board's tiles have, so that overlapping miniatures read as stacked tiles.
QImage MiniatureTile() {
    QImage tile(kMiniatureWidth, kMiniatureHeight, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 112, 62));
    painter.drawRect(0, 3, 10, 12);
    painter.setBrush(QColor(252, 247, 228));
    painter.drawRect(3, 0, 10, 12);
    painter.setPen(QColor(96, 72, 40));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(3, 0, 9, 11);
    return tile;
}

} // namespace

LayoutChooser::LayoutChooser(std::vector<Entry> entries, const QImage& background, QWidget* parent)
    : QDialog(parent), entries_(std::move(entries)), background_(background),
      preview_(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32), miniature_(MiniatureTile()) {
    setObjectName("ChooseLayout");
    setWindowTitle(Tr("Window", "Choose a new layout..."));
    setFont(PixelFont("Arial", 13));

    list_ = new QListWidget(this);
    list_->setObjectName("LayoutList");
    list_->setFixedSize(kListWidth, kListHeight);
    list_->setFont(PixelFont("Arial", 13));
    for (const Entry& entry : entries_) {
        auto* item = new QListWidgetItem(QString::fromStdString(entry.caption), list_);
        item->setSizeHint(QSize(kListWidth - 20, 15));
    }

    picture_ = new QLabel(this);
    picture_->setObjectName("Preview");
    picture_->setFixedSize(kPreviewWidth + 4, kPreviewHeight + 4);
    picture_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture_->setLineWidth(2);

    auto* caption = new QLabel(Tr("Window", "Full Name :"), this);
    caption->setObjectName("Label1");
    fullName_ = new QLabel(this);
    fullName_->setObjectName("LayoutN");
    fullName_->setFont(PixelFont("Arial", 13, true));
    fullName_->setWordWrap(true);
    fullName_->setFixedWidth(kPreviewWidth + 4);
    fullName_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    play_ = new QPushButton(Tr("Window", "Play this layout"), this);
    play_->setObjectName("ChooserPlayButton");
    play_->setDefault(true);
    cancel_ = new QPushButton(Tr("Window", "Cancel"), this);
    cancel_->setObjectName("BitBtn2");
    edit_ = new QPushButton(Tr("Window", "Edit this layout"), this);
    edit_->setObjectName("BitBtn3");
    create_ = new QPushButton(Tr("Window", "Create new layout"), this);
    create_->setObjectName("BitBtn4");

    auto* side = new QVBoxLayout;
    side->setSpacing(6);
    side->addWidget(picture_);
    side->addWidget(caption);
    side->addWidget(fullName_);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(list_);
    top->addLayout(side);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(play_);
    buttons->addWidget(edit_);
    buttons->addWidget(create_);
    buttons->addStretch();
    buttons->addWidget(cancel_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(10);
    column->addLayout(top);
    column->addLayout(buttons);
    setFixedSize(sizeHint());

    connect(list_, &QListWidget::currentRowChanged, this, &LayoutChooser::ShowEntry);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { Finish(Choice::Play); });
    connect(play_, &QPushButton::clicked, this, [this] { Finish(Choice::Play); });
    connect(edit_, &QPushButton::clicked, this, [this] { Finish(Choice::Edit); });
    connect(create_, &QPushButton::clicked, this, [this] { Finish(Choice::Create); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    // The first layout is shown on opening, whichever is current.
    DrawPreview();
    if (!entries_.empty())
        list_->setCurrentRow(0);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

int LayoutChooser::ChosenNumber() const {
    return list_->currentRow() + 1;
}

QPushButton* LayoutChooser::Button(Choice choice) const {
    switch (choice) {
    case Choice::Play:
        return play_;
    case Choice::Edit:
        return edit_;
    case Choice::Create:
        return create_;
    case Choice::Cancel:
        break;
    }
    return cancel_;
}

// Reads the selected entry. A file that cannot be read, or a .lay file of another maker
// (without the magic line), shows no picture, and a file that cannot be read cannot be chosen.
void LayoutChooser::ShowEntry(int row) {
    if (row < 0 || row >= static_cast<int>(entries_.size()))
        return;
    const Entry& entry = entries_[row];
    QString name;
    QString problem;
    grid_ = {};
    if (entry.isShp) {
        Result<LayoutTemplate> read = ReadShpFile(entry.path);
        if (read) {
            grid_ = *read;
            name = QString::fromStdString(entry.path);
        } else {
            problem = QString::fromStdString(read.error());
        }
    } else {
        Result<LayFile> read = ReadLayFile(entry.path);
        if (read) {
            name = QString::fromStdString(read->name);
            if (read->magicMatches)
                grid_ = read->layout;
        } else {
            problem = QString::fromStdString(read.error());
        }
    }
    const bool readable = problem.isEmpty();
    fullName_->setText(readable ? name : Tr("Window", "This layout cannot be read."));
    fullName_->setToolTip(problem);
    play_->setEnabled(readable);
    edit_->setEnabled(readable);
    DrawPreview();
}

// The background stretched over the picture, then a miniature per position in the order the
// board is drawn: a column is 5 pixels, a row 6, and each layer up moves 3 right and 3 up.
void LayoutChooser::DrawPreview() {
    QPainter painter(&preview_);
    if (background_.isNull())
        preview_.fill(Qt::black);
    else
        painter.drawImage(preview_.rect(), background_);
    for (int z = 1; z <= kLayers; ++z)
        for (int c = kColumns - 1; c >= 0; --c)
            for (int r = 0; r < kRows; ++r)
                if (grid_.At(c + 1, r + 1, z))
                    painter.drawImage(5 * c + 3 * (z - 1) + 14, 6 * r - 3 * (z - 1) + 8,
                                      miniature_);
    painter.end();
    picture_->setPixmap(QPixmap::fromImage(preview_));
}

void LayoutChooser::Finish(Choice choice) {
    if (choice != Choice::Create && !play_->isEnabled())
        return;
    choice_ = choice;
    if (choice == Choice::Play)
        accept();
    else
        reject();
}

} // namespace zimora
