#include "app/StatusLineWidget.h"

#include "app/ChromeColours.h"

#include "app/AppResources.h"
#include "app/Translations.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace zimora {

namespace {

StatusField* ValueField(const char* name, const CaptionPanel* caption, int width, QWidget* parent) {
    auto* field = new StatusField(width > 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter,
                                  width > 0 ? 0 : 2, parent);
    field->setObjectName(name);
    field->SetCaption(caption->text());
    field->setFont(PixelFont("Times New Roman", 15, true));
    field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    field->setAutoFillBackground(true);
    SetOwnColour(*field, QPalette::WindowText, QColor(0, 0, 128));
    if (width > 0)
        field->setFixedWidth(width);
    else
        field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return field;
}

} // namespace

StatusField::StatusField(Qt::Alignment alignment, int margin, QWidget* parent)
    : QFrame(parent), alignment_(alignment), margin_(margin) {}

bool StatusField::ChangeText(const QString& text) {
    if (text == text_)
        return false;
    text_ = text;
    ShowWholeTextWhenCut();
    setAccessibleName(caption_ + ' ' + text_.trimmed());
    return true;
}

void StatusField::SetCaption(const QString& caption) {
    caption_ = caption;
    setAccessibleName(caption_ + ' ' + text_.trimmed());
}

QRect StatusField::TextArea() const {
    return contentsRect().adjusted(margin_, margin_, -margin_, -margin_);
}

void StatusField::ShowWholeTextWhenCut() {
    const bool cut = fontMetrics().horizontalAdvance(text_) > TextArea().width();
    setToolTip(cut ? text_ : QString());
}

void StatusField::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!contentsRect().contains(event->rect()))
        drawFrame(&painter);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(TextArea(), static_cast<int>(alignment_ | Qt::TextSingleLine), text_);
}

void StatusField::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    ShowWholeTextWhenCut();
}

CaptionPanel::CaptionPanel(const QString& caption, int width, QWidget* parent)
    : QLabel(caption, parent) {
    setFont(PixelFont("Arial", 13, true));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAlignment(Qt::AlignCenter);
    // The width is the English caption's; a longer translation widens its panel, with the
    // same few pixels of air each side as the English captions have.
    constexpr int kAir = 3;
    setFixedWidth(
        std::max(width, fontMetrics().horizontalAdvance(caption) + 2 * (frameWidth() + kAir)));
}

void CaptionPanel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

StatusLineWidget::StatusLineWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("StatusLine");
    setFixedHeight(kHeight);
    setAutoFillBackground(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);

    auto* tilesPanel = new CaptionPanel(Tr("Window", "Tiles"), 42, this);
    tilesPanel->setObjectName("TilesLeftPanel");
    tilesLeft_ = ValueField("TilesLeftLine", tilesPanel, 38, this);
    movesPanel_ = new CaptionPanel(Tr("Window", "Moves left"), 78, this);
    movesPanel_->setObjectName("MovesLeftPanel");
    movesPanel_->setCursor(Qt::PointingHandCursor);
    movesPanel_->setToolTip(Tr("Window", "Show or hide the moves left"));
    movesLeft_ = ValueField("MovesLeftLine", movesPanel_, 38, this);
    timePanel_ = new CaptionPanel(Tr("Window", "Time"), 42, this);
    timePanel_->setObjectName("TimePanel");
    timePanel_->setCursor(Qt::PointingHandCursor);
    timePanel_->setToolTip(Tr("Window", "Show or hide the time"));
    time_ = ValueField("TimeLine", timePanel_, 54, this);
    auto* statusPanel = new CaptionPanel(Tr("Window", "Status"), 52, this);
    statusPanel->setObjectName("StatusPanel");
    status_ = ValueField("StatusText", statusPanel, 0, this);

    for (QWidget* widget : std::initializer_list<QWidget*>{
             tilesPanel, tilesLeft_, movesPanel_, movesLeft_, timePanel_, time_, statusPanel})
        layout->addWidget(widget);
    layout->addWidget(status_, 1);

    connect(movesPanel_, &CaptionPanel::clicked, this, &StatusLineWidget::MovesCaptionClicked);
    connect(timePanel_, &CaptionPanel::clicked, this, &StatusLineWidget::TimeCaptionClicked);
    FollowPalette();
}

void StatusLineWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        FollowPalette();
}

void StatusLineWidget::FollowPalette() {
    // The line sits on the window's black ground; it keeps the desktop's own colours.
    QPalette palette = this->palette();
    const QPalette desktop = QApplication::palette();
    for (QPalette::ColorRole role :
         {QPalette::Window, QPalette::WindowText, QPalette::Light, QPalette::Midlight,
          QPalette::Dark, QPalette::Mid, QPalette::Shadow})
        palette.setColor(role, desktop.color(role));
    setPalette(palette);
    // The values stand on the desktop's ground for text, in navy as far as it lets them.
    const QColor ground = desktop.color(QPalette::Base);
    for (StatusField* field : {tilesLeft_, movesLeft_, time_, status_}) {
        QPalette fieldPalette = field->palette();
        fieldPalette.setColor(QPalette::Window, ground);
        field->setPalette(fieldPalette);
    }
    FollowOwnColours(*this, ground);
}

void StatusLineWidget::SetFields(const QString& tilesLeft, const QString& movesLeft,
                                 const QString& time, const QString& status) {
    for (auto [field, text] : {std::pair{tilesLeft_, &tilesLeft}, std::pair{movesLeft_, &movesLeft},
                               std::pair{time_, &time}, std::pair{status_, &status}})
        if (field->ChangeText(*text))
            field->repaint(field->contentsRect());
}

} // namespace zimora
