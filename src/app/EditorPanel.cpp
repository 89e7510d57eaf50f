#include "app/EditorPanel.h"

#include "app/AppResources.h"
#include "app/ChromeColours.h"
#include "app/ToolBar.h"
#include "app/Translations.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace zimora {

namespace {

QLabel* Caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(PixelFont("Arial", 13, true));
    SetOwnColour(*label, QPalette::WindowText, QColor::fromRgb(kNavy));
    return label;
}

} // namespace

EditorPanel::EditorPanel(QWidget* parent)
    : QWidget(parent), background_(BuiltinPixmap("toolbar_background")) {
    setObjectName("EditorPanel");
    setFixedHeight(ToolBar::kHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 3, 10, 3);
    row->setSpacing(8);

    row->addWidget(Caption(Tr("Window", "Tiles left"), this));
    tilesLeft_ = new QLabel(this);
    tilesLeft_->setObjectName("EditorTilesLeft");
    tilesLeft_->setFont(PixelFont("Times New Roman", 15, true));
    tilesLeft_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    tilesLeft_->setAlignment(Qt::AlignCenter);
    tilesLeft_->setFixedWidth(44);
    row->addWidget(tilesLeft_);
    row->addSpacing(12);

    row->addWidget(Caption(Tr("Window", "Layout Name"), this));
    name_ = new QLineEdit(this);
    name_->setObjectName("Edit1");
    name_->setFont(PixelFont("Arial", 13));
    name_->setFixedWidth(190);
    row->addWidget(name_);
    // The box takes the keyboard only when clicked, so that Ctrl and the arrow keys move the
    // board; Return gives them back.
    name_->setFocusPolicy(Qt::ClickFocus);
    connect(name_, &QLineEdit::textEdited, this, &EditorPanel::NameEdited);
    connect(name_, &QLineEdit::returnPressed, name_, &QLineEdit::clearFocus);
    row->addSpacing(12);

    auto* reminder =
        new QLabel(Tr("Window", "Click or Space: place    Right click or Delete: remove\n"
                                "Page Up/Down: layer    Ctrl+arrows: move the board"),
                   this);
    reminder->setFont(PixelFont("Arial", 11));
    SetOwnColour(*reminder, QPalette::WindowText, QColor(64, 64, 96));
    row->addWidget(reminder);
    row->addStretch();
    FollowOwnColours(*this, BarTextGround(background_));
}

void EditorPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        FollowOwnColours(*this, BarTextGround(background_));
}

void EditorPanel::SetTilesToPlace(int count) {
    tilesLeft_->setText(QString::number(count));
    tilesLeft_->setAccessibleName(Tr("Window", "Tiles left %1").arg(tilesLeft_->text()));
}

void EditorPanel::SetLayoutName(const QString& name) {
    name_->setText(name);
}

void EditorPanel::SetCoolBackground(bool cool) {
    cool_ = cool;
    update();
}

void EditorPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintBarGround(painter, rect(), background_, cool_, palette());
}

} // namespace zimora
