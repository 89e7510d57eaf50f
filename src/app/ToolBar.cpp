#include "app/ToolBar.h"

#include "app/AppResources.h"
#include "app/ChromeColours.h"
#include "app/Translations.h"

#include <QApplication>

#include <QPainter>
#include <QToolButton>

namespace zimora {

namespace {

// The width the button positions are laid out for: the board and the side panel.
constexpr int kFullWidth = 796;
constexpr int kRightmostEdge = 772;

} // namespace

ToolBar::ToolBar(QWidget* parent)
    : QWidget(parent), background_(BuiltinPixmap("toolbar_background")) {
    setObjectName("Tools");
    setFixedHeight(kHeight);
    for (std::size_t i = 0; i < kToolButtons.size(); ++i) {
        const ToolButtonEntry& item = kToolButtons[i];
        auto* button = new QToolButton(this);
        button->setObjectName(item.name);
        button->setText(Tr("Window", item.caption));
        button->setIcon(BuiltinIcon(item.picture));
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setFont(PixelFont("Arial", 13, true));
        button->setFocusPolicy(Qt::NoFocus);
        if (item.hint[0] != '\0')
            button->setToolTip(Tr("Window", item.hint));
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText,
                         Readable(QColor::fromRgb(item.captionColour), TextGround()));
        button->setPalette(palette);
        button->setAutoRaise(true);
        const Command command = item.command;
        connect(button, &QToolButton::clicked, this,
                [this, command] { emit CommandTriggered(command); });
        buttons_[i] = button;
    }
    PlaceButtons();
}

QToolButton* ToolBar::Button(Command command) const {
    for (std::size_t i = 0; i < kToolButtons.size(); ++i)
        if (kToolButtons[i].command == command)
            return buttons_[i];
    return nullptr;
}

void ToolBar::SetFlatButtons(bool flat) {
    for (QToolButton* button : buttons_)
        button->setAutoRaise(flat || button->objectName() == QLatin1String("LayoutButton"));
}

void ToolBar::SetCoolBackground(bool cool) {
    cool_ = cool;
    update();
}

void ToolBar::SetPaused(bool paused) {
    QToolButton* pause = Button(Command::Pause);
    pause->setText(paused ? Tr("Window", "Play") : Tr("Window", "Pause"));
    pause->setIcon(BuiltinIcon(paused ? "button_play" : "button_pause"));
}

// Without the side panel the toolbar is narrower than the row of buttons; the row is then
// pressed together evenly rather than cutting off "Hall" and "Exit".
void ToolBar::PlaceButtons() {
    const int available = width() > 0 ? width() : kFullWidth;
    const double scale =
        available >= kRightmostEdge + 5
            ? 1.0
            : double(available - 10) / double(kRightmostEdge - kToolButtons[0].left);
    const int top = (kHeight - kButtonHeight) / 2;
    for (std::size_t i = 0; i < kToolButtons.size(); ++i) {
        const ToolButtonEntry& item = kToolButtons[i];
        const int left =
            item.left == kToolButtons[0].left
                ? item.left
                : kToolButtons[0].left + int((item.left - kToolButtons[0].left) * scale);
        buttons_[i]->setGeometry(left, top, int(item.width * scale), kButtonHeight);
    }
}

void ToolBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceButtons();
}

// The captions stand on the lavender picture or on the button face; on a dark desktop the picture
// is veiled by the desktop's button colour, so that the bar is as dark as the rest of the chrome.
bool ToolBar::DarkDesktop() {
    return QApplication::palette().color(QPalette::Button).lightnessF() < 0.5;
}

QColor ToolBar::TextGround() const {
    const QColor face = QApplication::palette().color(QPalette::Button);
    if (background_.isNull() || DarkDesktop())
        return face;
    // The picture's average colour, the ground its captions are read on.
    return background_.toImage()
        .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .pixelColor(0, 0);
}

void ToolBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (cool_ && !background_.isNull()) {
        painter.drawTiledPixmap(rect(), background_);
        if (DarkDesktop()) {
            QColor veil = palette().color(QPalette::Button);
            veil.setAlphaF(0.85f);
            painter.fillRect(rect(), veil);
        }
    } else {
        painter.fillRect(rect(), palette().button());
    }
    // Etched separators halfway between neighbouring buttons.
    for (std::size_t i = 1; i < buttons_.size(); ++i) {
        const int x = (buttons_[i - 1]->geometry().right() + buttons_[i]->geometry().left()) / 2;
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(x, 5, x, kHeight - 6);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(x + 1, 5, x + 1, kHeight - 6);
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, kHeight - 1, width(), kHeight - 1);
}

} // namespace zimora
